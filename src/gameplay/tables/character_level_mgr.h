#pragma once

#include <string>
#include <vector>

#include "framework/singleton.h"

namespace Pelagon {

class FieldVisitor;

// One fish level. The rewards and the price are Long2 texts.
struct CharacterLevelConfig {
  int lv = 0;
  int levelUpExp = 0;  // from this level to the next; with 0 or less, eating checks no level
  int deathExp = 0;    // for eating a fish of this level
  float moveSpeed = 0;
  int deathScore = 0;
  float cameraOffsetZ = 0;  // the pull-back on reaching this level
  int playADWeight = 0;
  int endGameLv = 0;  // the target of a game that starts here; 0 or less for none
  std::string moneyReward;
  std::string diamondReward;
  bool isCanBuy = false;
  std::string price;
  float attackFxScale = 0;
  float attackSelfFxScale = 0;
  float propFxScale = 0;
  float levelUpFxScale = 0;
  float deathFxScale = 0;
  float playerCircleScale = 0;
  float playerCircleOffsetY = 0;

  void Fields(FieldVisitor& field);
};

// The score factor of combos up to `combo`, or of all further ones when that is negative.
struct ScoreCalConfig {
  int combo = 0;
  float ratio = 0;

  void Fields(FieldVisitor& field);
};

// The fish level table and the combo score table.
class CharacterLevelMgr : public Singleton<CharacterLevelMgr> {
 public:
  void Init() override;

  int MaxLevel() const { return _maxLevel; }
  int MaxExp() const { return _maxExp; }
  const CharacterLevelConfig* GetLevelConfig(int lv) const;
  const CharacterLevelConfig* GetNextLevelConfig(int lv) const;
  float GetScoreRatio(int combo) const;
  int GetTotalExp(int lv) const;  // from level 1 to lv
  float GetTotalCameraOffsetZ(int lv) const;
  int GetEndGameLvByStartLv(int startLv) const;
  int GetRandomStartLv() const;

 private:
  std::vector<CharacterLevelConfig> _levelConfigList;
  std::vector<ScoreCalConfig> _scoreCalConfigList;
  int _maxLevel = 0;
  std::vector<int> _playAdWeightArr;
  int _maxExp = 0;
};

}  // namespace Pelagon
