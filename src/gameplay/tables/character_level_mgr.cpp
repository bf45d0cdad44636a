/*
 * Loads the fish levels and combo factors and answers questions about them. The level rows must be
 * in ascending order, because the maximum is read from the last row and the running totals stop at
 * the first row past the level asked for.
 */
#include "gameplay/tables/character_level_mgr.h"

#include "framework/asset_paths.h"
#include "gameplay/custom_mathf_tool.h"
#include "gameplay/tables/table.h"

namespace Pelagon {

void CharacterLevelConfig::Fields(FieldVisitor& field) {
  field("lv", lv);
  field("levelUpExp", levelUpExp);
  field("deathExp", deathExp);
  field("moveSpeed", moveSpeed);
  field("deathScore", deathScore);
  field("cameraOffsetZ", cameraOffsetZ);
  field("playADWeight", playADWeight);
  field("endGameLv", endGameLv);
  field("moneyReward", moneyReward);
  field("diamondReward", diamondReward);
  field("isCanBuy", isCanBuy);
  field("price", price);
  field("attackFxScale", attackFxScale);
  field("attackSelfFxScale", attackSelfFxScale);
  field("propFxScale", propFxScale);
  field("levelUpFxScale", levelUpFxScale);
  field("deathFxScale", deathFxScale);
  field("playerCircleScale", playerCircleScale);
  field("playerCircleOffsetY", playerCircleOffsetY);
}

void ScoreCalConfig::Fields(FieldVisitor& field) {
  field("combo", combo);
  field("ratio", ratio);
}

void CharacterLevelMgr::Init() {
  _levelConfigList.clear();
  ReadConfigFile(Files::characterLevelConfig, [this](const Value& table) {
    _levelConfigList = DecodeRecords<CharacterLevelConfig>(table);
    if (_levelConfigList.empty()) throw FieldError("the table is empty");
  });
  _maxLevel = _levelConfigList.empty() ? 0 : _levelConfigList.back().lv;
  _playAdWeightArr.clear();
  _maxExp = 0;
  for (const CharacterLevelConfig& level : _levelConfigList) {
    // One weight for each row in the same order, since GetRandomStartLv uses the drawn index on
    // the level list.
    _playAdWeightArr.push_back(level.playADWeight);
    _maxExp += std::max(level.levelUpExp, 0);
  }
  _scoreCalConfigList = ReadTable<ScoreCalConfig>(Files::scoreCalConfig);
}

const CharacterLevelConfig* CharacterLevelMgr::GetLevelConfig(int lv) const {
  return FindRecord(_levelConfigList, &CharacterLevelConfig::lv, lv);
}

// At the top level or above, the last row stands in for the next: with a maximum of 30, both 29
// and 30 give row 30.
const CharacterLevelConfig* CharacterLevelMgr::GetNextLevelConfig(int lv) const {
  if (lv < _maxLevel) return GetLevelConfig(lv + 1);
  return _levelConfigList.empty() ? nullptr : &_levelConfigList.back();
}

// The first fitting row wins, so a negative one has to come last. With rows 3, 6 and -1, a combo
// of 4 takes the ratio of row 6 and a combo of 9 that of row -1.
float CharacterLevelMgr::GetScoreRatio(int combo) const {
  for (const ScoreCalConfig& step : _scoreCalConfigList) {
    if (step.combo < 0 || step.combo >= combo) return step.ratio;
  }
  return 1;
}

int CharacterLevelMgr::GetTotalExp(int lv) const {
  int total = 0;
  for (const CharacterLevelConfig& level : _levelConfigList) {
    // Leaves out lv itself: with 10, 20 and 30 for levels 1 to 3, reaching level 3 takes 30.
    if (level.lv >= lv) break;
    total += level.levelUpExp;
  }
  return total;
}

float CharacterLevelMgr::GetTotalCameraOffsetZ(int lv) const {
  float total = 0;
  for (const CharacterLevelConfig& level : _levelConfigList) {
    // Includes lv, since a level's offset applies once it is reached.
    if (level.lv > lv) break;
    total += level.cameraOffsetZ;
  }
  return total;
}

int CharacterLevelMgr::GetEndGameLvByStartLv(int startLv) const {
  const CharacterLevelConfig* level = GetLevelConfig(startLv);
  return level ? level->endGameLv : _maxLevel;
}

int CharacterLevelMgr::GetRandomStartLv() const {
  // at() throws when the list is empty.
  return _levelConfigList.at(CustomMathfTool::GetRandomIndex(_playAdWeightArr, 0, -1)).lv;
}

}  // namespace Pelagon
