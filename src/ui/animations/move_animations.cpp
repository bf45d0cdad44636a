/*
 * Works out where each slide begins and ends, then hands one tween to Run, which adds the ease and
 * makes the tween's end the animation's completion. SlideOut measures from the element's current
 * position, SlideIn from the rest position taken at construction. The variants from the centre
 * therefore have to jump there before they slide.
 */
#include "ui/animations/move_animations.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

// Along one axis only, so that a horizontal and a vertical slide can share an element.
Tween MoveAlong(Ref<SceneObject> rect, Vec2 direction, Vec2 to, float seconds) {
  return direction.x != 0 ? Tweens::MoveAnchoredX(rect, to.x, seconds)
                          : Tweens::MoveAnchoredY(rect, to.y, seconds);
}

}  // namespace

Tween MoveByShareAnimation::SlideOut(Vec2 direction) {
  // A 200 wide element at x = 100 that goes left by a share of 0.5 ends at x = 0.
  const Vec2 to = _UIRectTransform->AnchoredPosition() + direction * _UIRectTransform->Size() * _percent;
  return Run(MoveAlong(_UIRectTransform, direction, to, UIAnimationSpeed::NORMAL));
}

void MoveByShareAnimation::JumpToCenter() {
  _UIRectTransform->SetAnchoredPosition(UIVariable::ScreenCenterPos());
}

Tween MoveInAnimation::SlideIn(Vec2 direction, float seconds) {
  // The tween is given only an end, so the start is set first: with a rest y of 0, a height of 300
  // and direction (0, 1) it is -300.
  _UIRectTransform->SetAnchoredPosition(_InitAnchoredPos - direction * _UIRectTransform->Size());
  return Run(MoveAlong(_UIRectTransform, direction, _InitAnchoredPos, seconds));
}

void MoveDownFromCenterAnimaiton::DoAnimation() {
  JumpToCenter();
  MoveDownAnimaiton::DoAnimation();
}

void MoveLeftFromCenterAnimaion::DoAnimation() {
  JumpToCenter();
  MoveLeftAnimaion::DoAnimation();
}

void MoveRightFromCenterAnimaion::DoAnimation() {
  JumpToCenter();
  MoveRightAnimaion::DoAnimation();
}

void MoveUpFromCenterAnimation::DoAnimation() {
  // Read before the jump, which overwrites the position this is measured from.
  const float to = _UIRectTransform->AnchoredPosition().y + _UIRectTransform->Size().y;
  JumpToCenter();
  Run(Tweens::MoveAnchoredY(_UIRectTransform, to, UIAnimationSpeed::NORMAL));
}

void MoveToInitPosAnimation::DoAnimation() {
  Run(Tweens::MoveAnchored(_UIRectTransform, _InitAnchoredPos, _animationDuration));
}

void MoveToCenterAnimation::DoAnimation() {
  const Vec2 center = UIVariable::ScreenCenterPos();
  Log::Info(fmt::format("({:.1f}, {:.1f})", center.x, center.y));
  // With the centre at (540, 960), a 200 by 100 element is sent to (440, 910).
  Run(Tweens::MoveAnchored(_UIRectTransform, center - _UIRectTransform->Size() / 2.0f, _animationDuration));
}

void MoveToAnchorPosAnimation::DoAnimation() {
  Run(Tweens::MoveAnchored(_UIRectTransform, _targetPos, _animationDuration));
}

void MoveToLocalPosAnimation::DoAnimation() {
  Run(Tweens::MoveLocal(_UIRectTransform, Vec3(_targetPos, 0), _animationDuration));
}

}  // namespace Pelagon
