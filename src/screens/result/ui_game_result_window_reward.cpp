/*
 * Works out what a finished game pays, shows it and hands it over. InitWindow takes the reward of
 * the starting level and scales it when the fish has died, while a needle sweeps over zones whose
 * multipliers come from the constants. LateUpdate keeps the amount on the video button in step
 * with the needle. Both buttons end in Gain, which pays once per opening, and when the coins have
 * arrived this window gives way to the one with the statistics.
 */
#include "screens/result/ui_game_result_window_reward.h"

#include <sstream>

#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "framework/text/number_text.h"
#include "framework/text/unit_convert_mgr.h"
#include "gameplay/game_ctrl.h"
#include "gameplay/player/player_ctrl.h"
#include "gameplay/tables/constant_mgr.h"
#include "platform/iaa_mgr.h"
#include "screens/common/reward_flight.h"
#include "screens/game/popups/ui_game_target_window.h"
#include "screens/result/ui_game_result_window.h"
#include "ui/animations/move_animations.h"
#include "ui/language/my_text.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {
namespace {

// The right end of each zone in the needle's local x. They must stay in ascending order, because
// ZoneAt runs a binary search on them, and the last one is also where the sweep turns back.
constexpr std::array<float, 7> kZoneEnds{-300, -180, -60, 60, 180, 300, 400};
constexpr float kSweepTime = 1;
constexpr float kSlideTime = 0.375f;

}  // namespace

// The first end that is not below x names the zone, so an end belongs to the zone on its left: 0
// and 60 both give zone 3, 61 gives zone 4. Beyond 400 the search finds nothing and the result is
// 0.
int UIGameResultWindow_Reward::ZoneAt(float x) {
  const auto end = std::ranges::lower_bound(kZoneEnds, x);
  return end == kZoneEnds.end() ? 0 : static_cast<int>(end - kZoneEnds.begin());
}

// Measures progress from the total experience of the starting level to that of its goal level.
// With totals of 100 and 300, dying at 150 gives 50 / 200 = 0.25. Dying below the start gives 0,
// and a goal no higher than the start gives 1 instead of a division by zero.
float UIGameResultWindow_Reward::DeathShare(int startLv, int totalExp) {
  const CharacterLevelMgr& levels = CharacterLevelMgr::Instance();
  const int start = levels.GetTotalExp(startLv);
  const int span = levels.GetTotalExp(GoalLevel(startLv)) - start;
  return span > 0 ? static_cast<float>(std::max(totalExp - start, 0)) / static_cast<float>(span) : 1;
}

void UIGameResultWindow_Reward::Fields(FieldVisitor& field) {
  field("bgRect", _bgRect);
  field("winGo", _winGo);
  field("loseGo", _loseGo);
  field("moneyText", _moneyText);
  field("diamondText", _diamondText);
  field("vedioBtn", _vedioBtn);
  field("gainBtn", _gainBtn);
  field("diamondText_btn", _diamondText_btn);
  field("diamondIcon", _diamondIcon);
  field("diamondAllText", _diamondAllText);
  field("trunRectTrans", _trunRectTrans);
  field("trunItemTexts", _trunItemTexts);
}

void UIGameResultWindow_Reward::OnCreate() {
  OpenAnimation.Add<MoveUpFromDownAnimation>(_bgRect, Ease::Linear, kSlideTime);
  CloseAnimation.Add<MoveDownAnimaiton>(_bgRect, 1.0f, Ease::Linear, kSlideTime);
  _gainBtn->onClick.Add(this, [this] { Gain(CoinType::diamond, 1); });
  _vedioBtn->onClick.Add(this, &UIGameResultWindow_Reward::OnVedioBtnClick);
  EventDispatcher::Instance().AddListener(EnumEventType::Event_Player_Diamond, this,
                                          &UIGameResultWindow_Reward::ShowBalance);
  _idleSpinAnim = Tweens::MoveLocalX(_trunRectTrans, kZoneEnds.back(), kSweepTime)
                      .Eased(Ease::Linear)
                      .Loops(Tween::kForever, LoopMode::PingPong)
                      .Unscaled();
}

