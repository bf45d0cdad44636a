#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"

namespace Pelagon {

// Seconds.
namespace UIAnimationSpeed {
inline constexpr float SUPER_FAST = 0.2f;
inline constexpr float FAST = 0.325f;
inline constexpr float NORMAL = 0.375f;
inline constexpr float SLOW = 0.435f;
}  // namespace UIAnimationSpeed

// One move, scaling or fade of a panel, built once and played at every opening or closing. The input
// blocker is up while it plays. With nothing to animate it completes at once.
class UIAnimation : public Tracked {
 public:
  UIAnimation() = default;
  // Where the element is now counts as its rest position.
  UIAnimation(Ref<SceneObject> rect, Ease ease, float duration);

  void SetParams(Ref<SceneObject> rect, Ease ease, float duration);
  Ease SetEase(Ease ease) { return _Ease = ease; }
  float SetDuration(float duration) { return _animationDuration = duration; }

  // A callback replaces all listeners of the completion event.
  void Play(Action callback = {});
  // Ends it where it is, without completing.
  void Stop();
  bool IsPlaying() const { return _playing; }
  void InvokeCallback();

 protected:
  virtual void DoAnimation() = 0;
  virtual bool HasTarget() const { return static_cast<bool>(_UIRectTransform); }

  // Makes the tween's end this animation's.
  Tween CompleteWith(Tween tween);
  // The same, with this animation's ease.
  Tween Run(Tween tween) { return CompleteWith(tween.Eased(_Ease)); }

  Ref<SceneObject> _UIRectTransform;
  Vec2 _InitAnchoredPos{0};
  float _animationDuration = 0;
  Ease _Ease = Ease::OutQuad;
  std::shared_ptr<Signal<>> _AnimationCallback = std::make_shared<Signal<>>();

 private:
  void KillTweens();
  void OnTweenKilled();

  bool _playing = false;
};

// The animations of one step of a panel: `OpenAnimation.Add<ScaleInOutAnimation>(_bg, 0, 1, ease, 0.3f)`.
class UIAnimationList {
 public:
  template <class T, class... Args>
  T& Add(Args&&... args) {
    _animations.push_back(std::make_shared<T>(std::forward<Args>(args)...));
    return static_cast<T&>(*_animations.back());
  }
  void Clear();
  bool IsPlaying() const { return !_animations.empty() && _animations.back()->IsPlaying(); }

  // Starts them all. `after` follows the last of the list, which need not be the longest.
  void Play(const Action& after);
  void Stop();

 private:
  std::vector<std::shared_ptr<UIAnimation>> _animations;
};

}  // namespace Pelagon
