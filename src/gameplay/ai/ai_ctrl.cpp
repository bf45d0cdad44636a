/*
 * Keeps fish coming from both sides. Init sends the first waves and starts two endless timers, one
 * for normal waves and one for tides. A wave is a list of levels from _waveDraw, kept per side,
 * which an update listener releases in small steps. A tide pauses both normal timers, runs its own
 * waves and countdown, and lets the normal ones go on once its waves are sent.
 */
#include "gameplay/ai/ai_ctrl.h"

#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "framework/event_dispatcher.h"
#include "framework/update_manager.h"
#include "gameplay/ai/ai_model.h"
#include "gameplay/camera_ctrl.h"
#include "gameplay/models/model_creater.h"
#include "gameplay/player/player_ctrl.h"
#include "gameplay/tables/constant_mgr.h"

namespace Pelagon {
namespace {

constexpr float kShortestStep = 0.1f;

}  // namespace

void AICtrl::Init() {
  const ConstantConfig& config = ConstantMgr::Config();
  const AIFreshRuleMgr& rules = AIFreshRuleMgr::Instance();
  const int lv = PlayerCtrl::Instance().Player()->Info().lv;
  _waveDraw.Init(rules.GetLevelWeightConfig(AIFreshRuleMgr::kNormalWeightId),
                 CharacterLevelMgr::Instance().MaxLevel());
  _waveDraw.UpdateAICountConfig(lv, rules.GetAICountConfig(lv));
  _createCD = config.aiCreateCD;
  _inFishTide = false;
  _fishTideRestTime = 0;

  // The create timer first fires after a full _createCD, so the opening waves are sent here. They
  // read _waveDraw and _createCD, which must be set by now.
  CreateWaves();
  _createTimer = Extension::StartTimer(this, _createCD, 0, &AICtrl::CreateWaves);
  _fishTideTimer = Extension::StartTimer(this, config.fishTideCD, 0, &AICtrl::StartFishTide);
}

void AICtrl::Dispose() {
  for (const UpdateHandle& releaser : std::exchange(_updaterList, {})) releaser.Destroy();
  for (const TimerHandle& timer :
       {_createTimer, _fishTideTimer, _fishTideCreateTimer, _fishTideEndDelayTimer, _fishTideRestTimeTimer}) {
    timer.ForceEnd();
  }
  // The list is taken out first, so RemoveAI can change the member without disturbing the loop.
  for (const Ref<AIModel>& ai : std::exchange(_aliveAIList, {})) ai->DestroyModel();
}

void AICtrl::OnPlayerLevelUp(int playerLv) {
  _waveDraw.UpdateAICountConfig(playerLv, AIFreshRuleMgr::Instance().GetAICountConfig(playerLv));
  _waveDraw.UpdateLevelWeights(playerLv);
}

void AICtrl::ClearScreen() {
  const Ref<PlayerModel> player = PlayerCtrl::Instance().Player();
  // Backwards, so that if eating removes the fish from the list, only entries already visited
  // shift.
  for (auto i = std::ssize(_aliveAIList) - 1; i >= 0; --i) {
    const Ref<AIModel> ai = _aliveAIList[i];
    if (CameraCtrl::Instance().InScreen(ai->Object()->Position())) player->ForceEatOther(ai);
  }
  player->UpdateLevel();
}

void AICtrl::CreateWaves() {
  CreateAI(Direction::Left);
  CreateAI(Direction::Right);
}

std::vector<int>& AICtrl::LevelList(Direction dir) {
  return dir == Direction::Left ? _preLeftCreateLevelList : _preRightCreateLevelList;
}

void AICtrl::CreateAI(Direction dir) {
  const std::vector<int>& levels = LevelList(dir) = _waveDraw.DrawLevels();
  // An empty draw has also emptied the side's list, which ends a release still running there.
  if (levels.empty()) return;
  // Shared by the two lambdas below: the condition reads the index that the step moves on.
  const auto release = std::make_shared<Release>(
      Release{.dir = dir, .level = levels.front(), .rest = _createCD, .lastStepTime = Time::Now()});
  std::erase_if(_updaterList, [](const UpdateHandle& releaser) { return !releaser; });
  // The side's next wave refills the list, perhaps shorter.
  _updaterList.push_back(Extension::AddUpdateListener(
      this, UpdaterType::Update, [this, release] { return release->index >= LevelList(release->dir).size(); },
      [this, release] { ReleaseStep(*release); }));
}

void AICtrl::ReleaseStep(Release& release) {
  if (Time::Delta() == 0 || Time::Now() - release.lastStepTime < release.stepDelay) return;
  release.lastStepTime = Time::Now();
  // At most half of what is left: with a rest of 5 the delay is up to 2.5, and after a delay of 2
  // the next is up to 1.5.
  release.stepDelay = Random::Range(kShortestStep, release.rest * 0.5f);
  release.rest -= release.stepDelay;

  const std::vector<int>& levels = LevelList(release.dir);
  // Levels 2, 2, 2, 5 with two per line leave in three steps: 2 and 2, then 2, then 5.
  for (int released = 1;; ++released) {
    CreateAI(release.level, release.dir);
    if (++release.index >= levels.size()) return;
    const bool sameLevel = std::exchange(release.level, levels[release.index]) == levels[release.index];
    if (!sameLevel || released >= ConstantMgr::Config().aiCountPerLine) return;
  }
}

Ref<AIModel> AICtrl::CreateAI(int lv, Direction dir) {
  const Ref<AIModel> ai = ModelCreater::Instance().CreateAI(lv, dir);
  const CameraCtrl& camera = CameraCtrl::Instance();
  const float y = camera.GetRandomPosY({ai->MinOffset().y, ai->MaxOffset().y});
  ai->Object()->SetPosition({camera.GetPosX(dir, ai->MaxOffset().x), y, 0});
  ai->StartMove();
  _aliveAIList.push_back(ai);
  return ai;
}

void AICtrl::PauseNormalTimers(bool pause) {
  _fishTideTimer.SetPause(pause);
  _createTimer.SetPause(pause);
}

void AICtrl::StartFishTide() {
  const ConstantConfig& config = ConstantMgr::Config();
  PauseNormalTimers(true);
  _inFishTide = true;
  // An end delay of 5 and 10 waves 2 apart give 25 seconds, counted down by OnFishTideSecond.
  _fishTideRestTime = config.fishTideEndDelay + config.fishTideCreateAICD * config.fishTideWaveCount;
  // Sent in addition to the fishTideWaveCount waves of the timer below, whose first comes one
  // interval later.
  CreateWaves();
  _fishTideCreateTimer =
      Extension::StartTimer(this, static_cast<float>(config.fishTideCreateAICD), config.fishTideWaveCount,
                            &AICtrl::CreateWaves, &AICtrl::OnFishTideWavesSent);
  _fishTideRestTimeTimer = Extension::StartTimer(this, 1, _fishTideRestTime, &AICtrl::OnFishTideSecond);
  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_Game_FishTideStart);
}

void AICtrl::OnFishTideSecond() {
  --_fishTideRestTime;
  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_Game_FishTideUpdate);
}

void AICtrl::OnFishTideWavesSent() {
  // Normal waves resume here, while the tide flag stays on until the end delay is over.
  PauseNormalTimers(false);
  const auto delay = static_cast<float>(ConstantMgr::Config().fishTideEndDelay);
  _fishTideEndDelayTimer = Extension::StartTimer(this, delay, 1, nullptr, &AICtrl::EndFishTide);
}

void AICtrl::EndFishTide() {
  _inFishTide = false;
  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_Game_FishTideEnd);
}

}  // namespace Pelagon
