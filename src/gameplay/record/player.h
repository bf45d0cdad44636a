#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "framework/long2.h"
#include "gameplay/record/ranking.h"

namespace Pelagon {

// Countries are the numbers below this, each with a flag.
inline constexpr int kCountryCount = 199;

enum class TraySkinType { None, EggRain, EggLuckBox, EggSupply, Skin };

// One cell of the board. An egg's level is that of the skin inside.
struct TraySkin {
  TraySkinType type = TraySkinType::None;
  int lv = 0;

  void Fields(FieldVisitor& field);
};

// A board, row by row from the top.
using TrayRows = std::vector<std::vector<TraySkin>>;

// The near-square shape of a board of that many trays: 7 gives 3, 3, 1.
std::vector<int> TrayRowLengths(int trayCount);

// What is known of one skin level of a theme.
struct PlayerSkinMode {
  int buyCount = 0;  // drives the price up
  int precision = 0;
  std::vector<int> rewardPercisionLv;

  void Fields(FieldVisitor& field);
};

// Skins that were paid for or granted while the board had no room for them, kept until a tray frees.
struct WaitingSkins {
  int freeUpgradeBuyLv = -1;       // bought, with its free-upgrade offer open or answered
  int freeUpgradeLv = -1;          // the answer; -1 while none waits
  std::vector<int> extraSkinList;  // newest first

  void Fields(FieldVisitor& field);
};

struct PlayerSkin {
  int id = 0;
  bool isAdUnlock = false;

  void Fields(FieldVisitor& field);
};

// Everything that is saved. Only PlayerMgr touches it.
struct Player {
  std::string playerName;
  int language = 3;           // English
  int country = 10;           // Australia
  bool isVolumePlay = false;  // these three are only kept; the settings are `vibrate` and `volumePlay`
  bool isVolumePlay_Other = false;
  bool isVibrate = false;
  Long2 diamond;
  DateTime firstLoginTime;
  DateTime loginTime;
  DateTime leaveTime;
  int currentStage = 0;
  std::vector<int> unlockStageList;
  int totalGameCount = 0;
  bool vibrate = true;
  bool volumePlay = true;
  std::vector<RankingRoleData> scoreRankingDatas;  // highest first
  RankingRoleData lastPlayerScore;
  int lastPlayerScoreIndex = 0;
  int nextThemeVedioCount = 0;
  int nextThemeSuiPianCount = 0;
  int unannouncedStage = 0;  // a theme that a full bar opened, until its popup is answered; 0 for none

  // The unfinished game.
  int lastGameRestTime = -1;  // of the end countdown; -1 when none runs
  bool lastGameEnd = true;
  int lastGameTotalExp = 0;
  int lastGameScore = 0;
  int lastGameKillCount = 0;
  int lastGameRestHealth = 0;
  int lastGameRebornCount = 0;  // revives taken

  int todayUpgradeTimes = 0;
  int showCommentTimes = 0;  // rate prompts dismissed; -1 once one was accepted
  int mulIncomeRestTime = 0;

  // By theme.
  std::map<int, int> themeMaxSkinLv;      // the highest level merged
  std::map<int, int> themeCurrentSkinLv;  // the level that a game starts at
  std::map<int, TrayRows> themeTraySkins;
  std::map<int, Long2> themeMoney;
  std::map<int, std::map<int, PlayerSkinMode>> themePlayerSkinDic;
  std::map<int, WaitingSkins> themeWaitingSkins;

  std::vector<int> completeGuideList;
  int totalCombineSkin = 0;

  void Fields(FieldVisitor& field);
};

// Throws FieldError, naming the field, for a record that can't be played with the loaded tables.
void CheckPlayable(const Player& player);

}  // namespace Pelagon
