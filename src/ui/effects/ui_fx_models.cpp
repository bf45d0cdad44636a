/*
 * Runs pooled effects from Init until they go back to the pool. A particle effect counts its
 * lifetime down in Update and ends through Stop; the texts are placed by Show and then moved by
 * tweens that end in ReturnToPool. Since the objects are reused, Init has to reset what the last
 * run changed.
 */
#include "ui/effects/ui_fx_models.h"

#include "engine/animation/particle_emitter.h"
#include "engine/animation/tween.h"
#include "engine/core/frame.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "framework/pools/resource_manager.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

constexpr float kRiseHeight = 100;
constexpr float kRiseTime = 0.5f;
constexpr float kCaptionTilt = 30;
constexpr float kCaptionStepTime = 0.3f;

// Until its last particle is gone.
float Span(const ParticleSettings& settings) {
  const float life = settings.lifetime.max;
  // With a steady rate the last particle may start at the very end of the duration; otherwise the
  // longer of the two counts. Delay 0.5, duration 2 and lifetime 1 give 3.5 with a rate and 2.5
  // without.
  return settings.delay + (settings.rate > 0 ? settings.duration + life : std::max(settings.duration, life));
}

Tween Rise(Ref<SceneObject> text) {
  return Tweens::MoveLocalY(text, kRiseHeight, kRiseTime).Eased(Ease::Linear);
}

}  // namespace

void UIFxModel::OnDisable() { Tweens::KillOf(this); }

void UIFxModel::ReturnToPool() { ResourceManager::Instance()->ReturnObjectToPool(Object()); }

void UIFxEffectModel::Init(Ref<SceneObject> root, Action back, bool loop, float mul) {
  if (root && root->HasRect()) {
    Object()->SetParent(root);
    Object()->ResetLocalPlacement();
  }
  if (Object()->HasRect()) {
    Object()->SetLayout(Object()->Layout().WithOffsets(Vec2(0), Vec2(0)));
    Object()->SetLocalScale(1);
  }
  MeasureLifetime();
  // Needs the _maxt measured just before. Only -1 selects it; another negative value becomes 0.
  _t = mul == kNaturalLifetime ? _maxt : std::max(0.0f, mul);
  _callback = std::move(back);
  _isLoop = loop;
  Play();
}

void UIFxEffectModel::MeasureLifetime() {
  // Once emitters are found, a reused object keeps them and its _maxt.
  if (!_particles.empty()) return;
  _particles = Object()->GetComponentsInChildren<ParticleEmitter>();
  for (const Ref<ParticleEmitter>& emitter : _particles) _maxt = std::max(_maxt, Span(emitter->settings));
}

void UIFxEffectModel::Play() {
  for (const Ref<ParticleEmitter>& emitter : _particles) emitter->Play();
}

void UIFxEffectModel::Update() {
  if (_isLoop || _t <= 0) return;
  _t -= Time::Delta();
  // Also at exactly 0, where it would otherwise stay for ever.
  if (_t <= 0) Stop();
}

void UIFxEffectModel::Stop() {
  // Emptied before the call, so a callback that calls Stop again does not run twice.
  std::exchange(_callback, nullptr)();
  ReturnToPool();
}

void UIFxTextModel::Show(Ref<SceneObject> parent, Vec3 worldPos, std::string_view text) {
  if (!_txt) {
    _txtRectTrans = Object()->Find("txt");
    _txt = _txtRectTrans->GetComponent<Text>();
  }
  const Ref<Camera> camera = UIController::Instance()->UICamera();
  Object()->SetParent(parent);
  Object()->ResetLocalPlacement();
  Object()->SetAnchoredPosition(ScreenToLocal(parent, Vec2(camera->WorldToScreen(worldPos)), camera));
  // The last run left the text raised, and a reused effect would start from up there.
  _txtRectTrans->SetAnchoredPosition(Vec2(0));
  _txt->SetText(text);
}

void UIMoneyFxModel::Init(Ref<SceneObject> parent, Vec3 worldPos, std::string_view amount) {
  Show(parent, worldPos, "+" + std::string(amount));
  _txtRectTrans->SetLocalScale(1);
  Rise(_txtRectTrans).EndsWith(this).OnComplete({this, [this] { ReturnToPool(); }});
}

void UIFxFeiSubtitleModel::Init(Ref<SceneObject> parent, Vec3 worldPos, std::string_view caption) {
  Show(parent, worldPos, caption);
  _txtRectTrans->SetLocalScale(0);
  _txtRectTrans->SetLocalEulerAngles({0, 0, kCaptionTilt});
  // Grows in 0.3 s, turns from 30 degrees to 0 in 0.3 s and rises in 0.5 s, 1.1 s in all.
  Tweens::Sequence(this)
      .Then(Tweens::Scale(_txtRectTrans, 1, kCaptionStepTime))
      .Then(Tweens::Rotate(_txtRectTrans, 0, kCaptionStepTime))
      .Then(Rise(_txtRectTrans))
      .OnComplete({this, [this] { ReturnToPool(); }});
}

}  // namespace Pelagon
