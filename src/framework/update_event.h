#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "framework/registration.h"

namespace Pelagon {

enum class UpdaterType { Update, FixedUpdate, LateUpdate };

// True ends a listener.
using BreakConditionHandler = Callback<bool()>;

// An action that runs in every pass until its condition holds, or an owner of its callbacks is gone.
class UpdateEvent : public PooledRecord {
 public:
  void Init(std::string_view name, UpdaterType type, BreakConditionHandler condition, Action updateAction,
            Action endAction);
  void Update();
  void Destroy();

  bool Enable() const { return _enable; }
  UpdaterType Type() const { return _type; }

 private:
  std::string _name;
  UpdaterType _type = UpdaterType::Update;
  BreakConditionHandler _condition;
  Action _updateAction;
  Action _endAction;
  bool _enable = false;
};

// What the holder of an update listener keeps.
class UpdateHandle : public Registration<UpdateEvent> {
 public:
  using Registration::Registration;

  // Ends it without its end action.
  void Destroy() const;
};

namespace ArcadeFramework {

// A gameplay timer: a repeat every interval (for ever at a count of 0 or less), and the completion one
// frame after the last. It ends silently when an owner of its callbacks is gone. It stands still while play
// is held, on unscaled time too, since the windows' timers decide for the player.
class TimerEvent : public PooledRecord {
 public:
  void Start(std::string_view name, float interval, int repeatCount, Action repeatCallback,
             Action completeCallback, bool ignoreTimeScale);
  void Update();
  void ForceEnd();

  bool Enable() const { return _enable; }
  const std::string& Name() const { return _name; }
  bool Pause() const { return _pause; }
  void SetPause(bool pause) { _pause = pause; }

 private:
  std::string _name;
  float _interval = 0;
  Action _repeatCallback;
  Action _completeCallback;
  int _repeatCount = 0;
  float _currentTime = 0;
  float _currentRepeat = 0;
  bool _loop = false;
  bool _ignoreTimeScale = false;
  bool _enable = false;
  bool _pause = false;
};

}  // namespace ArcadeFramework

// What the holder of a gameplay timer keeps.
class TimerHandle : public Registration<ArcadeFramework::TimerEvent> {
 public:
  using Registration::Registration;

  // Ends it without its completion.
  void ForceEnd() const;
  bool Pause() const;
  void SetPause(bool pause) const;
};

}  // namespace Pelagon
