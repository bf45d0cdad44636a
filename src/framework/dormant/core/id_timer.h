#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/dormant/core/object_pools.h"
#include "framework/manager.h"

namespace Pelagon::MirtFramework {

// A timer that its user knows by a number, which is never used twice. GameManager::Update advances them.
class Timer {
 public:
  using Id = std::int64_t;
  using Tick = Callback<void(float)>;

  // A negative duration never completes. The timer also ends with `autoDestroyOwner`.
  static Id Register(float duration, Action onComplete, Tick onPerFrame = {}, Tick onPerSecond = {},
                     Tick onCountDown = {}, bool isLoop = false, bool useRealTime = false,
                     Ref<SceneObject> autoDestroyOwner = nullptr);
  static Id CountDown(float duration, Action onComplete, Tick onCountDown);
  static Id Wait(float duration, Action onComplete);
  static Id RunPerFrame(Tick onPerFrame, Ref<SceneObject> autoDestroyOwner = nullptr);
  static Id RunPerSecond(Tick onPerSecond, Ref<SceneObject> autoDestroyOwner = nullptr);
  static Id RunBySeconds(float duration, Action onComplete, Ref<SceneObject> autoDestroyOwner = nullptr);
  static void Cancel(Id useId);  // silent when there is no such timer
  static Id AllocUseId();

  void Reset() { *this = Timer(); }
  void OnUpdate(float deltaTime);

  Id UseId = 0;
  bool IsCancelled = false;

 private:
  double Now() const;
  void CountSeconds(float deltaTime);

  float _duration = 0;
  Action _onComplete;
  Tick _onPerFrame, _onPerSecond, _onCountDown;
  bool _isLoop = false;
  bool _usesRealTime = false;
  bool _hasAutoDestroyOwner = false;
  Ref<SceneObject> _autoDestroyOwner;
  double _startTime = 0;
  float _elapsedTimeTemp = 0;
  float _elapsedSecond = 0;
};

// Keeps the running id timers.
class TimerManager : public IManager {
 public:
  static constexpr int capacity = 10;

  static TimerManager& Instance();

  void Init() override {}
  void Update(float deltaTime) override;
  void Dispose() override {}

  Timer& Get();                    // a blank record, listed as running
  Timer* TryGet(Timer::Id useId);  // null when it isn't listed
  void RemoveTimer();              // pools the cancelled ones

 private:
  std::vector<std::unique_ptr<Timer>> _timers;
  MiniObjectPool<Timer> _objectPool{capacity};
};

}  // namespace Pelagon::MirtFramework
