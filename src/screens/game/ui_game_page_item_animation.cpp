/*
 * Moves or scales one element between its resting place and a hidden state. OnCreate records the
 * resting place, which the later moves are measured from, and lets an event drive the same Play as
 * the public calls. Play ends the running tween, puts the element at the start of its route and
 * keeps the new tween's handle.
 */
#include "screens/game/ui_game_page_item_animation.h"

#include "engine/host/host.h"
#include "framework/event_dispatcher.h"

namespace Pelagon {
namespace {

constexpr float kEntryTime = 0.375f;
constexpr float kLeaveTime = 0.75f;
constexpr float kScaleTime = 0.435f;
constexpr float kStartScale = 0.8f;

}  // namespace

void UIGamePageItemAnimation::OnCreate() {
  _selfRect = Object();
  _startPos = _selfRect->AnchoredPosition();
  EventDispatcher::Instance().AddListener(
      EnumEventType::Event_GamePage_ItemAnimation, this,
      [this](const BaseEventArgs& args) { Play(args.As<EventArgsOne<bool>>().param1); });
}

void UIGamePageItemAnimation::DoBack() { Play(true); }

void UIGamePageItemAnimation::DoLeave() { Play(false); }

void UIGamePageItemAnimation::LeaveAtOnce() {
  DoLeave();
  // Completing the tween jumps to its end, so the move itself is not seen.
  _currentTweener.Complete();
}

void UIGamePageItemAnimation::Play(bool entering) {
  StopAnim();
  if (_type == MainPageAnimtionType::None) return;
  if (_type == MainPageAnimtionType::Scale) {
    _selfRect->SetLocalScale(kStartScale);
    _currentTweener = Tweens::Scale(_selfRect, entering ? 1.0f : 0.0f, kScaleTime);
  } else {
    _selfRect->SetAnchoredPosition(entering ? AwayPos() : _startPos);
    _currentTweener = entering ? Tweens::MoveAnchored(_selfRect, _startPos, kEntryTime)
                               : Tweens::MoveAnchored(_selfRect, AwayPos(), kLeaveTime);
  }
  _currentTweener.Eased(Ease::OutBack).Unscaled();
}

Vec2 UIGamePageItemAnimation::AwayPos() const {
  const Vec2 half = glm::floor(CurrentHost().ScreenSize() / 2.0f);
  const Rect rect = _selfRect->LocalRect();
  switch (_type) {
    // With a screen 1920 high and a lower edge at -50 the shift is 960 + 50 = 1010, which leaves
    // that edge half a screen above the resting position.
    case MainPageAnimtionType::Top: return _startPos + Vec2(0, half.y - rect.Min().y);
    case MainPageAnimtionType::Down: return _startPos - Vec2(0, half.y + rect.Max().y);
    case MainPageAnimtionType::Left: return _startPos - Vec2(half.x + rect.Max().x, 0);
    case MainPageAnimtionType::Right: return _startPos + Vec2(half.x - rect.Min().x, 0);
    default: return _startPos;
  }
}

}  // namespace Pelagon
