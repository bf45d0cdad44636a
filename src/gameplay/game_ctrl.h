#pragma once

#include "framework/singleton.h"
#include "framework/update_event.h"
#include "gameplay/record/player_mgr.h"

namespace Pelagon {

class SceneObject;

// Runs one game at a time, from its start to the reward window and back.
class GameCtrl : public Singleton<GameCtrl> {
 public:
  // Takes the level that was bought on the main page.
  void SetStartPlayerLv();
  void StartGame();
  void ContinueLastGame();
  void RebornPlayer();
  // Freezes the world and opens the closing windows, once a game.
  void EndGame();
  // Leaves nothing of the game in the scene.
  void Dispose();
  void ReturnToMainPage();

  // The countdown at the top level.
  void StartEndGame(bool isAtOnce);
  void AddEndGameRestTime(float time);

  // The pause window opens a while after the finger lifts.
  void StartPauseGameTimer();
  void DestroyPauseGameTimer();

  float FishSpeedUp() const { return _fishSpeedUp; }
  int EndGameRestTime() const { return _endGameRestTime; }
  int StartPlayerLv() const { return _startPlayerLv; }
  bool InGaming() const { return _inGaming; }
  bool InEndingGame() const { return _inEndingGame; }
  // Those of the last game, owed from its end until the result window credits them.
  const GameFragments& Fragments() const { return _fragments; }
  // While set, touches don't steer.
  bool IsPause() const { return _isPause; }
  void SetIsPause(bool isPause) { _isPause = isPause; }

 private:
  void InitFishSpeedUp();
  void StartFishSpeedUpTimer();
  void EndFishSpeedUpTimer();
  void UpdateFishSpeedUp();
  void ShowFishSpeedUpFx();
  void StartEndGameTimer();
  void OnEndGameSecond();
  void OnEndGameTimerEnd();
  void EndTimer();
  void SetEndGameTimePoint();
  void ClearUiEffects();
  void ShowReward();

  float _fishSpeedUp = 1;
  UpdateHandle _fishSpeedUpTimer;
  float _fishUpTime = 0;
  Ref<SceneObject> _fishSpeedUpFx;
  bool _inGaming = false;
  bool _isReborn = false;
  int _startPlayerLv = 1;
  TimerHandle _endGameTimer;
  int _endGameRestTime = 0;
  bool _inEndingGame = false;
  double _startGameTime = 0;
  bool _isPause = false;
  TimerHandle _pauseGameTimer;
  GameFragments _fragments;
};

}  // namespace Pelagon
