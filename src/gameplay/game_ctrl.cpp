/*
 * Runs a game from its start to the reward. StartGame sets the flags, then brings up player,
 * camera, fish and props. During play an updater keeps raising the fish speed, and the closing
 * phase counts down in seconds that are also written to the player record, from which an
 * unfinished game resumes. EndGame stops time, settles the score and leads on to the reward
 * window. _inGaming ties these together: the speed updater stops without it, and EndGame acts only
 * while it is set.
 */
#include "gameplay/game_ctrl.h"

#include "engine/core/frame.h"
#include "framework/asset_paths.h"
#include "framework/assets/asset_helper.h"
#include "framework/event_dispatcher.h"
#include "framework/pools/resource_manager.h"
#include "framework/text/number_text.h"
#include "framework/update_manager.h"
#include "gameplay/ai/ai_ctrl.h"
#include "gameplay/camera_ctrl.h"
#include "gameplay/models/fx_model.h"
#include "gameplay/models/model_creater.h"
#include "gameplay/player/player_ctrl.h"
#include "gameplay/props/prop_ctrl.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/screen_calls.h"
#include "gameplay/tables/constant_mgr.h"
#include "platform/audio_ctrl.h"
#include "platform/iaa_mgr.h"
#include "platform/ta_event_properties_ctrl.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

// Analytics counts games of this many seconds and longer together.
constexpr int kLongestTimeInterval = 11;

void ReportGame(const std::string& moment) {
  TAEventPropertiesCtrl::TAEventProperties("Play_AllMode", moment,
                                           std::to_string(PlayerMgr::Instance().TotalGameCount()));
}

void ChangeMusic(std::string_view music) {
  AudioCtrl::Instance().StopBackgroundMusic();
  AudioCtrl::Instance().PlayBackgroundMusic(music);
}

bool IsPlayerAlive() {
  const Ref<PlayerModel> player = PlayerCtrl::Instance().Player();
  return player && player->Info().alive;
}

}  // namespace

void GameCtrl::SetStartPlayerLv() { _startPlayerLv = PlayerMgr::Instance().CurrentSkinLv(); }

void GameCtrl::StartGame() {
  _isPause = false;
  _isReborn = false;
  ChangeMusic(GameAudio::bgm_game);
  // Must be set before InitFishSpeedUp, whose updater stops as soon as this is false.
  _inGaming = true;
  // Cleared before ContinueLastGame, because StartEndGame returns at once while it is set.
  _inEndingGame = false;

  // The fish comes first: it tells a resumed game by the mark that ContinueLastGame sets.
  PlayerCtrl::Instance().Init();
  ContinueLastGame();
  CameraCtrl::Instance().Init();
  AICtrl::Instance().Init();
  InitFishSpeedUp();
  PropCtrl::Instance().Init();

  _startGameTime = Time::Now();
  PlayerMgr& record = PlayerMgr::Instance();
  // Counted before the report, so that the start report already includes this game.
  record.SetTotalGameCount(record.TotalGameCount() + 1);
  ReportGame("start");
}

void GameCtrl::ContinueLastGame() {
  PlayerMgr& record = PlayerMgr::Instance();
  // A finished game clears what the record kept of it. An unfinished one with time left, say 12
  // seconds, goes straight back into the closing phase with those 12; one without resumes ordinary
  // play.
  if (record.LastGameEnd()) {
    record.SetLastGameRestTime(-1);
    record.SetLastGameRebornCount(0);
  } else if (record.LastGameRestTime() > 0) {
    StartEndGame(false);
  }
  // Read after the reset above, so a new game does not inherit an earlier revival.
  _isReborn = record.LastGameRebornCount() > 0;
  record.SetLastGameEnd(false);
}

void GameCtrl::RebornPlayer() {
  PlayerCtrl::Instance().Player()->Reborn();
  _isReborn = true;
}

void GameCtrl::EndGame() {
  // Both the countdown and other callers may end the game; the second call does nothing.
  if (!_inGaming) return;
  Time::SetScale(0);
  ReportGame("over");
  SetEndGameTimePoint();
  DestroyPauseGameTimer();
  PlayerMgr& record = PlayerMgr::Instance();
  record.OnGameEnd();
  _inGaming = false;
  EndTimer();
  const PlayerGameInfo& fish = PlayerCtrl::Instance().Player()->Info();
  record.OnPlayerScoreChanged(fish.score);
  _fragments = record.OweGameFragments(fish.killCount);
  // They would stand frozen in front of the closing windows.
  ClearUiEffects();

  // Only a fish that is alive and was not revived gets the target window, whose callback leads to
  // the same reward.
  if (!IsPlayerAlive() || _isReborn) return ShowReward();
  OpenTargetReachedWindow({this, &GameCtrl::ShowReward});
}

void GameCtrl::ShowReward() {
  IAAMgr& ads = IAAMgr::Instance();
  if (!ads.IsInterLoaded()) return OpenRewardWindow();
  // The reward window opens whatever result the ad reports.
  ads.ShowInterVideo({this, [](bool) { OpenRewardWindow(); }});
}

void GameCtrl::SetEndGameTimePoint() {
  const auto elapsed = static_cast<float>(Time::Now() - _startGameTime);
  // Rounded up and then capped: 3.2 seconds count as 4, and 47.5 as 11.
  const int interval = std::min(static_cast<int>(std::ceil(elapsed)), kLongestTimeInterval);
  TAEventPropertiesCtrl::TAEventProperties("GameTime", "time", FloatText(elapsed), "timeinterval",
                                           std::to_string(interval));
}

