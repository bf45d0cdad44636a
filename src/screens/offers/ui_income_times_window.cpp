/*
 * Starts the income multiplier, paid with diamonds or earned with a rewarded video. InitWindow
 * reads the terms from the constants, and both buttons end in StartMultiplier, which starts the
 * multiplier and closes the window. The close button leaves without starting it.
 */
#include "screens/offers/ui_income_times_window.h"

#include "framework/asset_paths.h"
#include "framework/logging/log_utility.h"
#include "framework/text/unit_convert_mgr.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/tables/constant_mgr.h"
#include "metagame/income_times_ctrl.h"
#include "platform/iaa_mgr.h"
#include "ui/effects/tips_ctrl.h"
#include "ui/language/my_text.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {
namespace {

constexpr int kOfferText = 1047;
constexpr int kNotEnoughDiamondsText = 2004;
constexpr int kFullLength = -1;

}  // namespace

void UIIncomeTimesWindow::Fields(FieldVisitor& field) {
  field("bgRect", _bgRect);
  field("lightImg", _lightImg);
  field("diamondBtn", _diamondBtn);
  field("adBtn", _adBtn);
  field("closeBtn", _closeBtn);
  field("incomeMulText", _incomeMulText);
  field("diamondCost", _diamondCost);
  field("rectList", _rectList);
  field("waitTimes", _waitTimes);
}

void UIIncomeTimesWindow::OnCreate() {
  SetOpenAudioName(GameAudio::rewardWindow);
  AddOfferSlide(*this, _bgRect, _rectList, _waitTimes);
  _closeBtn->onClick.Add(this, &UIIncomeTimesWindow::CloseWindow);
  _adBtn->onClick.Add(this, &UIIncomeTimesWindow::OnAdBtnClick);
  _diamondBtn->onClick.Add(this, &UIIncomeTimesWindow::OnDiamondBtnClick);
  TurnLight(_lightImg);
  AfterOpen.Add(this, [this] {
    // Opening the window again runs this handler again, so a wiggle that still runs is left alone.
    if (!_wiggle.IsRunning()) _wiggle.Start(_adBtn->Object());
  });
}

void UIIncomeTimesWindow::InitWindow(const std::any&) {
  const ConstantConfig& config = ConstantMgr::Config();
  _incomeMulText->SetText(std::to_string(config.adMulTimes), std::to_string(config.adMulStayTime),
                          kOfferText);
  // Kept as a member, so that the price shown, the price checked and the price taken are the same.
  _diamondCostValue = Long2(config.mulDiamondCost);
  _diamondCost->SetText(UnitConvertMgr::Instance().GetValue(_diamondCostValue, true));
}

// A multiplier that is already running ends the call before any diamonds are taken, so a second
// click does not pay twice.
void UIIncomeTimesWindow::OnDiamondBtnClick() {
  PlayerMgr& player = PlayerMgr::Instance();
  // The end of the pop-ins takes the blocker down, also when the window is already sliding away.
  if (player.GetMulIncomeRestTime() > 0) return;
  if (!player.IsEnoughCoin(CoinType::diamond, _diamondCostValue)) {
    TipsCtrl::Instance()->ShowTips(kNotEnoughDiamondsText);
    LogUtility::LogError("钻石不够");
    return;
  }
  // Taken only after the balance check, and before StartMultiplier closes the window.
  player.CutDiamond(_diamondCostValue);
  StartMultiplier();
}

void UIIncomeTimesWindow::OnAdBtnClick() {
  const auto start = [this](bool granted) {
    // Without a grant nothing starts and the window stays open, so diamonds remain a choice.
    if (granted) StartMultiplier();
  };
  IAAMgr::Instance().ShowRewardedVideo("DoubleIncome", {this, start});
}

void UIIncomeTimesWindow::StartMultiplier() {
  IncomeTimesCtrl::Instance()->StartMulIncome(kFullLength);
  CloseWindow();
}

void UIIncomeTimesWindow::CloseWindow() {
  UIController::Instance()->CloseWindowByType<UIIncomeTimesWindow>();
}

}  // namespace Pelagon
