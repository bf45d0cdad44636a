/*
 * Holds animations that change an object's scale, alpha or height where it stands, or just wait.
 * Each DoAnimation sets the starting state, if it needs one, and then starts its tweens. Most hand
 * the tween to a helper of the base class to report the end, but the endless float has no end and
 * reports at once.
 */
#include "ui/animations/in_place_animations.h"

#include "engine/widgets/canvas.h"

namespace Pelagon {

void ScaleInOutAnimation::DoAnimation() {
  _UIRectTransform->SetLocalScale(_startValue);
  Run(Tweens::Scale(_UIRectTransform, _endValue, _animationDuration)).Unscaled();
}

FadeInOutAnimation::FadeInOutAnimation(Ref<CanvasGroup> canvasGroup, float startValue, float endValue,
                                       float duration)
    : UIAnimation(nullptr, Ease::Linear, duration),
      _canvasGroup(canvasGroup),
      _startValue(startValue),
      _endValue(endValue) {}

void FadeInOutAnimation::DoAnimation() {
  _canvasGroup->SetAlpha(_startValue);
  Run(Tweens::Fade(_canvasGroup, _endValue, _animationDuration)).Unscaled();
}

void StayAnimaiton::DoAnimation() {
  CompleteWith(Tweens::Sequence(this).ThenWait(_animationDuration)).Unscaled();
}

// The path ends at rest, so the loop repeats without a jump: from y 50 with an amplitude of 10 it
// goes to 60, 40 and back to 50. It is built only once, because a later call could take a point in
// mid-float for the rest position.
void FloatUpAndDownAnimation::DoAnimation() {
  if (!_loop) {
    const Vec3 rest = _UIRectTransform->LocalPosition();
    const Vec3 up{0, _amplitude, 0};
    _loop = Tweens::LocalPath(_UIRectTransform, {rest + up, rest - up, rest}, _animationDuration)
                .Eased(_Ease)
                .Loops(Tween::kForever)
                .EndsWith(this);
  }
  InvokeCallback();
}

PopInAnimation::PopInAnimation(std::vector<Ref<SceneObject>> rectList, Curve curve, float duration,
                               std::shared_ptr<Signal<>> callback)
    : UIAnimation(nullptr, Ease::OutQuad, duration),
      _rectList(std::move(rectList)),
      _curve(std::move(curve)) {
  if (callback) _AnimationCallback = std::move(callback);
}

void PopInAnimation::DoAnimation() {
  for (std::size_t i = 0; i < _rectList.size(); ++i) {
    if (!_rectList[i]) continue;
    // Hidden at once, or the object would stand at its old size until its delay is over.
    _rectList[i]->SetLocalScale(0);
    const Tween pop = Tweens::Scale(_rectList[i], 1, _animationDuration).Delayed(StartTime(i));
    if (!_curve.Empty()) pop.Eased(_curve);
    // Only the pop of the list's last entry reports the end of the whole animation.
    i + 1 == _rectList.size() ? CompleteWith(pop) : pop.EndsWith(this);
  }
}

}  // namespace Pelagon