void UIGameResultWindow_Reward::InitWindow(const std::any&) {
  _isTaken = false;
  _idleSpinAnim.Play();
  ShowBalance();
  ReadMultipliers();

  const PlayerGameInfo& fish = PlayerCtrl::Instance().Player()->Info();
  _winGo->SetActive(fish.alive);
  _loseGo->SetActive(!fish.alive);

  const int startLv = GameCtrl::Instance().StartPlayerLv();
  const CharacterLevelConfig* level = CharacterLevelMgr::Instance().GetLevelConfig(startLv);
  // A level without a config row pays nothing, neither money nor diamonds.
  _rewardMoney = level ? Long2(level->moneyReward) : Long2::zero;
  _rewardDiamond = level ? Long2(level->diamondReward) : Long2::zero;
  if (!fish.alive) {
    const float share = DeathShare(startLv, fish.totalExp);
    _rewardMoney *= share;
    _rewardDiamond *= share;
  }
  _moneyText->SetText(UnitConvertMgr::Instance().GetFloatValue(_rewardMoney));
  _diamondText->SetText(UnitConvertMgr::Instance().GetIntValue(_rewardDiamond));
}

void UIGameResultWindow_Reward::ReadMultipliers() {
  _trunTableTimes.clear();
  std::istringstream pieces(ConstantMgr::Config().trunRewardTimes);
  for (const Ref<MyText>& label : _trunItemTexts) {
    // A zone that has no readable value leaves the reward as it is.
    std::string piece;
    // The string is new in each round, so a list shorter than the labels cannot carry its last
    // value over to the next zone.
    std::getline(pieces, piece, ',');
    const std::optional<float> times = ParseNumber<float>(piece);
    _trunTableTimes.push_back(times.value_or(1));
    label->SetText("x" + (times ? piece : "1"));
  }
}

float UIGameResultWindow_Reward::Multiplier(int zone) const {
  return zone < std::ssize(_trunTableTimes) ? _trunTableTimes[zone] : 1;
}

void UIGameResultWindow_Reward::LateUpdate() {
  nowWeightId = NeedleZone();
  nowMoney = _rewardDiamond * Multiplier(nowWeightId);
  _diamondText_btn->SetText(UnitConvertMgr::Instance().GetIntValue(nowMoney));
}

void UIGameResultWindow_Reward::ShowBalance() {
  _diamondAllText->SetText(UnitConvertMgr::Instance().GetFloatValue(PlayerMgr::Instance().Diamond()));
}

void UIGameResultWindow_Reward::OnVedioBtnClick() {
  if (_isTaken) return;
  _idleSpinAnim.Pause();
  // The zone is fixed at the tap, and the callback pays by this value, not by where the needle is
  // when the video ends.
  _weightId = NeedleZone();
  const auto gain = [this](bool granted) {
    if (granted) Gain(CoinType::diamond, Multiplier(_weightId));
  };
  IAAMgr::Instance().ShowRewardedVideo("ResultWindow", {this, gain});
}

void UIGameResultWindow_Reward::Gain(CoinType coinType, float times) {
  // The first call sets the flag and goes on. Without this, a tap on the other button could pay a
  // second time before the window closes.
  if (std::exchange(_isTaken, true)) return;
  const bool isDiamond = coinType == CoinType::diamond;
  const Long2 amount = (isDiamond ? _rewardDiamond : _rewardMoney) * times;
  FlyRewardToPurse(coinType, amount, _diamondText->Object()->Position(),
                   {this, &UIGameResultWindow_Reward::OnCoinsArrived}, _diamondIcon);
}

void UIGameResultWindow_Reward::OnCoinsArrived() {
  const Ref<UIController> ui = UIController::Instance();
  ui->CloseWindowByType<UIGameResultWindow_Reward>();
  ui->OpenWindow<UIGameResultWindow>(UIPrefabPath::UI_GameResultWindow);
  ui->HideBlocker();
}

}  // namespace Pelagon
