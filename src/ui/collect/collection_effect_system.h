#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace Pelagon::MirtFramework {

// Coins that burst from a point and fly one by one to their counter. It ignores the time scale, so it
// plays over a frozen game, but waits while play is held: the reward lands only where it can be seen.
// Child i of its object is particle i.
class CollectionEffectSystem : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  // `callBack` runs once: when the first particle has landed, or as soon as it turns out that it can't.
  // `startP` is in the parent's space if `isOtherCamera`, else in the world.
  void Play(Ref<SceneObject> parent, Vec3 startP, Action callBack, bool isOtherCamera);
  void MoveTo(Ref<SceneObject> pos, Action OnPerParticleArrive = nullptr);

  Ref<SceneObject> Destination() const { return m_BaseSprite ? m_Destination : Object(); }
  void SetDestination(Ref<SceneObject> destination) { m_Destination = destination; }
  void SetBaseSprite(Asset<Sprite> sprite) { m_BaseSprite = std::move(sprite); }
  void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
  void SetExplosionTime(float seconds) { m_ExplosionTime = seconds; }
  void SetMoveTime(float seconds) { m_MoveTime = seconds; }
  void SetDiffusionRange(float worldUnits) { m_DiffusionRange = worldUnits; }
  void SetParticlesCount(int count) { m_ParticlesCount = count; }
  void SetParticlesSize(float factor) { m_ParticlesSize = factor; }
  void SetExplosionQueuingTime(float seconds) { m_ExplosionQueuingTime = seconds; }
  void SetMoveQueuingTime(float seconds) { m_MoveQueuingTime = seconds; }
  void SetIsTargetResponse(bool punch) { m_IsTargetResponse = punch; }
  void SetIsPlayGatherAudio(bool play) { m_IsPlayGatherAudio = play; }
  void SetGatherAudioName(std::string name) { m_GatherAudioName = std::move(name); }
  Signal<>& OnPerParticleComplete() { return m_OnPerParticleComplete; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Reset();
  void Init();
  Ref<SceneObject> CreateChild(int i);
  Ref<SceneObject> GetChild(int i) const { return Object()->Child(i); }
  Vec3 GetRandomPoint() const;

  void Burst(int i);
  void Fly(int i);
  void Arrive(int i);
  void Settle(int i);
  void Report();
  void Finish();
  void Halt();

  Ref<SceneObject> m_Destination;
  Asset<Sprite> m_BaseSprite;
  bool m_PlayOnAwake = false;
  float m_ExplosionTime = 0;
  float m_MoveTime = 0;
  float m_DiffusionRange = 0;
  int m_ParticlesCount = 0;
  float m_ParticlesSize = 1;
  float m_ExplosionQueuingTime = 0;
  float m_MoveQueuingTime = 0;
  bool m_IsTargetResponse = false;
  bool m_IsPlayGatherAudio = false;
  std::string m_GatherAudioName;
  Signal<> m_OnPerParticleComplete;

  // Of the flight under way.
  Ref<SceneObject> _target;
  Action _onArrive;
  bool _flying = false;
  bool _punched = false;
  bool _reported = false;
};

}  // namespace Pelagon::MirtFramework
