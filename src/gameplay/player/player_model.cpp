/*
 * Runs the life of the player's fish: setup or resume, its body and health bar, death, revival and
 * steering. Init settles level and experience before it builds the body, because the body's look
 * and scale come from them. The body can be replaced many times while the fish object stays, and
 * Death either offers a revival or returns that object to the pool and ends the game. Health and
 * experience are written to the player record, from which InitTotalExp restores an unfinished
 * game.
 */
#include "gameplay/player/player_model.h"

#include "engine/core/frame.h"
#include "engine/render/camera.h"
#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "framework/pools/resource_manager.h"
#include "gameplay/camera_ctrl.h"
#include "gameplay/game_ctrl.h"
#include "gameplay/input/input_manager.h"
#include "gameplay/models/character_resource_model.h"
#include "gameplay/models/fx_model.h"
#include "gameplay/models/model_creater.h"
#include "gameplay/models/world_ui_model.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/screen_calls.h"
#include "gameplay/tables/constant_mgr.h"

namespace Pelagon {

void PlayerModel::Fields(FieldVisitor& field) { field("circleSprite", _circleSprite); }

void PlayerModel::OnCreate() {
  _aiLayer = LayerIndex(Layers::AI);
  _playerLayer = LayerIndex(Layers::Player);
  _propLayer = LayerIndex(Layers::Prop);
}

void PlayerModel::Init() {
  const CharacterLevelMgr& levels = CharacterLevelMgr::Instance();
  _preventHurt = false;
  // Must come before SetLevel, because it puts the level back to 1.
  _info.Init();
  SetLevel(GameCtrl::Instance().StartPlayerLv());
  _endGameLv = levels.GetEndGameLvByStartLv(_info.lv);
  _info.totalExp = levels.GetTotalExp(_info.lv);
  InitTotalExp();
  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_Player_TotalExpChange);
  CreateResourceModel();
  _mainCamera = Camera::Main();
  _startTouchWorldPos = _startPos = Vec3(0);
  SetTouchEvents(true);
}

void PlayerModel::InitTotalExp() {
  PlayerMgr& record = PlayerMgr::Instance();
  if (!record.LastGameEnd()) {
    // The saved total is first taken whole as current experience; InitLevel then spends it on
    // levels.
    _info.currentExp = _info.totalExp = record.LastGameTotalExp();
    InitLevel();
    _info.killCount = record.LastGameKillCount();
    _info.score = record.LastGameScore();
    _info.health = record.LastGameRestHealth();
    // The record holds the revivals already used: with 2 configured and 1 used, 1 is left. The
    // clamp covers a configured count lower than the used one.
    _info.rebornTimes = std::max(_info.rebornTimes - record.LastGameRebornCount(), 0);
  }
  record.SetLastGameTotalExp(_info.totalExp);
  record.SetLastGameRestHealth(_info.health);
}

void PlayerModel::InitLevel() {
  // With costs of 10 and then 20, an experience of 35 gains two levels and leaves 5. At the top
  // level the rest is kept unspent.
  while (_info.lv < CharacterLevelMgr::Instance().MaxLevel() &&
         _info.currentExp >= _levelConfig->levelUpExp) {
    _info.currentExp -= _levelConfig->levelUpExp;
    SetLevel(_info.lv + 1);
  }
}

void PlayerModel::SetLevel(int lv) {
  _levelConfig = CharacterLevelMgr::Instance().GetLevelConfig(lv);
  if (!_levelConfig) throw std::out_of_range("there is no fish level " + std::to_string(lv));
  _info.lv = lv;
}

void PlayerModel::SetHealth(int health) {
  _info.health = health;
  PlayerMgr::Instance().SetLastGameRestHealth(health);
  // There may be no bar, as in Reborn, which sets the health first; CreateResourceModel then shows
  // the stored value.
  if (_bloodInfo) _bloodInfo->UpdateSlider(health);
}

void PlayerModel::CreateResourceModel() {
  // A prop can run out while the revive is on offer.
  if (!_info.alive) return;
  DestroyResourceModel();
  ModelCreater& creater = ModelCreater::Instance();
  // CurrentLv gives the lent level while a level prop works, so the body shows the level the fish
  // fights at.
  _resourceModel = creater.CreateCharacterResourceModel(CurrentLv(), Object());
  _resourceModel->Init(_playerLayer, {this, &PlayerModel::TriggerEnter});
  _resourceModel->UpdateLevel(CurrentLv());
  _resourceModel->UpdateDir(1);
  _resourceModel->UpdateTextColor(true);
  // The bar follows a point of the new body, so the body has to exist first.
  _bloodInfo = creater.CreateBloodInfo(_resourceModel->BloodSliderPos());
  _bloodInfo->UpdateSlider(_info.health);

  const Ref<SceneObject> circle = _circleSprite->Object();
  circle->SetActive(true);
  circle->SetLocalPosition({0, _levelConfig->playerCircleOffsetY, 0});
  circle->SetLocalScale(_levelConfig->playerCircleScale);
  _circleSprite->SetSortingOrder(_info.lv - 1);
  SetMarkersAlpha(1);
}

