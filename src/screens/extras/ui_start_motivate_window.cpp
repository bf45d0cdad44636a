/*
 * Spins three reels of levels that stop on the player's start level. A granted video calls Spin,
 * which fixes one target row for all the reels; when the right reel arrives, OnSpinEnd settles
 * them, has the rows mark the winner and starts the timer that closes the window. Closing runs
 * Halt, which ends timers and reel animations and clears the marks, so that the next opening
 * starts without them.
 */
#include "screens/extras/ui_start_motivate_window.h"

#include "engine/core/random.h"
#include "engine/widgets/image.h"
#include "framework/event_dispatcher.h"
#include "framework/update_manager.h"
#include "gameplay/game_ctrl.h"
#include "platform/iaa_mgr.h"
#include "screens/common/creature_pictures.h"
#include "screens/common/spring_open.h"
#include "ui/language/my_text.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {
namespace {

constexpr int kLevels = 12;
constexpr int kRowsAboveWinner = 1;
constexpr int kWinnerOrder = 15;
constexpr float kRefuseDelay = 2;
constexpr float kCenterDelay = 0.3f;
constexpr float kRightDelay = 0.5f;
constexpr float kSpinTime = 3.5f;
constexpr float kCenterSpinTime = 3.7f;
constexpr float kEndDelay = 0.5f;

}  // namespace

void UIStartMotivateWindow::Fields(FieldVisitor& field) {
  field("bgImgRect", _bgImgRect);
  field("closeBtn", _closeBtn);
  field("vedioBtn", _vedioBtn);
  field("refuseBtn", _refuseBtn);
  field("fishScorllEx_left", _fishScorllEx_left);
  field("fishScorllEx_center", _fishScorllEx_center);
  field("fishScorllEx_right", _fishScorllEx_right);
  field("lightKuangGo", _lightKuangGo);
  field("allCount", _allCount);
}

void UIStartMotivateWindow::OnCreate() {
  AddSpringOpen(*this, _bgImgRect);
  _closeBtn->onClick.Add(this, &UIStartMotivateWindow::OnCloseBtnClick);
  _refuseBtn->onClick.Add(this, &UIStartMotivateWindow::OnCloseBtnClick);
  _vedioBtn->onClick.Add(this, &UIStartMotivateWindow::OnVedioBtnClick);
  _viewCount = _fishScorllEx_left->viewCount;
  OnClose.Add(this, [this] {
    UIController::Instance()->HideBlocker();
    Halt();
  });
}

void UIStartMotivateWindow::InitWindow(const std::any&) {
  if (_viewCount >= _allCount) _fishScorllEx_left->viewCount = _allCount;
  for (const Ref<ScrollRectEx>& reel : Reels()) {
    reel->UpdateContne(_allCount);
    reel->SetToIndex(Random::Range(0, kLevels), 0);
  }
  _lightKuangGo->SetActive(false);
  _refuseBtn->Object()->SetActive(false);
  _refuseBtnShowTimer = After(kRefuseDelay, {this, [this] { _refuseBtn->Object()->SetActive(true); }});
}

TimerHandle UIStartMotivateWindow::After(float seconds, Action action) {
  return Extension::StartTimer(this, seconds, 1, std::move(action), nullptr, true);
}

void UIStartMotivateWindow::OnVedioBtnClick() {
  // If the video isn't granted the window stays open, and the player can try again or decline.
  const auto answer = [this](bool granted) {
    if (granted) Spin();
  };
  IAAMgr::Instance().ShowRewardedVideo("StartMotivateWindow", {this, answer});
}

void UIStartMotivateWindow::Spin() {
  // Stays up for the whole spin; the close handler takes it down.
  UIController::Instance()->ShowBlocker();
  // Has to come before StartPlayerLv is read below. With _allCount 60 and start level 5, the
  // target is 12 * 4 + 5 - 1 = 52, and row 52 shows level 52 % 12 + 1 = 5. With an _allCount below
  // 12 there is no full run, and the target would be negative.
  GameCtrl::Instance().SetStartPlayerLv();
  // In the last full run of levels.
  _endIndex = kLevels * (_allCount / kLevels - 1) + GameCtrl::Instance().StartPlayerLv() - 1;

  SpinReel(_fishScorllEx_left, kSpinTime, Ease::OutQuart);
  _centerTimer =
      After(kCenterDelay, {this, [this] { SpinReel(_fishScorllEx_center, kCenterSpinTime, Ease::OutExpo); }});
  _rightTimer =
      After(kRightDelay, {this, [this] { SpinReel(_fishScorllEx_right, kSpinTime, Ease::OutBack); }});
}

