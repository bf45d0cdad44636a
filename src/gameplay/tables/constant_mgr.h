#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/curve.h"

namespace Pelagon {

// The settings of the game's rules. Times are seconds.
struct ConstantConfig {
  float aiCreateDis = 0;  // how far beyond the screen's edge fish and props appear
  int playerHealth = 0;
  int playerRebornTimes = 0;
  float waitCreatePropTime = 0;
  float aiCreateCD = 0;    // between waves
  int aiCountPerLine = 0;  // fish released in one step of a wave
  float fishTideCD = 0;
  int fishTideCreateAICD = 0;
  int fishTideWaveCount = 0;
  int cameraDefaultZ = 0;
  int endGameTime = 0;
  int preventHurtTime = 0;
  float fishUpSpeedTime = 0;
  float fishUpSpeedNum = 0;
  std::vector<int> normalPropIdArr;
  int timePropIdId = 0;
  int mechThemeAdsCount = 0;      // reward requests that unlock the machine theme
  int mechThemeSuiPianCount = 0;  // fragments that do so
  int preventHurtTimeAfterReborn = 0;
  int preventHurtTimeBeforeLevelUpProp = 0;
  int preventHurtTimeAfterLevelUpProp = 0;
  std::vector<int> mainPageCharacterLvArr;
  float fishTideSpeedRatio = 0;
  int fishTideEndDelay = 0;
  float showPauseGameTime = 0;  // after the finger lifts
  float showInterAdTime = 0;
  float networkTime = 0;
  int showCommentTimes = 0;         // rate prompts at most
  int showCommentUpgradeTimes = 0;  // the day's level-up that opens one
  int EggGuideId = 0;
  int moneySkinMaxLv = 0;  // these three: see HexSkinMgr::BuyHexSkinMaxLv
  int diamondSkinDiffLv = 0;
  int unBuySkinDiffLv = 0;
  int newSkinReward = 0;
  int baseSecond = 0;  // between idle payouts
  int adMulTimes = 0;  // the income multiplier's factor
  int adMulStayTime = 0;
  std::string mulDiamondCost;  // a Long2 text
  float mainPageInterTime = 0;
  int perSecondRatio = 0;
  int totalRatio = 0;
  Curve uiAnimCurve;
  int offlineSecondIncome = 0;
  float offlineCoe = 0;
  int offlineAdMul = 0;
  int offlineMinTime = 0;
  int offlineMaxTime = 0;
  std::string trunRewardTimes;  // the needle's seven factors, with commas between

  void Fields(FieldVisitor& field);
};

// Holds the settings.
class ConstantMgr {
 public:
  static void Init();
  static bool IsLoaded();
  // Throws ContentError unless they are loaded.
  static const ConstantConfig& Config();

 private:
  std::optional<ConstantConfig> _config;
};

}  // namespace Pelagon
