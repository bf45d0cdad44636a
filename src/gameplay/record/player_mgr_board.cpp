/*
 * Reads and changes the board of the current theme and works out the income that it earns. A tray
 * change made through PlaceTraySkin adds up the whole board again into the income per second,
 * which payouts and offline income then scale. SetTraySkins and writes through TraySkins() skip
 * that step. The multiplier is kept apart from the sum, so starting or ending it needs no new sum.
 */
#include "gameplay/record/player_mgr.h"

#include <algorithm>
#include <limits>

#include "framework/event_dispatcher.h"
#include "gameplay/tables/character_level_mgr.h"
#include "gameplay/tables/constant_mgr.h"
#include "gameplay/tables/table.h"
#include "metagame/game_guide_ctrl.h"
#include "metagame/tables/hex_skin_mgr.h"
#include "platform/bridge/platform_factory.h"

namespace Pelagon {

// try_emplace adds level 1 only for a theme without an entry, so a stored level stays as it is.
int PlayerMgr::MaxSkinLv() { return Edit().themeMaxSkinLv.try_emplace(CurrentStage(), 1).first->second; }

int PlayerMgr::CurrentSkinLv() {
  return Edit().themeCurrentSkinLv.try_emplace(CurrentStage(), 1).first->second;
}

const PlayerSkinMode* PlayerMgr::GetPlayerSkin(int lv) { return FindRecord(PlayerSkinDic(), lv); }

// Goes row by row and takes the first empty cell. With row 0 full and row 1 holding a skin and
// then an empty cell, the result is {1, 1}.
Vec2i PlayerMgr::GetFreeTray() {
  const TrayRows& rows = TraySkins();
  for (int row = 0; row < std::ssize(rows); ++row) {
    const auto cell = std::ranges::find(rows[row], TraySkinType::None, &TraySkin::type);
    if (cell != rows[row].end()) return {row, cell - rows[row].begin()};
  }
  return {-1, -1};
}

bool PlayerMgr::IsMoreThanTwoSkinModel() {
  int count = 0;
  for (const std::vector<TraySkin>& row : TraySkins()) {
    for (const TraySkin& cell : row) {
      if (cell.type == TraySkinType::Skin && cell.lv == 1 && ++count == 2) return true;
    }
  }
  return false;
}

void PlayerMgr::ChangeTraySkin(TraySkinType type, int lv, int x, int y) {
  if (PlaceTraySkin(type, lv, x, y)) Raise(EnumEventType::Event_TraySkin_Update);
}

// The bounds test also turns down the {-1, -1} that GetFreeTray gives for a full board; nothing is
// changed or raised then.
bool PlayerMgr::PlaceTraySkin(TraySkinType type, int lv, int x, int y) {
  TrayRows& rows = TraySkins();
  if (x < 0 || x >= std::ssize(rows) || y < 0 || y >= std::ssize(rows[x])) return false;
  rows[x][y] = {type, lv};
  SetIncomePerSecond();
  return true;
}

void PlayerMgr::BuySkinCount(int skinLv, int count) {
  PlayerSkinDic()[skinLv].buyCount += count;
  if (IsMoreThanTwoSkinModel()) GameGuideCtrl::Instance()->OverGuide(GuideType::MainPageBuy);
}

// Raises the maximum before any event, so that handlers read the new level. With a maximum of 5,
// level 5 returns 0, while 7 becomes the maximum and gets a skin entry, but 6 gets none here. An
// entry that exists keeps its buy count.
int PlayerMgr::UpgradeMaxHexSkinLv(int lv) {
  if (lv <= MaxSkinLv()) return 0;
  SetMaxSkinLv(lv);
  Raise(EnumEventType::Event_Skin_Upgrade);
  PlayerSkinDic().try_emplace(lv);
  PlatformFactory::Instance().TAEventPropertie("wz_newmaxlv",
                                               PlatformFactory::Properties{{"maxlv", std::to_string(lv)}});
  Raise(EnumEventType::Event_Player_SkinLv);
  Raise(EnumEventType::Event_Player_SkinLvUp);
  return 1;
}

void PlayerMgr::BuySkinLv() {
  // The button checks this too, but a second tap during the level-up effect asks for the level after.
  const CharacterLevelConfig* next = CharacterLevelMgr::Instance().GetLevelConfig(CurrentSkinLv() + 1);
  // There is no next level after the last one.
  if (!next || !next->isCanBuy) return;
  const Long2 price(next->price);
  if (!IsEnoughCoin(CoinType::diamond, price)) return;
  ChangeCurrentSkin(next->lv);
  CutDiamond(price);
}

void PlayerMgr::ChangeCurrentSkin(int lv) {
  SetCurrentSkinLv(lv);
  Raise(EnumEventType::Event_Player_CurrentSkinLv);
}

// Starts from zero each time, so repeated calls don't add up. A cell counts by its level alone,
// whatever its type, so an emptied cell must carry level 0.
void PlayerMgr::SetIncomePerSecond() {
  _incomePerSecond = Long2::zero;
  for (const std::vector<TraySkin>& row : TraySkins()) {
    for (const TraySkin& cell : row) {
      if (cell.lv > 0) _incomePerSecond += HexSkinMgr::Instance().GetHexSkinIncome(cell.lv);
    }
  }
  Raise(EnumEventType::Event_Player_Income);
}

Long2 PlayerMgr::GetSingleSkinModelIncome(int skinLv) const {
  const ConstantConfig& config = ConstantMgr::Config();
  return HexSkinMgr::Instance().GetHexSkinIncome(skinLv) * _incomeTimes * config.perSecondRatio *
         config.totalRatio * config.baseSecond;
}

Long2 PlayerMgr::GetTotalIncome() const {
  const ConstantConfig& config = ConstantMgr::Config();
  return _incomePerSecond * config.totalRatio * config.baseSecond;
}

// With a payout of 30 and a multiplier of 2, the purse gets 60.
void PlayerMgr::AddTotalIncome() { AddMoney(GetTotalIncome() * _incomeTimes); }

// Only a negative time means the full length; 0 is taken as it is. The record keeps the rest time
// but not the multiplier, which is a plain member that starts at 1.
void PlayerMgr::StartMulIncome(int restTime) {
  const ConstantConfig& config = ConstantMgr::Config();
  Edit().mulIncomeRestTime = restTime < 0 ? config.adMulStayTime : restTime;
  _incomeTimes = static_cast<float>(config.adMulTimes);
  Raise(EnumEventType::Event_Player_Income);
  Raise(EnumEventType::Event_MulIncome_Start);
}

void PlayerMgr::CutMulIncomeRestTime(int second) {
  Edit().mulIncomeRestTime -= second;
  // Raised before the time is brought back to 0: with 5 left and 8 cut, the record holds -3 at
  // this point.
  Raise(EnumEventType::Event_MulIncome_Update);
  if (GetMulIncomeRestTime() > 0) return;
  Edit().mulIncomeRestTime = 0;
  _incomeTimes = 1;
  Raise(EnumEventType::Event_Player_Income);
  Raise(EnumEventType::Event_MulIncome_End);
}

// The result is negative when the leave time is later than the login time, as after a RecordPlayer
// with no UpdateLoginTime since. The clamp runs on the double, so that the cast can't overflow.
int PlayerMgr::GetOfflineTime() const {
  const double away = Record().loginTime.SecondsSince(Record().leaveTime);
  return static_cast<int>(
      std::clamp<double>(away, std::numeric_limits<int>::min(), ConstantMgr::Config().offlineMaxTime));
}

bool PlayerMgr::ShouldShowOffline() const { return GetOfflineTime() >= ConstantMgr::Config().offlineMinTime; }

Long2 PlayerMgr::GetOfflineIncome() const {
  if (!ShouldShowOffline()) return Long2::zero;
  return _incomePerSecond * GetOfflineTime() * ConstantMgr::Config().offlineCoe;
}

}  // namespace Pelagon
