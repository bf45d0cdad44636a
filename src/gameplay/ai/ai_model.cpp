/*
 * Gives a fish its level's config, its visible model and its speed, and takes the model away
 * again. Init subscribes to the events that change speed or text colour, and each of them
 * refreshes both. Death, whether by being eaten or by leaving the view, ends in DestroyModel,
 * which unsubscribes and hands the object back to the pool.
 */
#include "gameplay/ai/ai_model.h"

#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "framework/pools/resource_manager.h"
#include "gameplay/ai/ai_ctrl.h"
#include "gameplay/game_ctrl.h"
#include "gameplay/models/character_resource_model.h"
#include "gameplay/models/model_creater.h"
#include "gameplay/player/player_ctrl.h"
#include "gameplay/tables/constant_mgr.h"

namespace Pelagon {
namespace {

using enum EnumEventType;

// Whatever changes a fish's speed, or whether the player can eat it.
constexpr std::array kHeardEvents{Event_Game_FishTideStart, Event_Game_FishTideEnd, Event_Player_LvChange,
                                  Event_Player_LevelUpPropPayload, Event_Player_LevelUpPropExpiry};

}  // namespace

void AIModel::OnCreate() { _aiLayer = LayerIndex(Layers::AI); }

void AIModel::Init(int lv, Direction createDir) {
  _levelConfig = CharacterLevelMgr::Instance().GetLevelConfig(lv);
  // Throwing here, before the model and the listeners exist, leaves nothing to undo.
  if (!_levelConfig) throw std::out_of_range("there is no fish level " + std::to_string(lv));
  _alive = true;
  _createDir = createDir;
  _resourceModel = ModelCreater::Instance().CreateCharacterResourceModel(lv, Object());
  _resourceModel->Init(_aiLayer);
  _resourceModel->UpdateLevel(lv);
  _resourceModel->UpdateDir(createDir == Direction::Left ? 1 : -1);
  UpdateTextColor();
  UpdateTideSpeed();
  for (const EnumEventType event : kHeardEvents)
    EventDispatcher::Instance().AddListener(event, this, &AIModel::OnGameEvent);
}

void AIModel::OnGameEvent(const BaseEventArgs&) {
  // A raise still reaches a fish that left during it.
  if (!_alive) return;
  UpdateTideSpeed();
  UpdateTextColor();
}

void AIModel::UpdateTideSpeed() {
  _fishTideSpeedUp = AICtrl::Instance().InFishTide() ? ConstantMgr::Config().fishTideSpeedRatio : 1;
}

void AIModel::UpdateTextColor() {
  // True for a fish at or below the player's level: a level 3 player gives true for fish 3 and
  // false for fish 4.
  _resourceModel->UpdateTextColor(PlayerCtrl::Instance().Player()->CurrentLv() >= _levelConfig->lv);
}

float AIModel::Speed() const {
  // The factors multiply: 2 with a tide ratio of 1.5 and a speed-up of 1.2 gives 3.6.
  return _levelConfig->moveSpeed * _fishTideSpeedUp * GameCtrl::Instance().FishSpeedUp();
}
Vec3 AIModel::MinOffset() const { return _resourceModel->MinOffset(); }
Vec3 AIModel::MaxOffset() const { return _resourceModel->MaxOffset(); }

void AIModel::Death(bool playFx) {
  if (playFx) {
    // Read while the fish still holds its object, since DestroyModel gives that back.
    const Vec3 position = Object()->Position();
    ModelCreater::Instance().CreateDeathFx(position, *_levelConfig);
    EventDispatcher::Instance().TriggerEvent(EventArgsOne<Vec3>(Event_AI_Death, position));
  }
  DestroyModel();
  AICtrl::Instance().RemoveAI(this);
}

void AIModel::DestroyModel() {
  for (const EnumEventType event : kHeardEvents)
    EventDispatcher::Instance().RemoveListener(event, this, &AIModel::OnGameEvent);
  StopCrossing();
  // The field is emptied before the call, so a second DestroyModel finds no model to destroy.
  if (_resourceModel) std::exchange(_resourceModel, nullptr)->DestroyModel();
  _alive = false;
  ResourceManager::Instance()->ReturnObjectToPool(Object());
}

}  // namespace Pelagon
