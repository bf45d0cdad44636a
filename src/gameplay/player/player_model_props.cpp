/*
 * Keeps the props that the fish holds and applies their effects. CollectProp stores or refreshes a
 * prop, and the Payload and Expiry methods switch its effect on and off. Each expiry takes the
 * prop off the list before it raises the removal event, so a listener that asks GetProp no longer
 * finds it. The experience bonus and the lent level are plain members, which AddExp and CurrentLv
 * read.
 */
#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "framework/update_manager.h"
#include "gameplay/ai/ai_ctrl.h"
#include "gameplay/models/fx_model.h"
#include "gameplay/models/model_creater.h"
#include "gameplay/player/player_model.h"
#include "gameplay/tables/constant_mgr.h"
#include "platform/audio_ctrl.h"

namespace Pelagon {
namespace {

using enum EnumEventType;

void Raise(EnumEventType event, Ref<PropDataBase> prop) {
  EventDispatcher::Instance().TriggerEvent(EventArgsOne<Ref<PropDataBase>>(event, prop));
}

}  // namespace

void PlayerModel::CollectProp(Ref<PropDataBase> prop) {
  const PropType type = prop->Type();
  // A second prop of a held type only resets the held one, so the list has at most one of each
  // type and GetProp's first match is the only one.
  if (const Ref<PropDataBase> held = GetProp(type)) {
    held->Reset(*prop);
    prop->ForceExpiry();
    Raise(Event_Player_PropReset, held);
  } else {
    prop->Collect(this);
    // Time props are never listed, so each one collected takes this branch again.
    if (type != PropType::TimeAdd) _allPropList.push_back(prop);
    Raise(Event_Player_CollectProp, prop);
  }
  if (type == PropType::ClearScreen) Raise(Event_Player_ClearScreenPropChange);
  // Needs the prop to be on the list already, because the watch looks it up there.
  if (type == PropType::LevelUp) WatchLevelUpProp();
}

void PlayerModel::UseProp(PropType type) {
  const Ref<PropDataBase> prop = GetProp(type);
  if (prop && InPlay()) prop->Payload(PropDataBase::kConfiguredStay);
}

Ref<PropDataBase> PlayerModel::GetProp(PropType type) const {
  const auto found =
      std::ranges::find_if(_allPropList, [type](const auto& prop) { return prop->Type() == type; });
  return found == _allPropList.end() ? nullptr : *found;
}

int PlayerModel::ClearScreenCount() const {
  const Ref<PropDataBase> prop = GetProp(PropType::ClearScreen);
  return prop ? prop->UseTimes() : 0;
}

// Works on a copy of the last reference, since the expiry erases the list's own element.
void PlayerModel::ClearAllProp() {
  // Each takes itself off the list, and its effect off the fish.
  while (!_allPropList.empty()) Ref(_allPropList.back())->ForceExpiry();
}

void PlayerModel::PayloadExpAddProp(Ref<ExpAddPropData> prop) {
  _inExp = true;
  // A share added to 1 in AddExp: 0.5 means half as much again.
  _propExpAdd = prop->ExpAdd();
  CreateExpPropFx();
}

void PlayerModel::CreateExpPropFx() {
  // A running effect is kept. After a death the reference is empty, so Reborn gets a new one.
  if (_expPropFx) return;
  _expPropFx = ModelCreater::Instance().CreateModel<ExpPropFxModel>(FxPrefabPath::fx_propEffect, Object());
  _expPropFx->Object()->SetLocalScale(_levelConfig->propFxScale);
  _expPropFx->Init(_info.lv + 1);
}

void PlayerModel::OnExpAddPropExpiry(Ref<PropDataBase> prop) {
  std::erase(_allPropList, prop);
  _propExpAdd = 0;
  _inExp = false;
  if (_expPropFx) std::exchange(_expPropFx, nullptr)->DestroyModel();
  Raise(Event_Player_RemoveProp, prop);
}

void PlayerModel::PlayloadLevelUpProp() {
  // Only the fighting level is lent; the fish's own level and experience stay as they are.
  _propLevel = CharacterLevelMgr::Instance().MaxLevel();
  AudioCtrl::Instance().PlayMultipleSound(GameAudio::playerLevelUp);
  _inLevelUp = true;
  if (!_maxLevelFx) {
    _maxLevelFx = ModelCreater::Instance().CreateModel<MaxLevelFxModel>(FxPrefabPath::fx_maxLevel, Object());
    // The effect is given the callback that rebuilds the body, which then takes the lent level.
    _maxLevelFx->Init(_info.lv + 1, {this, &PlayerModel::CreateResourceModel});
  }
  Raise(Event_Player_LevelUpPropPayload);
}

// The fish starts to blink shortly before the lent level is taken back.
void PlayerModel::WatchLevelUpProp() {
  const Ref<PropDataBase> prop = GetProp(PropType::LevelUp);
  const auto warning = static_cast<float>(ConstantMgr::Config().preventHurtTimeBeforeLevelUpProp);
  // A refreshed prop starts a new watch, and the old one must not fire as well.
  _levelUpPropUpdater.Destroy();
  // With a warning of 3, the watch ends once 3 or less of the prop's time is left, and then
  // protects and fades the fish for 3 seconds.
  _levelUpPropUpdater = Extension::AddUpdateListener(
      this, UpdaterType::Update, [prop, warning] { return prop->RestTime() <= warning; }, nullptr,
      [this, warning] { PreventHurt(warning); });
}

void PlayerModel::OnLevelUpPropExpiry(Ref<PropDataBase> prop) {
  _levelUpPropUpdater.Destroy();
  // Comes before the rebuild, so that CurrentLv falls back to the fish's own level and the new
  // body shows it.
  _propLevel = -1;
  CreateResourceModel();
  std::erase(_allPropList, prop);
  _inLevelUp = false;
  if (_maxLevelFx) std::exchange(_maxLevelFx, nullptr)->DestroyModel();
  // Needs the new body for its fade. For a dead fish none was built, and this does nothing.
  PreventHurt(static_cast<float>(ConstantMgr::Config().preventHurtTimeAfterLevelUpProp));
  Raise(Event_Player_RemoveProp, prop);
  Raise(Event_Player_LevelUpPropExpiry);
}

void PlayerModel::PlayloadClearScreenProp() {
  AICtrl::Instance().ClearScreen();
  Raise(Event_Player_ClearScreenPropChange);
}

void PlayerModel::OnClearScreenPropExpiry(Ref<PropDataBase> prop) {
  std::erase(_allPropList, prop);
  Raise(Event_Player_RemoveProp, prop);
}

}  // namespace Pelagon
