#pragma once

#include <optional>
#include <vector>

#include "gameplay/tables/ai_fresh_rule_mgr.h"

namespace Pelagon {

// Draws the levels of a wave: some that the player can eat, and some above it.
class WaveDraw {
 public:
  // The weights are those of level 1 until UpdateLevelWeights is called.
  void Init(const LevelWeightGameConfig* weights, int maxLevel);
  // Also restarts the bands' wait for their next fish.
  void UpdateAICountConfig(int lv, const AICountGameConfig* config);
  void UpdateLevelWeights(int playerLv);

  // In rising order. Empty without a count record.
  std::vector<int> DrawLevels();

 private:
  int GetWeightAdd(int playerLv, int aiLv) const;
  std::optional<std::size_t> AgeBands();
  int DrawHighLevel();

  const LevelWeightGameConfig* _normalLevelWeightConfig = nullptr;
  const AICountGameConfig* _aiCountConfig = nullptr;
  // By level - 1.
  std::vector<int> _baseLevelWeightArr;
  std::vector<int> _levelWeightArr;
  // For each band of high levels, the waves since it last had a fish.
  std::vector<int> _aiCountAreaWeightList;
  int _playerLv = 1;
};

}  // namespace Pelagon
