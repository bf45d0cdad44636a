#pragma once

#include "framework/singleton.h"
#include "framework/update_event.h"
#include "gameplay/ai/wave_draw.h"
#include "gameplay/direction.h"

namespace Pelagon {

class AIModel;

// Fills the sea: waves from both sides, and now and then a tide of extra, faster ones.
class AICtrl : public Singleton<AICtrl> {
 public:
  void Init() override;
  void Dispose();

  // After every level check, whether or not a level was gained.
  void OnPlayerLevelUp(int playerLv);
  // The player eats every fish in view.
  void ClearScreen();
  // Sends one fish on its way.
  Ref<AIModel> CreateAI(int lv, Direction dir);
  void RemoveAI(Ref<AIModel> ai) { std::erase(_aliveAIList, ai); }

  const std::vector<Ref<AIModel>>& AliveAIList() const { return _aliveAIList; }
  bool InFishTide() const { return _inFishTide; }
  int FishTideRestTime() const { return _fishTideRestTime; }

 private:
  // How far the release of one wave has come.
  struct Release {
    Direction dir;
    std::size_t index = 0;
    int level = 0;
    float rest = 0;
    float stepDelay = 0;
    double lastStepTime = 0;
  };

  void CreateWaves();
  void CreateAI(Direction dir);
  void ReleaseStep(Release& release);
  std::vector<int>& LevelList(Direction dir);
  void StartFishTide();
  void OnFishTideSecond();
  void OnFishTideWavesSent();
  void EndFishTide();
  void PauseNormalTimers(bool pause);

  std::vector<Ref<AIModel>> _aliveAIList;
  WaveDraw _waveDraw;
  TimerHandle _createTimer;
  TimerHandle _fishTideTimer;
  TimerHandle _fishTideCreateTimer;
  TimerHandle _fishTideEndDelayTimer;
  TimerHandle _fishTideRestTimeTimer;
  float _createCD = 5;
  bool _inFishTide = false;
  int _fishTideRestTime = 0;
  std::vector<UpdateHandle> _updaterList;
  std::vector<int> _preLeftCreateLevelList;
  std::vector<int> _preRightCreateLevelList;
};

}  // namespace Pelagon
