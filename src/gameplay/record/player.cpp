/*
 * Names the members of the saved record for a FieldVisitor and works out the row shape of a tray
 * board. Each Fields method passes its struct's members one by one with a name, so a member that
 * is added to a struct stays unknown to the visitor until it gets a line here. The names repeat
 * the members' spelling, odd ones included, and renaming one changes what the visitor looks for.
 */
#include "gameplay/record/player.h"

#include <algorithm>
#include <cmath>

namespace Pelagon {

std::vector<int> TrayRowLengths(int trayCount) {
  std::vector<int> lengths;
  // No trays would make zero rows, and the division below would divide by zero.
  if (trayCount <= 0) return lengths;
  // The nearest whole number to the square root: 5 trays give 2.24, so 2 rows.
  const int rows = static_cast<int>(std::lround(std::sqrt(trayCount)));
  // Rounds up so that the rows hold all trays: 5 trays in 2 rows need 3 each.
  const int perRow = (trayCount + rows - 1) / rows;
  // The last row takes what is left, so 5 trays become 3 and 2.
  for (int rest = trayCount; rest > 0; rest -= perRow) lengths.push_back(std::min(perRow, rest));
  return lengths;
}

void TraySkin::Fields(FieldVisitor& field) {
  field("type", type);
  field("lv", lv);
}

void PlayerSkinMode::Fields(FieldVisitor& field) {
  field("buyCount", buyCount);
  field("precision", precision);
  field("rewardPercisionLv", rewardPercisionLv);
}

void WaitingSkins::Fields(FieldVisitor& field) {
  field("freeUpgradeBuyLv", freeUpgradeBuyLv);
  field("freeUpgradeLv", freeUpgradeLv);
  field("extraSkinList", extraSkinList);
}

void PlayerSkin::Fields(FieldVisitor& field) {
  field("id", id);
  field("isAdUnlock", isAdUnlock);
}

void Player::Fields(FieldVisitor& field) {
  field("playerName", playerName);
  field("language", language);
  field("country", country);
  field("isVolumePlay", isVolumePlay);
  field("isVolumePlay_Other", isVolumePlay_Other);
  field("isVibrate", isVibrate);
  field("diamond", diamond);
  field("firstLoginTime", firstLoginTime);
  field("loginTime", loginTime);
  field("leaveTime", leaveTime);
  field("currentStage", currentStage);
  field("unlockStageList", unlockStageList);
  field("totalGameCount", totalGameCount);
  field("vibrate", vibrate);
  field("volumePlay", volumePlay);
  field("scoreRankingDatas", scoreRankingDatas);
  field("lastPlayerScore", lastPlayerScore);
  field("lastPlayerScoreIndex", lastPlayerScoreIndex);
  field("nextThemeVedioCount", nextThemeVedioCount);
  field("nextThemeSuiPianCount", nextThemeSuiPianCount);
  // Part of the record so that an announcement that is still unanswered outlasts a restart.
  field("unannouncedStage", unannouncedStage);
  // This and the other lastGame values describe one unfinished game, and PlayerMgr::OnGameEnd
  // resets them together.
  field("lastGameRestTime", lastGameRestTime);
  field("lastGameEnd", lastGameEnd);
  field("lastGameTotalExp", lastGameTotalExp);
  field("lastGameScore", lastGameScore);
  field("lastGameKillCount", lastGameKillCount);
  field("lastGameRestHealth", lastGameRestHealth);
  field("lastGameRebornCount", lastGameRebornCount);
  field("todayUpgradeTimes", todayUpgradeTimes);
  field("showCommentTimes", showCommentTimes);
  field("mulIncomeRestTime", mulIncomeRestTime);
  field("themeMaxSkinLv", themeMaxSkinLv);
  field("themeCurrentSkinLv", themeCurrentSkinLv);
  field("themeTraySkins", themeTraySkins);
  field("themeMoney", themeMoney);
  field("themePlayerSkinDic", themePlayerSkinDic);
  field("themeWaitingSkins", themeWaitingSkins);
  field("completeGuideList", completeGuideList);
  field("totalCombineSkin", totalCombineSkin);
}

}  // namespace Pelagon
