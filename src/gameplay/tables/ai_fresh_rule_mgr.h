#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "framework/singleton.h"

namespace Pelagon {

class FieldVisitor;

// Extra draw weights by a fish's level minus the player's, as stored.
struct LevelWeightConfig {
  int id = 0;
  std::string levelWeights;  // "difference:weight,..."

  void Fields(FieldVisitor& field);
};

struct LevelWeightData {
  int lv = 0;  // the difference
  int weight = 0;
};

struct LevelWeightGameConfig {
  explicit LevelWeightGameConfig(const LevelWeightConfig& stored);

  int id;
  std::vector<LevelWeightData> dataArr;
};

// What a wave holds while the player is at one level, as stored.
struct AICountConfig {
  int lv = 0;
  std::string lowLevelAICountArea;   // "min,max" fish that can be eaten
  std::string highLevelAICountArea;  // "min,max" bigger ones
  std::string highLevelArea;         // "first:last,...": bands of levels that each get a fish now and then

  void Fields(FieldVisitor& field);
};

struct AICountGameConfig {
  explicit AICountGameConfig(const AICountConfig& stored);

  int lv;
  Vec2i lowLevelAICountArea;
  Vec2i highLevelAICountArea;
  std::vector<Vec2i> highLevelAreas;
};

// The two tables that waves are drawn from.
class AIFreshRuleMgr : public Singleton<AIFreshRuleMgr> {
 public:
  static constexpr int kNormalWeightId = 1;

  void Init() override;

  const LevelWeightGameConfig* GetLevelWeightConfig(int id) const;
  const AICountGameConfig* GetAICountConfig(int lv) const;

 private:
  std::map<int, LevelWeightGameConfig> _levelWeightDic;
  std::map<int, AICountGameConfig> _aiCountConfigDic;
};

}  // namespace Pelagon
