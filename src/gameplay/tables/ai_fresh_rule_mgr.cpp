/*
 * Loads the two tables that waves are drawn from. Rows are read in their stored form, with lists
 * as text, and turned into the game form once at Init, so that lookups parse nothing.
 */
#include "gameplay/tables/ai_fresh_rule_mgr.h"

#include "framework/asset_paths.h"
#include "gameplay/tables/table.h"

namespace Pelagon {

void LevelWeightConfig::Fields(FieldVisitor& field) {
  field("id", id);
  field("levelWeights", levelWeights);
}

void AICountConfig::Fields(FieldVisitor& field) {
  field("lv", lv);
  field("lowLevelAICountArea", lowLevelAICountArea);
  field("highLevelAICountArea", highLevelAICountArea);
  field("highLevelArea", highLevelArea);
}

// The text "1:30,2:5" becomes the entries {1, 30} and {2, 5}, in the order of the text.
LevelWeightGameConfig::LevelWeightGameConfig(const LevelWeightConfig& stored) : id(stored.id) {
  for (const Vec2i& pair : ParseIntPairs(stored.levelWeights, ':', ',')) dataArr.push_back({pair.x, pair.y});
}

AICountGameConfig::AICountGameConfig(const AICountConfig& stored)
    : lv(stored.lv),
      lowLevelAICountArea(ParseIntPair(stored.lowLevelAICountArea)),
      highLevelAICountArea(ParseIntPair(stored.highLevelAICountArea)),
      highLevelAreas(ParseIntPairs(stored.highLevelArea, ':', ',')) {}

void AIFreshRuleMgr::Init() {
  // Keyed by the id of the game form, not of the stored row.
  _levelWeightDic = ReadTableByKey<LevelWeightConfig>(Files::levelWeightConfig, &LevelWeightGameConfig::id);
  _aiCountConfigDic = ReadTableByKey<AICountConfig>(Files::aiCountConfig, &AICountGameConfig::lv);
}

// Points into the map, so the result must not be kept across another Init.
const LevelWeightGameConfig* AIFreshRuleMgr::GetLevelWeightConfig(int id) const {
  return FindRecord(_levelWeightDic, id);
}

const AICountGameConfig* AIFreshRuleMgr::GetAICountConfig(int lv) const {
  return FindRecord(_aiCountConfigDic, lv);
}

}  // namespace Pelagon
