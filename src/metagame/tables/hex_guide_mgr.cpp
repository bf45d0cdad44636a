/*
 * Loads the guides and their steps into two lists and finds entries by id. A guide names its steps
 * as text, which GetStepsInGuide turns into pointers into the step list.
 */
#include "metagame/tables/hex_guide_mgr.h"

#include "framework/asset_paths.h"
#include "gameplay/tables/table.h"

namespace Pelagon {

// Each string is a key in the table and has to match it; the value goes to the member beside it.
void HexGuideConfig::Fields(FieldVisitor& field) {
  field("id", id);
  field("conditionType", conditionType);
  field("conditionValue", conditionValue);
  field("stepIds", stepIds);
  field("nextGuideId", nextGuideId);
  field("needComplete", needComplete);
}

void HexGuideStepConfig::Fields(FieldVisitor& field) {
  field("id", id);
  field("conditionType", conditionType);
  field("conditionValue", conditionValue);
  field("startCallback", startCallback);
  field("endCallback", endCallback);
  field("completeDelay", completeDelay);
  field("showMask", showMask);
  field("setLayer", setLayer);
  field("showTips", showTips);
  field("tipsId", tipsId);
  field("tipsTriangleOffset", tipsTriangleOffset);
  field("tipsFrameXOffset", tipsFrameXOffset);
  field("tipsFrameYOffset", tipsFrameYOffset);
  field("tipsDir", tipsDir);
  field("fingerDir", fingerDir);
  field("fingerAniType", fingerAniType);
}

void HexGuideMgr::Init() {
  // Filling the lists again ends the life of pointers that the getters gave out before.
  _guideList = ReadTable<HexGuideConfig>(Files::hexGuideConfig);
  _guideStepList = ReadTable<HexGuideStepConfig>(Files::hexGuideStepConfig);
}

const HexGuideConfig* HexGuideMgr::GetHexGuideConfig(int id) const {
  return FindRecord(_guideList, &HexGuideConfig::id, id);
}

const HexGuideStepConfig* HexGuideMgr::GetHexGuideStepConfig(int id) const {
  return FindRecord(_guideStepList, &HexGuideStepConfig::id, id);
}

std::vector<const HexGuideStepConfig*> HexGuideMgr::GetStepsInGuide(int guideId) const {
  std::vector<const HexGuideStepConfig*> steps;
  const HexGuideConfig* guide = GetHexGuideConfig(guideId);
  if (!guide) return steps;
  // Step ids "3,7,4" without a row 7 give step 3, null and step 4, so places still match the
  // guide's and a caller has to test each entry. An unknown guide has already returned an empty
  // list.
  for (const int id : ParseInts(guide->stepIds)) steps.push_back(GetHexGuideStepConfig(id));
  return steps;
}

}  // namespace Pelagon
