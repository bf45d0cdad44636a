#pragma once

#include "framework/timer.h"

namespace Pelagon {

class ParticleEmitter;

// On a pooled particle effect: plays it, and gives it back when its time is up.
class FxModel : public Component {
 public:
  static constexpr float kOwnLength = -1;

  // Plays it, under `trans` if there is one. A looping effect goes on until Stop.
  void Init(Ref<SceneObject> trans, Action back, bool loop, float dunration);
  void Play();
  void DelayStop(float delay);
  void Stop();

 protected:
  void OnCreate() override { InitData(); }

 private:
  void InitData();

  std::vector<Ref<ParticleEmitter>> _particles;
  std::optional<float> _maxt;
  Action _callback;
  bool _isLoop = false;
  KeyedTimerHandle timer;
};

// Plays particle effects by the path of their template. Each call gives nothing when there is none.
class FxCtrl : public MonoSingleton<FxCtrl> {
 public:
  Ref<FxModel> PlayFx(std::string_view key, Vec3 pos, float dunration = FxModel::kOwnLength);
  Ref<FxModel> PlayFx(std::string_view key, Vec3 pos, Vec3 euler, float dunration = FxModel::kOwnLength);
  Ref<FxModel> PlayFx(std::string_view key, Vec3 pos, Action back, bool loop = false,
                      float dunration = FxModel::kOwnLength);
  Ref<FxModel> PlayFx(std::string_view key, Ref<SceneObject> trans, bool loop = false,
                      float dunration = FxModel::kOwnLength);
  Ref<FxModel> PlayUIFx(std::string_view key, Ref<SceneObject> trans, float dunration = FxModel::kOwnLength);

 private:
  Ref<FxModel> CreateFx(std::string_view fxPath, Vec3 position);
};

}  // namespace Pelagon
