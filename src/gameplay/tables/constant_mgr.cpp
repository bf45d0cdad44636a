/*
 * Loads one record of game settings and hands it out read-only. Init fills the optional through
 * ReadConfigFile, so a bad file leaves it empty and start-up goes on. The trouble surfaces as a
 * ContentError when something calls Config(), and IsLoaded lets a caller ask beforehand.
 */
#include "gameplay/tables/constant_mgr.h"

#include "engine/core/service.h"
#include "framework/asset_paths.h"
#include "gameplay/tables/table.h"

namespace Pelagon {

// The quoted names are the file's JSON keys. Init encodes a default record through this same list
// to learn which keys must be there, so a field added here is at once required in the file.
void ConstantConfig::Fields(FieldVisitor& field) {
  field("aiCreateDis", aiCreateDis);
  field("playerHealth", playerHealth);
  field("playerRebornTimes", playerRebornTimes);
  field("waitCreatePropTime", waitCreatePropTime);
  field("aiCreateCD", aiCreateCD);
  field("aiCountPerLine", aiCountPerLine);
  field("fishTideCD", fishTideCD);
  field("fishTideCreateAICD", fishTideCreateAICD);
  field("fishTideWaveCount", fishTideWaveCount);
  field("cameraDefaultZ", cameraDefaultZ);
  field("endGameTime", endGameTime);
  field("preventHurtTime", preventHurtTime);
  field("fishUpSpeedTime", fishUpSpeedTime);
  field("fishUpSpeedNum", fishUpSpeedNum);
  field("normalPropIdArr", normalPropIdArr);
  field("timePropIdId", timePropIdId);
  field("mechThemeAdsCount", mechThemeAdsCount);
  field("mechThemeSuiPianCount", mechThemeSuiPianCount);
  field("preventHurtTimeAfterReborn", preventHurtTimeAfterReborn);
  field("preventHurtTimeBeforeLevelUpProp", preventHurtTimeBeforeLevelUpProp);
  field("preventHurtTimeAfterLevelUpProp", preventHurtTimeAfterLevelUpProp);
  field("mainPageCharacterLvArr", mainPageCharacterLvArr);
  field("fishTideSpeedRatio", fishTideSpeedRatio);
  field("fishTideEndDelay", fishTideEndDelay);
  field("showPauseGameTime", showPauseGameTime);
  field("showInterAdTime", showInterAdTime);
  field("networkTime", networkTime);
  field("showCommentTimes", showCommentTimes);
  field("showCommentUpgradeTimes", showCommentUpgradeTimes);
  field("EggGuideId", EggGuideId);
  field("moneySkinMaxLv", moneySkinMaxLv);
  field("diamondSkinDiffLv", diamondSkinDiffLv);
  field("unBuySkinDiffLv", unBuySkinDiffLv);
  field("newSkinReward", newSkinReward);
  field("baseSecond", baseSecond);
  field("adMulTimes", adMulTimes);
  field("adMulStayTime", adMulStayTime);
  field("mulDiamondCost", mulDiamondCost);
  field("mainPageInterTime", mainPageInterTime);
  field("perSecondRatio", perSecondRatio);
  field("totalRatio", totalRatio);
  field("uiAnimCurve", uiAnimCurve);
  field("offlineSecondIncome", offlineSecondIncome);
  field("offlineCoe", offlineCoe);
  field("offlineAdMul", offlineAdMul);
  field("offlineMinTime", offlineMinTime);
  field("offlineMaxTime", offlineMaxTime);
  field("trunRewardTimes", trunRewardTimes);
}

void ConstantMgr::Init() {
  std::optional<ConstantConfig>& config = Service<ConstantMgr>()._config;
  // Cleared before reading, so a failed second Init leaves no settings instead of the old ones.
  config.reset();
  ReadConfigFile(Files::constantConfig, [&config](const Value& settings) {
    // A setting that is left out would be 0, and an interval of 0 fires in every frame.
    const Value all = Encode(ConstantConfig{});
    for (const std::string& name : all.Keys()) {
      if (!settings.Find(name)) throw FieldError(name + " is missing");
    }
    // Missing keys were refused above and unknown ones are refused here, so the file's keys must
    // match the list exactly. A decoding error leaves the optional empty.
    config = Decoded<ConstantConfig>(settings, {.rejectUnknown = true});
  });
}

bool ConstantMgr::IsLoaded() { return Service<ConstantMgr>()._config.has_value(); }

// The reference points into the optional, so it must not be kept across another Init.
const ConstantConfig& ConstantMgr::Config() {
  // This reason shows only when no failed read is on record; otherwise ThrowUnusable reports that
  // failure.
  if (!IsLoaded()) ThrowUnusable(Files::constantConfig, "it is not loaded");
  return *Service<ConstantMgr>()._config;
}

}  // namespace Pelagon