void GameCtrl::Dispose() {
  CameraCtrl::Instance().Dispose();
  PlayerCtrl::Instance().Dispose();
  AICtrl::Instance().Dispose();
  PropCtrl::Instance().Dispose();
  FxModel::DestroyAllUnder(ModelCreater::Instance().CharacterRoot());
  ClearUiEffects();
}

void GameCtrl::ClearUiEffects() {
  Destroy(_fishSpeedUpFx);
  FxModel::DestroyAllUnder(UIController::Instance()->FxRoot());
}

void GameCtrl::ReturnToMainPage() {
  Dispose();
  CloseGamePage();
  OpenMainPage();
  ChangeMusic(GameAudio::bgm_main);
}

void GameCtrl::InitFishSpeedUp() {
  _fishSpeedUp = 1;
  StartFishSpeedUpTimer();
}

void GameCtrl::StartFishSpeedUpTimer() {
  // Ending the previous updater first keeps two from running at once, and it also restarts the
  // elapsed time.
  EndFishSpeedUpTimer();
  _fishSpeedUpTimer = Extension::AddUpdateListener(
      this, UpdaterType::Update, [this] { return !_inGaming; }, &GameCtrl::UpdateFishSpeedUp,
      &GameCtrl::EndFishSpeedUpTimer);
}

void GameCtrl::EndFishSpeedUpTimer() {
  _fishSpeedUpTimer.Destroy();
  _fishUpTime = 0;
}

void GameCtrl::UpdateFishSpeedUp() {
  const ConstantConfig& config = ConstantMgr::Config();
  _fishUpTime += Time::Delta();
  // Time goes on adding up while the player is dead, so an overdue raise comes with the first
  // update after a revival.
  if (_fishUpTime < config.fishUpSpeedTime || !IsPlayerAlive()) return;
  _fishUpTime = 0;
  // The steps add up and do not compound: 0.1 takes 1 to 1.1 and then to 1.2.
  _fishSpeedUp += config.fishUpSpeedNum;
  Raise(EnumEventType::Event_Game_FishSpeedUp);
  ShowFishSpeedUpFx();
}

void GameCtrl::ShowFishSpeedUpFx() {
  const Ref<SceneObject> effect =
      ResourceManager::Instance()->GetObjectFromPool(FxPrefabPath::fx_spine_fishSpeedUp, true, 1);
  if (!effect) return;
  // The new effect takes the field and the previous one is destroyed, so a quick second raise does
  // not stack them.
  Destroy(std::exchange(_fishSpeedUpFx, effect));
  effect->SetParent(UIController::Instance()->FxRoot());
  effect->ResetLocalPlacement();
  AssetHelper::PlaySpineEffect(effect, {effect, [effect] { Destroy(effect); }});
}

void GameCtrl::StartPauseGameTimer() {
  if (!IsPlayerAlive() || !_inGaming) return;
  // A repeated start begins the wait anew.
  DestroyPauseGameTimer();
  _pauseGameTimer = Extension::StartTimer(this, ConstantMgr::Config().showPauseGameTime, 1, nullptr, [this] {
    // A timer completes a frame late, when the rate prompt may have opened. Only its buttons clear IsPause.
    if (!_isPause) OpenPauseWindow();
  });
}

void GameCtrl::DestroyPauseGameTimer() { _pauseGameTimer.ForceEnd(); }

void GameCtrl::StartEndGame(bool isAtOnce) {
  // Sets the flag and tests its old value in one step, so a repeated call cannot restart the
  // countdown.
  if (std::exchange(_inEndingGame, true)) return;
  PlayerMgr& record = PlayerMgr::Instance();
  // A remaining time already on record is kept, which is how a resumed game goes on from where it
  // was.
  if (record.LastGameRestTime() <= 0)
    record.SetLastGameRestTime(isAtOnce ? 1 : ConstantMgr::Config().endGameTime);
  _endGameRestTime = record.LastGameRestTime();
  StartEndGameTimer();
}

void GameCtrl::AddEndGameRestTime(float time) {
  // The cast drops the fraction: 5.9 adds 5 seconds.
  _endGameRestTime += static_cast<int>(time);
  PlayerMgr::Instance().SetLastGameRestTime(_endGameRestTime);
  StartEndGameTimer();
}

void GameCtrl::StartEndGameTimer() {
  // Ends the running countdown before a new one starts, so added time does not leave two ticking.
  EndTimer();
  // A count of 0 would repeat for ever.
  _endGameTimer = Extension::StartTimer(this, 1, std::max(_endGameRestTime, 1), &GameCtrl::OnEndGameSecond,
                                        &GameCtrl::OnEndGameTimerEnd);
  Raise(EnumEventType::Event_Game_StartEndGame);
  PropCtrl::Instance().StartCreateTimeProp();
}

void GameCtrl::OnEndGameSecond() {
  // The timer runs at least once even with 0 left, and the max keeps that tick from going below 0.
  _endGameRestTime = std::max(_endGameRestTime - 1, 0);
  PlayerMgr::Instance().SetLastGameRestTime(_endGameRestTime);
  Raise(EnumEventType::Event_Game_EndGameTimeChange);
}

void GameCtrl::OnEndGameTimerEnd() {
  // Cleared before the event, so that its listeners already find the closing phase over.
  _inEndingGame = false;
  Raise(EnumEventType::Event_Game_EndGameTimerEnd);
  EndGame();
}

void GameCtrl::EndTimer() { _endGameTimer.ForceEnd(); }

}  // namespace Pelagon
