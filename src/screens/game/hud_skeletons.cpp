/*
 * Plays the skeleton animations of the HUD: the combo burst, the glow of the experience bar and
 * the clear-screen storm. Each one starts through PlayOnce, which hands the end of the animation
 * to a callback. The glow and the storm hold _inAnim until that callback, and drop requests that
 * come in between.
 */
#include "screens/game/hud_skeletons.h"

#include "framework/event_dispatcher.h"
#include "ui/effects/ui_fx_ctrl.h"

namespace Pelagon {

void HudSkeleton::Fields(FieldVisitor& field) {
  field("animName", _animName);
  field("skeletonGraphic", _skeletonGraphic);
}

void HudSkeleton::PlayOnce(Action onComplete) {
  _animationState = _skeletonGraphic->Play(_animName);
  _animationState->onComplete.Add(std::move(onComplete));
}

void UIGamePageCombo::Fields(FieldVisitor& field) {
  HudSkeleton::Fields(field);
  field("textAnim", _textAnim);
}

void UIGamePageCombo::OnCreate() {
  EventDispatcher::Instance().AddListener(EnumEventType::Event_Player_Hurt, this, &UIGamePageCombo::Hide);
}

// The burst plays only when the counter was hidden; the text pops on every call, so a running
// combo repeats just the pop.
void UIGamePageCombo::Show() {
  if (!Object()->ActiveSelf()) {
    Object()->SetActive(true);
    _hasCompleteCallback = true;
    PlayOnce({this, [this] { _hasCompleteCallback = false; }});
  }
  _textAnim->DoBack();
}

void UIGamePageExpSlider::Fields(FieldVisitor& field) {
  HudSkeleton::Fields(field);
  field("barRect", _barRect);
}

void UIGamePageExpSlider::OnCreate() {
  _sliderFxGo = _skeletonGraphic->Object();
  _sliderFxGo->SetActive(false);
  EventDispatcher::Instance().AddListener(EnumEventType::Event_AI_Death, this,
                                          &UIGamePageExpSlider::OnAIDeath);
}

void UIGamePageExpSlider::OnAIDeath(const BaseEventArgs& args) {
  UIFxCtrl::Instance().PlayExpFx(args.As<EventArgsOne<Vec3>>().param1, _barRect->Position(),
                                 {this, &UIGamePageExpSlider::PlayGlow});
}

void UIGamePageExpSlider::PlayGlow() {
  // Several orbs can land during one glow; the later ones do not restart it.
  if (_inAnim) return;
  _inAnim = true;
  _sliderFxGo->SetActive(true);
  PlayOnce({this, [this] {
              _inAnim = false;
              _sliderFxGo->SetActive(false);
            }});
}

void UIGamePageClearScreenAnim::PlayAnim(Action callback) {
  if (_inAnim) return;
  _inAnim = true;
  _callback = std::move(callback);
  Object()->SetActive(true);
  PlayOnce({this, &UIGamePageClearScreenAnim::OnAnimComplete});
}

void UIGamePageClearScreenAnim::OnAnimComplete() {
  // Hiding comes first, so _inAnim is already clear when the callback runs.
  Hide();
  _callback();
}

// Also cuts the storm short without running the callback. If _inAnim stayed true here, PlayAnim
// would ignore later calls.
void UIGamePageClearScreenAnim::Hide() {
  _inAnim = false;
  Object()->SetActive(false);
}

}  // namespace Pelagon
