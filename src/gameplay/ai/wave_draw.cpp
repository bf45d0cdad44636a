/*
 * Picks the levels of a wave by weighted draws, low ones up to the player's level and high ones
 * above it where there are any. Each level weighs 1 plus what the table adds for its distance from
 * the player. High bands count the waves since their last fish, and one overdue band is served
 * before the free draws. Init sizes the weights, so it comes first; a new player level needs both
 * update calls.
 */
#include "gameplay/ai/wave_draw.h"

#include "engine/core/random.h"
#include "gameplay/custom_mathf_tool.h"

namespace Pelagon {
namespace {

// Both ends count: {2, 4} gives 2, 3 or 4.
int DrawCount(Vec2i area) { return Random::Range(area.x, area.y + 1); }

}  // namespace

void WaveDraw::Init(const LevelWeightGameConfig* weights, int maxLevel) {
  _normalLevelWeightConfig = weights;
  _baseLevelWeightArr.assign(maxLevel, 1);
  UpdateLevelWeights(1);
}

void WaveDraw::UpdateAICountConfig(int lv, const AICountGameConfig* config) {
  _playerLv = lv;
  _aiCountConfig = config;
  _aiCountAreaWeightList.assign(config ? config->highLevelAreas.size() : 0, 0);
}

void WaveDraw::UpdateLevelWeights(int playerLv) {
  // Starting again from the base keeps the additions of earlier levels from piling up.
  _levelWeightArr = _baseLevelWeightArr;
  for (int i = 0; i < std::ssize(_levelWeightArr); ++i) _levelWeightArr[i] += GetWeightAdd(playerLv, i + 1);
}

int WaveDraw::GetWeightAdd(int playerLv, int aiLv) const {
  if (!_normalLevelWeightConfig) return 0;
  const auto& pairs = _normalLevelWeightConfig->dataArr;
  // The key is a signed distance: fish 5 against player 3 looks for 2.
  const auto found = std::ranges::find(pairs, aiLv - playerLv, &LevelWeightData::lv);
  return found == pairs.end() ? 0 : found->weight;
}

std::vector<int> WaveDraw::DrawLevels() {
  std::vector<int> levels;
  if (!_aiCountConfig) return levels;
  for (int count = DrawCount(_aiCountConfig->lowLevelAICountArea); count > 0; --count) {
    levels.push_back(CustomMathfTool::GetRandomIndex(_levelWeightArr, 0, _playerLv - 1) + 1);
  }

  int count = DrawCount(_aiCountConfig->highLevelAICountArea);
  // A band that has waited gets its fish even when the draw gave none, unless the table allows none at all.
  if (const auto band = AgeBands(); band && _aiCountConfig->highLevelAICountArea.y > 0) {
    _aiCountAreaWeightList[*band] = 0;
    levels.push_back(CustomMathfTool::GetRandomValue(_aiCountConfig->highLevelAreas[*band]));
    // The band's fish is part of the drawn count. A draw of 0 becomes -1, which the loop below
    // takes as none.
    --count;
  }
  for (; count > 0; --count) levels.push_back(DrawHighLevel());
  std::ranges::sort(levels);
  return levels;
}

// Gives the band that has waited longest, the later of equals, when any has waited at all.
std::optional<std::size_t> WaveDraw::AgeBands() {
  std::optional<std::size_t> longest;
  int longestWait = 1;
  for (std::size_t band = 0; band < _aiCountAreaWeightList.size(); ++band) {
    // Tests the old count, so a fresh band reads 0 in its first wave and can be overdue from the
    // second.
    const int waited = _aiCountAreaWeightList[band]++;
    if (waited < longestWait) continue;
    longestWait = waited;
    longest = band;
  }
  return longest;
}

int WaveDraw::DrawHighLevel() {
  // Index _playerLv is the level above the player. At the top, 10 of 10, it is held to index 9,
  // which is level 10 again.
  const int first = std::min(_playerLv, static_cast<int>(_levelWeightArr.size()) - 1);
  const int lv = CustomMathfTool::GetRandomIndex(_levelWeightArr, first, -1) + 1;
  for (std::size_t band = 0; band < _aiCountAreaWeightList.size(); ++band) {
    const Vec2i area = _aiCountConfig->highLevelAreas[band];
    if (lv >= area.x && lv <= area.y) _aiCountAreaWeightList[band] = 0;
  }
  return lv;
}

}  // namespace Pelagon
