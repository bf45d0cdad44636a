/*
 * Offers a revive against a rewarded video and ends the game if it is declined or runs out.
 * InitWindow starts a countdown, a draining ring and a delay for the refuse button. Confirming
 * leads to RebornPlayer, and the other ways out meet in Decline; both paths stop the timers
 * through CloseOffer first.
 */
#include "screens/game/popups/ui_resurgence_window.h"

#include "engine/widgets/image.h"
#include "framework/update_manager.h"
#include "gameplay/game_ctrl.h"
#include "gameplay/player/player_ctrl.h"
#include "platform/iaa_mgr.h"
#include "screens/common/creature_pictures.h"
#include "screens/common/spring_open.h"
#include "ui/language/my_text.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {

void UIResurgenceWindow::Fields(FieldVisitor& field) {
  field("bgImgRect", _bgImgRect);
  field("closeBtn", _closeBtn);
  field("confirmBtn", _confirmBtn);
  field("noBtn", _noBtn);
  field("downCountImg", _downCountImg);
  field("fishIcon", _fishIcon);
  field("fishLvText", _fishLvText);
  field("timeText", _timeText);
}

void UIResurgenceWindow::OnCreate() {
  AddSpringOpen(*this, _bgImgRect);
  _confirmBtn->onClick.Add(this, &UIResurgenceWindow::OnConfirmBtnClick);
  _closeBtn->onClick.Add(this, &UIResurgenceWindow::Decline);
  _noBtn->onClick.Add(this, &UIResurgenceWindow::Decline);
  // The end countdown can end the game over the offer, which must not go on to decline the next game.
  OnClose.Add(this, [this] {
    if (!GameCtrl::Instance().InGaming()) StopTimers();
  });
}

void UIResurgenceWindow::InitWindow(const std::any&) {
  // Timers left from an earlier offer would otherwise count down alongside the new ones.
  StopTimers();
  StartCountdown();
  ShowNextFish();
  // The refuse button stays hidden for the first 3 of the 10 seconds.
  _noBtn->Object()->SetActive(false);
  _showRefuseBtnTimer = Extension::StartTimer(
      this, static_cast<float>(_noBtnTimeCount), 1, [this] { _noBtn->Object()->SetActive(true); }, nullptr,
      true);
}

void UIResurgenceWindow::ShowNextFish() {
  constexpr int kGoForLevelText = 1028;
  // A fish of level 7 is shown level 8; one at the top level is shown its own level, as there is
  // none above.
  const int lv =
      std::min(PlayerCtrl::Instance().Player()->Info().lv + 1, CharacterLevelMgr::Instance().MaxLevel());
  _fishLvText->SetText(LanguageCtrl::Instance()->GetLanguageById(kGoForLevelText) + " " + std::to_string(lv));
  _fishIcon->SetSprite(CreaturePicture(lv));
  _fishIcon->SetNativeSize();
}

void UIResurgenceWindow::StartCountdown() {
  // The count starts afresh for each offer. The text reads 10 at once, then ten ticks take it from
  // 9 to 0, and the end of the timer declines.
  _timeCount = _allTime;
  _timeText->SetText(std::to_string(_timeCount));
  _Timer = Extension::StartTimer(this, 1, _allTime, &UIResurgenceWindow::OnCountdownSecond,
                                 &UIResurgenceWindow::Decline, true);
  DrainRing(static_cast<float>(_allTime));
}

void UIResurgenceWindow::OnCountdownSecond() { _timeText->SetText(std::to_string(--_timeCount)); }

void UIResurgenceWindow::DrainRing(float seconds) {
  // Two tweens would fight over the fill amount, and TimeAnim can start a new one while the
  // countdown's is still running.
  _ringTween.Kill();
  _downCountImg->SetFillAmount(1);
  _ringTween = Tweens::Property(_downCountImg, &Image::FillAmount, &Image::SetFillAmount, 0.0f, seconds)
                   .Eased(Ease::Linear);
}

// The ring's tween is not stopped here. It changes only the picture, and DrainRing kills it before
// starting another.
void UIResurgenceWindow::StopTimers() {
  _Timer.ForceEnd();
  _showRefuseBtnTimer.ForceEnd();
}

void UIResurgenceWindow::CloseOffer() {
  StopTimers();
  UIController::Instance()->CloseWindowByType<UIResurgenceWindow>();
}

void UIResurgenceWindow::OnConfirmBtnClick() {
  const auto revive = [this](bool granted) {
    // Without a reward the offer stays open, and the player can still try again or decline.
    if (!granted) return;
    // Stopping the countdown before the revive keeps it from ending the game that has just been
    // resumed.
    CloseOffer();
    GameCtrl::Instance().RebornPlayer();
  };
  IAAMgr::Instance().ShowRewardedVideo("UIResurgenceWindow", {this, revive});
}

void UIResurgenceWindow::Decline() {
  CloseOffer();
  GameCtrl::Instance().EndGame();
}

}  // namespace Pelagon
