/*
 * Handles what the fish's body touches: smaller or equal fish are eaten, bigger ones cost health,
 * and props are collected. TriggerEnter sorts contacts by layer, and OnCollisionAI compares
 * levels. Eating feeds experience, combo, score and kills in that order and then checks for
 * level-ups, which can start the level-up effect or end the game. A hurt fish either dies or is
 * protected for a while, and level-ups protect it too until their effect ends.
 */
#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "gameplay/ai/ai_ctrl.h"
#include "gameplay/ai/ai_model.h"
#include "gameplay/camera_ctrl.h"
#include "gameplay/game_ctrl.h"
#include "gameplay/models/character_resource_model.h"
#include "gameplay/models/fx_model.h"
#include "gameplay/models/model_creater.h"
#include "gameplay/player/player_model.h"
#include "gameplay/props/prop_model.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/screen_calls.h"
#include "gameplay/tables/constant_mgr.h"
#include "platform/audio_ctrl.h"
#include "platform/vibration_ctrl.h"

namespace Pelagon {
namespace {

constexpr int kEatVibration = 100;  // milliseconds
constexpr int kHurtVibration = 250;
constexpr int kFullAmplitude = 255;

void Vibrate(int milliseconds) {
  if (PlayerMgr::Instance().IsVibrate())
    VibrationCtrl::Instance()->TriggerVibrate(milliseconds, kFullAmplitude);
}

}  // namespace

// Both tests are needed: a fish waiting for its revival is dead although the game need not be
// over.
bool PlayerModel::InPlay() const { return _info.alive && GameCtrl::Instance().InGaming(); }

void PlayerModel::TriggerEnter(Ref<CapsuleCollider> other) {
  if (!InPlay()) return;
  const Ref<SceneObject> object = other->Object();
  if (object->Layer() == _aiLayer) {
    OnCollisionAI(object->GetComponentInParents<AIModel>());
  } else if (object->Layer() == _propLayer) {
    object->GetComponentInParents<PropModel>()->Collect(this);
  }
}

void PlayerModel::OnCollisionAI(Ref<AIModel> ai) {
  // A fish that is already dead can be neither eaten again nor do harm.
  if (!ai->Alive()) return;
  const CharacterLevelConfig& prey = ai->LevelConfig();
  // Equal levels count as food: at level 3 the fish eats a 3 and is hurt by a 4.
  if (CurrentLv() < prey.lv) return BeAttacked();

  ModelCreater& creater = ModelCreater::Instance();
  const Vec3 place = ai->Object()->Position();
  // The place is copied into the callback, so the death effect does not depend on where the eaten
  // fish's object is by then.
  creater.CreateAttackFx(place, _levelConfig->attackFxScale,
                         {this, [place, &prey] { ModelCreater::Instance().CreateDeathFx(place, prey); }});
  const auto flash = creater.CreateModel<SpineFxBase>(FxPrefabPath::fx_killOther, Object());
  flash->Object()->SetLocalScale(
      CharacterLevelMgr::Instance().GetLevelConfig(CurrentLv())->attackSelfFxScale);
  flash->Init();
  EatOther(ai);
  ai->Death(true);
}

void PlayerModel::AddExp(int deathExp) {
  // Rounded up: a bonus of 0.5 on a deathExp of 5 gives 8. Without a prop the bonus is 0 and the
  // factor is 1.
  const int gain = static_cast<int>(std::ceil((_propExpAdd + 1) * static_cast<float>(deathExp)));
  _info.currentExp += gain;
  _info.totalExp += gain;
  PlayerMgr::Instance().SetLastGameTotalExp(_info.totalExp);
  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_Player_TotalExpChange);
}

void PlayerModel::EatOther(Ref<AIModel> ai) {
  AddExp(ai->LevelConfig().deathExp);
  // The combo grows before the score is added, so this catch already counts in the score ratio.
  _info.AddCombo();
  _info.AddScore(ai->LevelConfig().deathScore);
  _info.AddKillCount(1);
  if (_levelConfig->levelUpExp > 0) UpdateLevel();
  Vibrate(kEatVibration);
  AudioCtrl::Instance().PlayMultipleSound(GameAudio::playerEatFish);
}

void PlayerModel::ForceEatOther(Ref<AIModel> ai) {
  AddExp(ai->LevelConfig().deathExp);
  // Uses the ratio of the present combo, which this call leaves as it is.
  _info.AddScore(ai->LevelConfig().deathScore);
  _info.AddKillCount(1);
  ai->Death(true);
}

void PlayerModel::BeAttacked() {
  // A protected fish loses neither health nor combo.
  if (_preventHurt) return;
  SetHealth(_info.health - 1);
  _info.ClearCombo();
  _info.health <= 0 ? Death() : PreventHurt(static_cast<float>(ConstantMgr::Config().preventHurtTime));
  AudioCtrl::Instance().PlayMultipleSound(GameAudio::playerHurt);
  Vibrate(kHurtVibration);
  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_Player_Hurt);
}

void PlayerModel::UpdateLevel() {
  // At the top level nothing more can be gained, so the check goes straight to ending the game, in
  // a way that depends on whether there is a target level.
  if (_info.lv >= CharacterLevelMgr::Instance().MaxLevel()) {
    return _endGameLv > 0 ? GameCtrl::Instance().EndGame() : GameCtrl::Instance().StartEndGame(false);
  }
  const bool gains = _info.currentExp >= _levelConfig->levelUpExp;
  // The method calls itself until the experience no longer pays. With costs of 10 and 20, 35 at
  // level 1 becomes 25 at level 2 and then 5 at level 3.
  if (gains) {
    _info.currentExp -= _levelConfig->levelUpExp;
    SetLevel(_info.lv + 1);
    // Each level passed adds its own step, as a resumed game sums them.
    const float pullBack = _levelConfig->cameraOffsetZ;
    UpdateLevel();
    CameraCtrl::Instance().StartMoveAnim(pullBack);
    EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_Player_LvChange);
  }
  // Also reached when no level was gained, so the other fish are told the present level after such
  // a check too.
  AICtrl::Instance().OnPlayerLevelUp(_info.lv);
  if (gains) OnLevelGained();
}

void PlayerModel::OnLevelGained() {
  AudioCtrl::Instance().PlayMultipleSound(GameAudio::playerLevelUp);
  // Stays on until OnLevelUpFxEnd clears it.
  _preventHurt = true;
  _levelUpFx = ModelCreater::Instance().CreateModel<LevelupFxModel>(FxPrefabPath::fx_levelUp, Object());
  _levelUpFx->Object()->SetLocalScale(_levelConfig->levelUpFxScale);
  _levelUpFx->Init(_info.lv, {this, &PlayerModel::CreateResourceModel}, {this, &PlayerModel::OnLevelUpFxEnd});

  PlayerMgr& record = PlayerMgr::Instance();
  record.SetTodayUpgradeTimes(record.TodayUpgradeTimes() + 1);
  // UpdateLevel may already have ended the game, and then no comment window is opened.
  if (!GameCtrl::Instance().InGaming() || !record.ShouldShowComment()) return;
  OpenCommentWindow();
  GameCtrl::Instance().SetIsPause(true);
}

void PlayerModel::OnLevelUpFxEnd() {
  // A target level ends the game only once its level-up effect has finished.
  if (_endGameLv > 0 && _info.lv >= _endGameLv) return GameCtrl::Instance().EndGame();
  _levelUpFx = nullptr;
  _preventHurt = false;
}

}  // namespace Pelagon
