#pragma once

#include "engine/scene/scene_object.h"
#include "gameplay/player/player_game_info.h"
#include "gameplay/props/prop_data.h"
#include "gameplay/tables/character_level_mgr.h"

namespace Pelagon {

class AIModel;
class Camera;
class CapsuleCollider;
class CharacterResourceModel;
class Drawable;
class ExpPropFxModel;
class LevelupFxModel;
class MaxLevelFxModel;
class UIBloodInfoModel;

// The player's fish: it follows the finger, eats what is no bigger, grows, and carries the props' effects.
class PlayerModel : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  void Init();
  // These two restore an unfinished game.
  void InitTotalExp();
  void InitLevel();
  void Reborn();
  void DestroyModel();

  // Takes the level-ups that the experience pays for, and checks for the game's end.
  void UpdateLevel();
  // Without a contact, a combo or a level check.
  void ForceEatOther(Ref<AIModel> ai);

  void CollectProp(Ref<PropDataBase> prop);
  // Fires a held prop once; nothing happens while the fish is dead or the game is over.
  void UseProp(PropType type);
  Ref<PropDataBase> GetProp(PropType type) const;
  int ClearScreenCount() const;

  // For the props.
  void PayloadExpAddProp(Ref<ExpAddPropData> prop);
  void OnExpAddPropExpiry(Ref<PropDataBase> prop);
  void PlayloadLevelUpProp();
  void OnLevelUpPropExpiry(Ref<PropDataBase> prop);
  void PlayloadClearScreenProp();
  void OnClearScreenPropExpiry(Ref<PropDataBase> prop);

  const PlayerGameInfo& Info() const { return _info; }
  const CharacterLevelConfig& LevelConfig() const { return *_levelConfig; }
  // The level that it fights at.
  int CurrentLv() const { return _propLevel > 0 ? _propLevel : _info.lv; }

 protected:
  void OnCreate() override;

 private:
  // Body.
  void CreateResourceModel();
  void DestroyResourceModel();
  void DestroyEffects();
  void PreventHurt(float seconds);
  void SetMarkersAlpha(float alpha);
  void Death();

  // Steering.
  void SetTouchEvents(bool listen);
  void OnTouchBegin(Vec2 pos);
  void OnTouchMovePos(Vec2 pos);
  void OnTouchMoveEnd(Vec2 pos);
  Vec3 TouchWorldPos(Vec2 pos) const;

  // Eating and growing.
  bool InPlay() const;
  void TriggerEnter(Ref<CapsuleCollider> other);
  void OnCollisionAI(Ref<AIModel> ai);
  void EatOther(Ref<AIModel> ai);
  void AddExp(int deathExp);
  void BeAttacked();
  void SetHealth(int health);
  void SetLevel(int lv);
  void OnLevelGained();
  void OnLevelUpFxEnd();

  // Props.
  void CreateExpPropFx();
  void WatchLevelUpProp();
  void ClearAllProp();

  PlayerGameInfo _info;
  const CharacterLevelConfig* _levelConfig = nullptr;
  int _endGameLv = 0;  // 0 or less: no target
  bool _preventHurt = false;

  Ref<Drawable> _circleSprite;
  Ref<CharacterResourceModel> _resourceModel;
  Ref<UIBloodInfoModel> _bloodInfo;
  Ref<LevelupFxModel> _levelUpFx;
  int _aiLayer = 0;
  int _playerLayer = 0;
  int _propLayer = 0;

  Ref<Camera> _mainCamera;
  bool _hasTouchEvent = false;
  Vec3 _startTouchWorldPos{0};
  Vec3 _startPos{0};
  Vec2 _lastTouchPos{0};

  std::vector<Ref<PropDataBase>> _allPropList;
  float _propExpAdd = 0;
  int _propLevel = -1;
  bool _inExp = false;
  bool _inLevelUp = false;
  Ref<ExpPropFxModel> _expPropFx;
  Ref<MaxLevelFxModel> _maxLevelFx;
  UpdateHandle _levelUpPropUpdater;
};

}  // namespace Pelagon
