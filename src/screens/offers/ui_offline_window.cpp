/*
 * Pays the income earned while the player was away, once or multiplied after a rewarded video.
 * InitWindow fixes the amount and the factor, the texts show both results, and either button ends
 * in GainReward, which sends the money to the purse and closes the window.
 */
#include "screens/offers/ui_offline_window.h"

#include "framework/text/time_utils.h"
#include "framework/text/unit_convert_mgr.h"
#include "gameplay/tables/constant_mgr.h"
#include "platform/iaa_mgr.h"
#include "screens/common/offer_motion.h"
#include "screens/common/reward_flight.h"
#include "screens/common/spring_open.h"
#include "ui/language/my_text.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {

void UIOfflineWindow::Fields(FieldVisitor& field) {
  field("bgRect", _bgRect);
  field("lightImg", _lightImg);
  field("moneyImg", _moneyImg);
  field("moneyText", _moneyText);
  field("descText", _descText);
  field("videoBtn", _videoBtn);
  field("videoBtn_text", _videoBtn_text);
  field("videoBtn_timestext", _videoBtn_timestext);
  field("gainBtn", _gainBtn);
}

void UIOfflineWindow::OnCreate() {
  AddSpringOpen(*this, _bgRect);
  _videoBtn->onClick.Add(this, &UIOfflineWindow::OnVedioBtnClick);
  _gainBtn->onClick.Add(this, &UIOfflineWindow::OnGainBtnClick);
  TurnLight(_lightImg);
}

void UIOfflineWindow::InitWindow(const std::any&) {
  constexpr int kTimeAwayText = 1044;
  constexpr int kTimesCollectText = 1045;
  const PlayerMgr& player = PlayerMgr::Instance();
  UnitConvertMgr& units = UnitConvertMgr::Instance();
  RevealLater(_gainBtn->Object());
  // Factor and amount are held from here on, so the payout matches the texts even if the player's
  // figures change while the window is open.
  _adTimes = ConstantMgr::Config().offlineAdMul;
  _rewardMoney = player.GetOfflineIncome();
  _descText->SetText(TimeUtils::secondsToString2(player.GetOfflineTime()), kTimeAwayText);
  _moneyText->SetText("+" + units.GetFloatValue(_rewardMoney));
  _videoBtn_timestext->SetText(std::to_string(_adTimes) +
                               LanguageCtrl::Instance()->GetLanguageById(kTimesCollectText));
  // With an income of 500 and a factor of 3 the button shows 1500 in the game's number format, the
  // same product that GainReward pays.
  _videoBtn_text->SetText("+" + units.GetFloatValue(_rewardMoney * _adTimes));
}

void UIOfflineWindow::OnVedioBtnClick() {
  const auto gain = [this](bool granted) {
    // Without a grant the window stays open and the single reward can still be taken.
    if (granted) GainReward(_adTimes);
  };
  IAAMgr::Instance().ShowRewardedVideo("GameResultWindow", {this, gain});
}

void UIOfflineWindow::GainReward(int times) {
  // The flight needs the picture's position, so it starts before the window closes.
  FlyRewardToPurse(CoinType::money, _rewardMoney * times, _moneyImg->Position());
  UIController::Instance()->CloseWindowByType<UIOfflineWindow>();
}

}  // namespace Pelagon