void UIStartMotivateWindow::SpinReel(Ref<ScrollRectEx> reel, float seconds, Ease ease) {
  const auto arrive = [this, reel] {
    // The right reel starts last and ends the spin for all three; the others just settle on the
    // target row.
    if (reel == _fishScorllEx_right) return OnSpinEnd();
    reel->SetToIndex(_endIndex, kRowsAboveWinner);
  };
  reel->SetIndexAnim(_endIndex, kRowsAboveWinner, {this, arrive}, seconds, ease);
}

void UIStartMotivateWindow::OnSpinEnd() {
  // The centre reel is due in the same frame; settling later, it would lose its winner's mark.
  for (const Ref<ScrollRectEx>& reel : Reels()) reel->SetToIndex(_endIndex, kRowsAboveWinner);
  // Sent after the settling, because SetIndex clears a row's mark.
  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_StartMotivateWindow_AnimEnd);
  _lightKuangGo->SetActive(true);
  _endTimer = After(kEndDelay, {this, &UIStartMotivateWindow::OnCloseBtnClick});
}

void UIStartMotivateWindow::OnCloseBtnClick() {
  UIController::Instance()->CloseWindowByType<UIStartMotivateWindow>();
  // Runs after declining as well as after a spin, so whoever set the callback hears of both.
  _closeCallback();
}

void UIStartMotivateWindow::Halt() {
  for (const TimerHandle& timer : {_centerTimer, _rightTimer, _endTimer, _refuseBtnShowTimer})
    timer.ForceEnd();
  for (const Ref<ScrollRectEx>& reel : Reels()) Tweens::KillOf(reel);
  // The next opening makes its rows by copying one of these.
  for (const auto& row : Object()->GetComponentsInChildren<UIStartMotivateWindowItem>()) row->ClearWin();
}

void UIStartMotivateWindowItem::Fields(FieldVisitor& field) {
  field("win", _win);
  field("winerBg", _winerBg);
  field("fishIcon", _fishIcon);
  field("lvText", _lvText);
}

void UIStartMotivateWindowItem::OnCreate() {
  EventDispatcher::Instance().AddListener(EnumEventType::Event_StartMotivateWindow_AnimEnd, this,
                                          &UIStartMotivateWindowItem::OnAnimEnd);
}

void UIStartMotivateWindowItem::SetIndex(int index) {
  ScrollRectItem::SetIndex(index);
  // Rows repeat the twelve levels: index 0 shows level 1, index 11 level 12 and index 12 level 1
  // again.
  const int lv = index % kLevels + 1;
  _lvText->SetText(" Lv." + std::to_string(lv));
  _fishIcon->SetSprite(CreaturePicture(lv));
  _fishIcon->SetNativeSize();
  // A row that gets a new index must not carry the mark of its old one.
  ClearWin();
}

void UIStartMotivateWindowItem::ClearWin() {
  _winerBg->SetActive(false);
  if (!_uidepth) return;
  _uidepth->RemoveAll();
  // Emptying _uidepth lets OnAnimEnd add a new one at the next win.
  Destroy(std::exchange(_uidepth, nullptr));
}

void UIStartMotivateWindowItem::OnAnimEnd() {
  // Compares rows, not levels: with the target at 52, row 40 also shows level 5 but stays
  // unmarked.
  const bool wins = Index() == _win->EndIndex();
  _winerBg->SetActive(wins);
  if (!wins || _uidepth) return;
  _uidepth = Object()->AddComponent<UIFramework::UIDepth>();
  _uidepth->SetSortingOrder(kWinnerOrder);
}

}  // namespace Pelagon
