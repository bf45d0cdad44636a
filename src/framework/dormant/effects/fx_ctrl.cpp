/*
 * Plays pooled particle effects and returns each to the pool when its time is up. `FxCtrl` fetches
 * an object by path, restores its template's rotation and scale, and passes it to the `FxModel` on
 * it. That one starts the emitters and a timer, whose end leads to `Stop`, where the callback runs
 * and the object goes back. A looping effect gets no timer, so its owner must call `Stop`.
 */
#include "framework/dormant/effects/fx_ctrl.h"

#include "engine/animation/particle_emitter.h"
#include "framework/assets/asset_loader.h"
#include "framework/pools/resource_manager.h"

namespace Pelagon {
namespace {

// With a steady rate, a particle released at the very end still lives its full time. Delay 0.5,
// duration 2 and lifetime 1 give 3.5 with a rate, but 2.5 without one.
float LengthOf(const ParticleSettings& settings) {
  const float lifetime = settings.lifetime.max;
  return settings.delay +
         (settings.rate > 0 ? settings.duration + lifetime : std::max(settings.duration, lifetime));
}

}  // namespace

void FxModel::InitData() {
  // Whichever of `OnCreate` and `Init` comes first measures the effect. A length of 0 counts as
  // measured too, since the optional is then set.
  if (_maxt) return;
  _particles = Object()->GetComponentsInChildren<ParticleEmitter>();
  _maxt = 0;
  for (const Ref<ParticleEmitter>& emitter : _particles)
    _maxt = std::max(*_maxt, LengthOf(emitter->settings));
}

void FxModel::Init(Ref<SceneObject> trans, Action back, bool loop, float dunration) {
  InitData();
  // A timer left from an earlier play would otherwise end this one early.
  timer.Cancel();
  _callback = std::move(back);
  _isLoop = loop;
  if (trans) {
    Object()->SetParent(trans);
    Object()->ResetLocalPlacement();
  }
  if (Object()->HasRect()) {
    Object()->SetLayout(Object()->Layout().WithOffsets(Vec2(0), Vec2(0)));
    Object()->SetLocalScale(1);
  }
  Play();
  // Only exactly -1 asks for the measured length; another negative value, such as -2, becomes 0.
  DelayStop(dunration == kOwnLength ? *_maxt : std::max(dunration, 0.0f));
}

void FxModel::Play() {
  for (const Ref<ParticleEmitter>& emitter : _particles) {
    if (emitter) emitter->Play();
  }
}

void FxModel::DelayStop(float delay) {
  if (_isLoop) return;
  timer.Cancel();
  timer = Foundation::Timer::Instance()->Register(delay, {this, &FxModel::Stop}).AddTo(Object());
}

void FxModel::Stop() {
  timer.Cancel();
  // Emptied before it is called, so that a later play or `Stop` can't run it again.
  std::exchange(_callback, nullptr)();
  ResourceManager::Instance()->ReturnObjectToPool(Object());
}

Ref<FxModel> FxCtrl::CreateFx(std::string_view fxPath, Vec3 position) {
  const Ref<SceneObject> effect = ResourceManager::Instance()->GetObjectFromPool(fxPath, true, 1);
  if (!effect) return nullptr;
  // The pool keeps the turn and the scale of an effect's last play.
  const Asset<Template> source = AssetLoader::Load<Template>(fxPath);
  effect->SetLocalRotation(source->Root().state.rotation);
  effect->SetLocalScale(source->Root().state.scale);
  effect->SetPosition(position);
  return effect->GetOrAddComponent<FxModel>();
}

Ref<FxModel> FxCtrl::PlayFx(std::string_view key, Vec3 pos, float dunration) {
  return PlayFx(key, pos, Action(), false, dunration);
}

Ref<FxModel> FxCtrl::PlayFx(std::string_view key, Vec3 pos, Vec3 euler, float dunration) {
  const Ref<FxModel> model = CreateFx(key, pos);
  if (!model) return nullptr;
  // Has to follow `CreateFx`, which sets the template's rotation.
  model->Object()->SetRotation(FromEuler(euler));
  model->Init(nullptr, {}, false, dunration);
  return model;
}

Ref<FxModel> FxCtrl::PlayFx(std::string_view key, Vec3 pos, Action back, bool loop, float dunration) {
  const Ref<FxModel> model = CreateFx(key, pos);
  if (model) model->Init(nullptr, std::move(back), loop, dunration);
  return model;
}

Ref<FxModel> FxCtrl::PlayFx(std::string_view key, Ref<SceneObject> trans, bool loop, float dunration) {
  // `trans` must be set, as its position is read here before `Init` attaches the effect to it.
  const Ref<FxModel> model = CreateFx(key, trans->Position());
  if (model) model->Init(trans, {}, loop, dunration);
  return model;
}

Ref<FxModel> FxCtrl::PlayUIFx(std::string_view key, Ref<SceneObject> trans, float dunration) {
  return PlayFx(key, trans, false, dunration);
}

}  // namespace Pelagon
