/*
 * A fish that rides on the crossing movement of its base class, supplying the speed and what
 * happens on arrival. Init must come first, as the movement and the offsets read pointers that it
 * sets.
 */
#pragma once

#include "gameplay/models/crossing_model.h"
#include "gameplay/tables/character_level_mgr.h"

namespace Pelagon {

class CharacterResourceModel;
struct BaseEventArgs;

// One fish of a wave.
class AIModel : public CrossingModel {
 public:
  void Init(int lv, Direction createDir);
  void StartMove() { StartCrossing(MaxOffset().x); }
  // With playFx it was eaten; without, it swam out of view.
  void Death(bool playFx);
  void DestroyModel();

  bool Alive() const { return _alive; }
  const CharacterLevelConfig& LevelConfig() const { return *_levelConfig; }
  Vec3 MinOffset() const;
  Vec3 MaxOffset() const;

 protected:
  void OnCreate() override;
  float Speed() const override;
  void OnCrossed() override { Death(false); }

 private:
  void OnGameEvent(const BaseEventArgs& args);
  void UpdateTideSpeed();
  void UpdateTextColor();

  // Null until Init. DestroyModel leaves it set, unlike _resourceModel.
  const CharacterLevelConfig* _levelConfig = nullptr;
  bool _alive = false;
  int _aiLayer = 0;
  // Held from Init to DestroyModel; the offsets need it.
  Ref<CharacterResourceModel> _resourceModel;
  float _fishTideSpeedUp = 1;
};

}  // namespace Pelagon
