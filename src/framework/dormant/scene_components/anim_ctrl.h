#pragma once

#include "engine/dormant/animation/state_player.h"

namespace Pelagon {

enum class AnimCtrlEnum { CharAnimator = 1, CharAnimation = 2 };

namespace AnimCurveEnum {
inline constexpr int Idle = 0;
inline constexpr int Run = 1;
}  // namespace AnimCurveEnum

namespace AnimCurveNames {
inline constexpr const char* IAnimName = "AnimEnum";
inline constexpr const char* Idle = "Idle";
inline constexpr const char* Run = "Run";
}  // namespace AnimCurveNames

// Something that can be animated by a clip's name or by a state's number. No player calls the callback.
class IAnimBehavior {
 public:
  using Finished = Callback<void(bool)>;

  virtual ~IAnimBehavior() = default;
  virtual void PlayAnimation(const std::string& animName, Finished callback = nullptr) = 0;
  virtual void PlayAnimation(int animState, Finished callback = nullptr) = 0;
  virtual void StopPlay() = 0;
};

// A character's hold on its animation component. Once released, it does nothing.
class IAnimCtrl : public IAnimBehavior {
 public:
  virtual void Release() = 0;
};

// Plays the entity's clips by name, and ignores states.
class CharAnimCtrl : public IAnimCtrl {
 public:
  explicit CharAnimCtrl(Ref<SceneObject> entity);

  void PlayAnimation(const std::string& animName, Finished callback = nullptr) override;
  void PlayAnimation(int /*animState*/, Finished /*callback*/ = nullptr) override {}
  void StopPlay() override;
  void Release() override;

 private:
  Ref<ClipPlayer> _animation;
};

// Drives the state graph that is named after the entity, and ignores clip names.
class CharAnimatorCtrl : public IAnimCtrl {
 public:
  explicit CharAnimatorCtrl(Ref<SceneObject> entity);

  void PlayAnimation(const std::string& /*animName*/, Finished /*callback*/ = nullptr) override {}
  void PlayAnimation(int animState, Finished callback = nullptr) override;
  void StopPlay() override;
  void Release() override;

 private:
  Ref<StatePlayer> _animator;
};

}  // namespace Pelagon