void PlayerModel::DestroyResourceModel() {
  // The bar goes before the body, since it follows a point on it. Both members are emptied first,
  // so a repeated call does nothing to them.
  if (_bloodInfo) std::exchange(_bloodInfo, nullptr)->DestroyModel();
  if (_resourceModel) std::exchange(_resourceModel, nullptr)->DestroyModel();
  _circleSprite->Object()->SetActive(false);
}

void PlayerModel::DestroyEffects() {
  FxModel::DestroyAllUnder(Object());
  // These effects were just destroyed, so the references to them must not be used again.
  _levelUpFx = nullptr;
  _expPropFx = nullptr;
  _maxLevelFx = nullptr;
}

void PlayerModel::PreventHurt(float seconds) {
  // Without a body there is nothing to fade, and no protection is given.
  if (!_resourceModel) return;
  _preventHurt = true;
  // The end of the fade lifts the protection and makes the markers fully visible again.
  const auto end = [this] {
    _preventHurt = false;
    SetMarkersAlpha(1);
  };
  _resourceModel->PlayFadeAnim(seconds, {this, &PlayerModel::SetMarkersAlpha}, {this, end});
}

void PlayerModel::SetMarkersAlpha(float alpha) {
  _bloodInfo->SetAlpha(alpha);
  _circleSprite->SetAlpha(alpha);
}

void PlayerModel::Death() {
  _info.alive = false;
  GameCtrl::Instance().DestroyPauseGameTimer();
  DestroyResourceModel();
  DestroyEffects();
  SetTouchEvents(false);
  // With a revival left, the fish object and its held props are kept for Reborn.
  if (_info.rebornTimes > 0) return OpenResurgenceWindow();
  DestroyModel();
  GameCtrl::Instance().EndGame();
}

void PlayerModel::Reborn() {
  --_info.rebornTimes;
  PlayerMgr& record = PlayerMgr::Instance();
  // Rises as the count left falls, so a resumed game arrives at the same number.
  record.SetLastGameRebornCount(record.LastGameRebornCount() + 1);
  // Must come before CreateResourceModel, which builds nothing for a dead fish.
  _info.alive = true;
  SetHealth(ConstantMgr::Config().playerHealth);
  CreateResourceModel();
  PreventHurt(static_cast<float>(ConstantMgr::Config().preventHurtTimeAfterReborn));
  // Death destroyed the effects, but the experience prop may still be running.
  if (_inExp) CreateExpPropFx();
  SetTouchEvents(true);
}

void PlayerModel::DestroyModel() {
  SetTouchEvents(false);
  // Comes before the body is destroyed, because the end of a level prop builds a new body for a
  // living fish.
  ClearAllProp();
  DestroyResourceModel();
  DestroyEffects();
  ResourceManager::Instance()->ReturnObjectToPool(Object());
}

void PlayerModel::SetTouchEvents(bool listen) {
  // Repeated calls with the same value change nothing, so Death followed by DestroyModel removes
  // the handlers once.
  if (std::exchange(_hasTouchEvent, listen) == listen) return;
  const auto set = [this, listen](PlayerInputHandler& event, void (PlayerModel::*handler)(Vec2)) {
    listen ? event.AddListener({this, handler}) : event.RemoveLisener({this, handler});
  };
  InputManager& input = *InputManager::Instance();
  set(input.OnPlayerTouchBegin(), &PlayerModel::OnTouchBegin);
  set(input.OnPlayerTouchMovePos(), &PlayerModel::OnTouchMovePos);
  set(input.OnPlayerTouchEnd(), &PlayerModel::OnTouchMoveEnd);
}

void PlayerModel::OnTouchBegin(Vec2 pos) {
  _startTouchWorldPos = TouchWorldPos(pos);
  _startPos = Object()->Position();
  _lastTouchPos = pos;
  GameCtrl::Instance().DestroyPauseGameTimer();
}

void PlayerModel::OnTouchMovePos(Vec2 pos) {
  // A finger that was down when the world froze must not go on moving the fish.
  if (GameCtrl::Instance().IsPause() || Time::Scale() == 0) return;
  // The fish moves by the finger's offset and does not jump to it: a fish at x 1 with a finger
  // dragged from 2 to 5 goes to 4, before clamping.
  Object()->SetPosition(
      CameraCtrl::Instance().ClampPosition(_startPos + TouchWorldPos(pos) - _startTouchWorldPos));
  _resourceModel->UpdateDir(pos.x - _lastTouchPos.x);
  _lastTouchPos = pos;
}

void PlayerModel::OnTouchMoveEnd(Vec2) { GameCtrl::Instance().StartPauseGameTimer(); }

Vec3 PlayerModel::TouchWorldPos(Vec2 pos) const {
  const float planeZ = Object()->Position().z;
  // The depth passed is the distance from camera to fish along z: 10 for a fish at 0 and a camera
  // at -10.
  return {Vec2(_mainCamera->ScreenToWorld({pos, planeZ - _mainCamera->Object()->Position().z})), planeZ};
}

}  // namespace Pelagon
