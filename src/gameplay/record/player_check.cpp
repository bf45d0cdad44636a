/*
 * Decides whether a player record can be played with the tables that are loaded. CheckPlayable
 * puts the fields through a list of tests, and Require turns the first failure into a FieldError
 * that names the field. Small tests of single values are combined into those for boards, waiting
 * skins and rankings, and InEveryTheme applies one test to the values of a map by theme. Themes,
 * fish levels and skin levels count as valid when their tables know them, so the tables have to be
 * loaded before. The record itself is not changed or repaired.
 */
#include "gameplay/record/player.h"

#include <algorithm>
#include <cmath>

#include "gameplay/tables/character_level_mgr.h"
#include "gameplay/tables/game_stage_mgr.h"
#include "metagame/tables/hex_skin_mgr.h"

namespace Pelagon {
namespace {

// Far beyond what play reaches, and far below where the arithmetic on them overflows.
constexpr int kMaxCount = 1'000'000'000;
constexpr float kMaxMagnitude = 1e18f;
constexpr int kMaxExponent = 10'000;
// Nothing hurts the top level, so only the countdown ends such a game.
constexpr int kMaxCountdown = 3600;

void Require(bool holds, const char* field) {
  if (!holds) throw FieldError(std::string(field) + " can't be played");
}

// Two counts at the limit add up to 2,000,000,000, which still fits a 32-bit int.
bool IsCount(int value) { return value >= 0 && value <= kMaxCount; }
// NaN fails as well, since its comparisons are false.
bool IsMagnitude(float value) { return value >= 0 && value <= kMaxMagnitude; }
bool IsAmount(Long2 amount) { return IsMagnitude(amount.x) && amount.y >= 0 && amount.y <= kMaxExponent; }
// The count itself is out of range: with 199 countries the last one is 198.
bool IsCountry(int country) { return country >= 0 && country < kCountryCount; }
bool IsTheme(int stage) { return GameStageMgr::Instance().GetStageConfig(stage) != nullptr; }
bool IsFishLevel(int lv) { return CharacterLevelMgr::Instance().GetLevelConfig(lv) != nullptr; }
bool IsSkinLevel(int lv) { return HexSkinMgr::Instance().GetHexSkinDict().contains(lv); }

bool IsCell(const TraySkin& cell) {
  // A luck box gets its level only when it is opened.
  if (cell.type == TraySkinType::None || cell.type == TraySkinType::EggLuckBox) return cell.lv == 0;
  // An enum can hold a number that none of its names has, so the type is bounded on both sides
  // before the level is looked up.
  return cell.type > TraySkinType::None && cell.type <= TraySkinType::Skin && IsSkinLevel(cell.lv);
}

bool IsBoard(const TrayRows& rows) {
  if (rows.empty()) return true;  // not laid out yet
  std::vector<int> lengths;
  int trays = 0;
  for (const std::vector<TraySkin>& row : rows) {
    if (!std::ranges::all_of(row, IsCell)) return false;
    // Notes the row's length and adds it to the total in one step.
    trays += lengths.emplace_back(static_cast<int>(row.size()));
  }
  // Any size between the table's least and most will do, so that retuning it spoils no save.
  const auto& skins = HexSkinMgr::Instance().GetHexSkinDict();
  // The rows must have just the shape that their total gives: 3, 3, 1 passes for 7 trays, but 4, 3
  // does not. A single empty row fails too, since no trays give no rows.
  return lengths == TrayRowLengths(trays) &&
         std::ranges::any_of(skins, [trays](const auto& skin) { return skin.second.trayCount <= trays; }) &&
         std::ranges::any_of(skins, [trays](const auto& skin) { return skin.second.trayCount >= trays; });
}

bool ArePurchases(const std::map<int, PlayerSkinMode>& skins) {
  // The buy count is the value held to a range here, because the price grows with it.
  return std::ranges::all_of(skins, [](const auto& skin) { return IsCount(skin.second.buyCount); });
}

bool IsWaiting(const WaitingSkins& waiting) {
  // -1 stands for no skin, so it passes without a look at the table.
  const auto isLevelOrNone = [](int lv) { return lv == -1 || IsSkinLevel(lv); };
  return isLevelOrNone(waiting.freeUpgradeBuyLv) && isLevelOrNone(waiting.freeUpgradeLv) &&
         std::ranges::all_of(waiting.extraSkinList, IsSkinLevel);
}

bool IsRanking(const std::vector<RankingRoleData>& entries) {
  if (entries.empty()) return true;  // the load builds it
  const auto isEntry = [](const RankingRoleData& entry) {
    return IsCountry(entry.country) && IsMagnitude(entry.num);
  };
  // There must be exactly one entry of the player's own: PlayerMgr updates the first it finds, so
  // a second would go stale, and without one a score would have nowhere to go.
  return std::ranges::all_of(entries, isEntry) &&
         std::ranges::count(entries, true, &RankingRoleData::isPlayer) == 1;
}

template <class T, class Test>
bool InEveryTheme(const std::map<int, T>& byTheme, Test test) {
  // Tests the values and not the theme numbers they are kept under. An empty map passes, so a
  // theme without an entry is no error.
  return std::ranges::all_of(byTheme, [test](const auto& entry) { return test(entry.second); });
}

}  // namespace

// A record with several bad fields is reported for the first of them in the order below.
void CheckPlayable(const Player& player) {
  Require(IsCountry(player.country), "country");
  Require(IsAmount(player.diamond), "diamond");
  Require(IsTheme(player.currentStage), "currentStage");
  // An empty list passes.
  Require(std::ranges::all_of(player.unlockStageList, IsTheme), "unlockStageList");
  Require(IsCount(player.totalGameCount), "totalGameCount");
  Require(IsRanking(player.scoreRankingDatas), "scoreRankingDatas");
  Require(IsCount(player.nextThemeVedioCount), "nextThemeVedioCount");
  Require(IsCount(player.nextThemeSuiPianCount), "nextThemeSuiPianCount");
  // A theme can only wait for its announcement once it is unlocked; 0 means that none waits.
  Require(
      player.unannouncedStage == 0 || std::ranges::count(player.unlockStageList, player.unannouncedStage) > 0,
      "unannouncedStage");
  // Has no lower bound, because -1 means that no countdown runs.
  Require(player.lastGameRestTime <= kMaxCountdown, "lastGameRestTime");
  Require(IsCount(player.lastGameTotalExp), "lastGameTotalExp");
  Require(IsCount(player.lastGameScore), "lastGameScore");
  Require(IsCount(player.lastGameKillCount), "lastGameKillCount");
  Require(player.lastGameRestHealth <= kMaxCount, "lastGameRestHealth");
  Require(IsCount(player.lastGameRebornCount), "lastGameRebornCount");
  Require(IsCount(player.todayUpgradeTimes), "todayUpgradeTimes");
  Require(IsCount(player.mulIncomeRestTime), "mulIncomeRestTime");
  Require(InEveryTheme(player.themeMaxSkinLv, IsSkinLevel), "themeMaxSkinLv");
  // The level a game starts at is looked up among the fish levels, unlike the merged level above,
  // which belongs to the skin table.
  Require(InEveryTheme(player.themeCurrentSkinLv, IsFishLevel), "themeCurrentSkinLv");
  Require(InEveryTheme(player.themeTraySkins, IsBoard), "themeTraySkins");
  Require(InEveryTheme(player.themeMoney, IsAmount), "themeMoney");
  Require(InEveryTheme(player.themePlayerSkinDic, ArePurchases), "themePlayerSkinDic");
  Require(InEveryTheme(player.themeWaitingSkins, IsWaiting), "themeWaitingSkins");
}

}  // namespace Pelagon
