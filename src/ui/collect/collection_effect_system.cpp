/*
 * Play places the object, parks the old particles and prepares one child for each particle; MoveTo
 * then gives each a timed sequence that leads through Burst, Fly, Arrive and Settle. Particle 0
 * raises the completion event when it settles, and the last one ends the flight and returns the
 * object to its pool. Finish is also the way out when there are no particles or the destination is
 * gone, and _reported limits the event to one per flight. Halt kills the tweens tied to this
 * component, so it runs before a new flight starts.
 */
#include "ui/collect/collection_effect_system.h"

#include "engine/animation/particle_emitter.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/scene/template.h"
#include "engine/widgets/image.h"
#include "framework/asset_paths.h"
#include "framework/pools/resource_manager.h"
#include "platform/audio_ctrl.h"

namespace Pelagon::MirtFramework {
namespace {

constexpr float kPunchScale = 1.2f;
constexpr float kPunchOutTime = 0.2f;
constexpr float kPunchBackTime = 0.1f;

struct Scatter {
  RandomStream random;
};

void Park(Ref<SceneObject> particle) {
  particle->SetActive(false);
  particle->SetLocalPosition(Vec3(0));
}

}  // namespace

void CollectionEffectSystem::Fields(FieldVisitor& field) {
  field("destination", m_Destination);
  field("baseSprite", m_BaseSprite);
  field("playOnAwake", m_PlayOnAwake);
  field("explosionTime", m_ExplosionTime);
  field("moveTime", m_MoveTime);
  field("diffusionRange", m_DiffusionRange);
  field("particlesCount", m_ParticlesCount);
  field("particlesSize", m_ParticlesSize);
  field("explosionQueuingTime", m_ExplosionQueuingTime);
  field("moveQueuingTime", m_MoveQueuingTime);
  field("isTargetResponse", m_IsTargetResponse);
  field("isPlayGatherAudio", m_IsPlayGatherAudio);
  field("gatherAudioName", m_GatherAudioName);
}

void CollectionEffectSystem::Play(Ref<SceneObject> parent, Vec3 startP, Action callBack, bool isOtherCamera) {
  if (parent) {
    Object()->SetParent(parent);
    isOtherCamera ? Object()->SetLocalPosition(startP) : Object()->SetPosition(startP);
    Object()->SetLocalScale(1);
  }
  m_OnPerParticleComplete.Clear();
  m_OnPerParticleComplete.Add(std::move(callBack));
  Reset();
  Init();
  // With m_PlayOnAwake set, Init has already started the flight.
  if (!m_PlayOnAwake) MoveTo(Destination());
}

void CollectionEffectSystem::Start() {
  // Play may have come before Start, and Init would then hide particles that are under way.
  if (!_flying) Init();
}

void CollectionEffectSystem::OnDisable() { Halt(); }

void CollectionEffectSystem::Reset() {
  for (const Ref<SceneObject>& child : Object()->Children()) Park(child);
}

void CollectionEffectSystem::Init() {
  for (int i = 0; i < m_ParticlesCount; ++i) CreateChild(i)->SetActive(false);
  if (m_PlayOnAwake) MoveTo(Destination());
}

Ref<SceneObject> CollectionEffectSystem::CreateChild(int i) {
  Ref<SceneObject> child = GetChild(i);
  if (!child) child = Scene::Create("Sub_" + std::to_string(i), Object());
  child->SetActive(true);
  child->SetLayout({});
  child->ResetLocalPlacement();

  const Ref<Image> picture = child->GetOrAddComponent<Image>();
  picture->SetSprite(m_BaseSprite);
  picture->SetKeepAspect(true);
  // Children are reused, so the native size is restored before scaling: at a factor of 0.5 a 100
  // wide sprite is 50 wide on every play, not 25 on the second.
  picture->SetNativeSize();
  child->SetSize(child->Size() * m_ParticlesSize);

  // A reused child still has its emitter, and a second must not pile up on it.
  if (!child->GetComponentInChildren<ParticleEmitter>()) {
    Instantiate(FxPrefabPath::fx_rewardEffect, child)->ResetLocalPlacement();
  }
  return child;
}

Vec3 CollectionEffectSystem::GetRandomPoint() const {
  RandomStream& random = Service<Scatter>().random;
  Vec3 point;
  // Draws from a cube until the point lies within the unit ball, then drops z, so the burst
  // spreads in a flat disc. For example, (0.5, -0.2, 0.8) has a length of about 0.96 and passes;
  // with a range of 2 the offset is (1, -0.4).
  do {
    point = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
  } while (glm::length(point) > 1);
  return Object()->Position() + Vec3(Vec2(point) * m_DiffusionRange, 0);
}

void CollectionEffectSystem::MoveTo(Ref<SceneObject> pos, Action OnPerParticleArrive) {
  // Must come before _target is replaced, because it restores the scale of the old destination.
  Halt();
  _target = pos;
  _onArrive = std::move(OnPerParticleArrive);
  _flying = true;
  _reported = false;
  // No particle would ever land to end the flight, so it ends and reports here.
  if (m_ParticlesCount <= 0) return Finish();

  // With queuing times of 0.1 for the burst and 0.2 for the move, and an explosion time of 0.5,
  // particle 2 bursts at 0.3 s and flies off 0.9 s later, at 1.2 s.
  for (int i = 0; i < m_ParticlesCount; ++i) {
    const auto number = static_cast<float>(i);
    Tweens::Sequence(this)
        .Unscaled()
        .HeedsHold()
        .ThenWait(m_ExplosionQueuingTime * (number + 1))
        .ThenCall({this, [this, i] { Burst(i); }})
        .ThenWait(m_ExplosionTime + m_MoveQueuingTime * number)
        .ThenCall({this, [this, i] { Fly(i); }});
  }
}

void CollectionEffectSystem::Burst(int i) {
  const Ref<SceneObject> particle = GetChild(i) ? GetChild(i) : CreateChild(i);
  particle->SetActive(true);
  Tweens::Move(particle, GetRandomPoint(), m_ExplosionTime).Unscaled().HeedsHold().EndsWith(this);
}

void CollectionEffectSystem::Fly(int i) {
  // One particle without a destination ends the flight for all of them, and the event is still
  // raised.
  if (!_target) return Finish();
  Tweens::Move(GetChild(i), _target->Position(), m_MoveTime)
      .Unscaled()
      .HeedsHold()
      .EndsWith(this)
      .OnComplete({this, [this, i] { Arrive(i); }});
}

void CollectionEffectSystem::Arrive(int i) {
  Park(GetChild(i));
  _onArrive();
  // Tested again here because the arrival callback may have destroyed the destination.
  if (!_target) return Finish();
  if (m_IsPlayGatherAudio && !m_GatherAudioName.empty()) {
    AudioCtrl::Instance().PlayMultipleSound(m_GatherAudioName);
  }
  if (!m_IsTargetResponse) return Settle(i);

  _punched = true;
  Tweens::Sequence(this)
      .Unscaled()
      .HeedsHold()
      .Then(Tweens::Scale(_target, kPunchScale, kPunchOutTime))
      .Then(Tweens::Scale(_target, 1, kPunchBackTime));
  // Timed apart from the punch, which would end with the destination and take the report with it.
  Tweens::Sequence(this)
      .Unscaled()
      .HeedsHold()
      .ThenWait(kPunchOutTime + kPunchBackTime)
      .OnComplete({this, [this, i] { Settle(i); }});
}

void CollectionEffectSystem::Settle(int i) {
  // Tested before particle 0, since a lone particle is both first and last; Finish reports for it
  // too.
  if (i == m_ParticlesCount - 1) return Finish();
  if (i == 0) Report();
}

void CollectionEffectSystem::Report() {
  // The flag is set before the event is raised, so a listener that leads back here during the same
  // flight does not raise it again.
  if (!std::exchange(_reported, true)) m_OnPerParticleComplete.Raise();
}

void CollectionEffectSystem::Finish() {
  Halt();
  Report();
  // The report's listener may have destroyed it, and a pool must not keep that.
  if (!Object()->IsDoomed()) ResourceManager::Instance()->ReturnObjectToPool(Object());
}

void CollectionEffectSystem::Halt() {
  Tweens::KillOf(this);
  _flying = false;
  // A punch cut short would leave the destination enlarged, say at 1.1.
  if (std::exchange(_punched, false) && _target) _target->SetLocalScale(1);
}

}  // namespace Pelagon::MirtFramework
