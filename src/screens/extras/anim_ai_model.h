/*
 * Ties a level's row to the crossing: Speed reads the row, and OnCrossed turns the end of the
 * crossing into Death. Init has to run first, because Speed and LevelConfig dereference
 * _levelConfig, which starts out null.
 */
#pragma once

#include "gameplay/models/crossing_model.h"
#include "gameplay/tables/character_level_mgr.h"

namespace Pelagon {

class CharacterResourceModel;

// A fish that crosses the sea for show, outside any game.
class AnimAIModel : public CrossingModel {
 public:
  void Init(int lv, Direction dir);
  void StartMove() { StartCrossing(0); }
  void Death();

  bool Alive() const { return _alive; }
  const CharacterLevelConfig& LevelConfig() const { return *_levelConfig; }

 protected:
  void OnCreate() override;
  float Speed() const override { return _levelConfig->moveSpeed; }
  void OnCrossed() override { Death(); }

 private:
  const CharacterLevelConfig* _levelConfig = nullptr;
  bool _alive = false;
  int _aiLayer = 0;
  Ref<CharacterResourceModel> _resourceModel;
};

}  // namespace Pelagon
