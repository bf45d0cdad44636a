#include "ui/animations/ui_animation.h"

#include "engine/core/log.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

void HideBlocker() {
  if (const Ref<UIController> controller = UIController::getInstance()) controller->HideBlocker();
}

}  // namespace

UIAnimation::UIAnimation(Ref<SceneObject> rect, Ease ease, float duration)
    : _UIRectTransform(rect),
      _InitAnchoredPos(rect ? rect->AnchoredPosition() : Vec2(0)),
      _animationDuration(duration),
      _Ease(ease) {}

void UIAnimation::SetParams(Ref<SceneObject> rect, Ease ease, float duration) {
  _UIRectTransform = rect;
  _Ease = ease;
  _animationDuration = duration;
}

void UIAnimation::Play(Action callback) {
  if (callback) {
    _AnimationCallback->Clear();
    _AnimationCallback->Add(std::move(callback));
  }
  if (_playing) KillTweens();
  _playing = true;
  if (const Ref<UIController> controller = UIController::Instance()) controller->ShowBlocker();
  HasTarget() ? DoAnimation() : InvokeCallback();
}

void UIAnimation::Stop() {
  if (!_playing) return;
  KillTweens();
  HideBlocker();
}

void UIAnimation::KillTweens() {
  _playing = false;
  Tweens::KillOf(this);
}

void UIAnimation::InvokeCallback() {
  _playing = false;
  // A listener that throws must not leave the player locked out.
  Guarded([this] { _AnimationCallback->Raise(); });
  HideBlocker();
}

Tween UIAnimation::CompleteWith(Tween tween) {
  return tween.EndsWith(this)
      .OnComplete({this, &UIAnimation::InvokeCallback})
      .OnKill({this, &UIAnimation::OnTweenKilled});
}

// The element is gone, or someone else ended its tweens: the panel must still go on.
void UIAnimation::OnTweenKilled() {
  if (_playing) InvokeCallback();
}

void UIAnimationList::Clear() {
  Stop();
  _animations.clear();
}

void UIAnimationList::Play(const Action& after) {
  if (_animations.empty()) return after();
  // A copy, because a listener may edit the list.
  const auto animations = _animations;
  for (const auto& animation : animations) animation->Play(animation == animations.back() ? after : Action());
}

void UIAnimationList::Stop() {
  for (const auto& animation : _animations) animation->Stop();
}

}  // namespace Pelagon
