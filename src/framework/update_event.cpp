/*
 * Implements two kinds of pooled records, listeners and gameplay timers, and the handles that act
 * on them while they run. A record is filled by Init or Start and then gets Update once per pass.
 * Destroy or ForceEnd retires it, clears _enable and drops the callbacks; the record stays in its
 * list until a sweep finds it disabled.
 */
#include "framework/update_event.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace Pelagon {

void UpdateEvent::Init(std::string_view name, UpdaterType type, BreakConditionHandler condition,
                       Action updateAction, Action endAction) {
  _name = name;
  _type = type;
  _condition = std::move(condition);
  _updateAction = std::move(updateAction);
  _endAction = std::move(endAction);
  _enable = true;
}

void UpdateEvent::Update() {
  if (!_enable) return;
  // The condition is asked before the action, so a listener whose condition holds from the start
  // never runs its action.
  if (!_condition || _updateAction.Owner().Expired() || _endAction.Owner().Expired()) {
    Destroy();
  } else if (_condition()) {
    Guarded(_endAction);
    Destroy();
  } else {
    _updateAction();
  }
}

void UpdateEvent::Destroy() {
  Retire();
  _enable = false;
  _condition = nullptr;
  _updateAction = nullptr;
  _endAction = nullptr;
}

void UpdateHandle::Destroy() const {
  if (UpdateEvent* listener = Get()) listener->Destroy();
}

namespace ArcadeFramework {

void TimerEvent::Start(std::string_view name, float interval, int repeatCount, Action repeatCallback,
                       Action completeCallback, bool ignoreTimeScale) {
  _name = name;
  _interval = interval;
  _repeatCount = repeatCount;
  _repeatCallback = std::move(repeatCallback);
  _completeCallback = std::move(completeCallback);
  _ignoreTimeScale = ignoreTimeScale;
  _currentTime = 0;
  _currentRepeat = 0;
  _loop = repeatCount <= 0;
  _enable = true;
  _pause = false;
}

void TimerEvent::Update() {
  if (_repeatCallback.Owner().Expired() || _completeCallback.Owner().Expired()) ForceEnd();
  if (!_enable || _pause || Time::Held()) return;
  // Tested ahead of the clock, which puts the completion one pass after the last repeat; a loop
  // skips it.
  if (!_loop && _currentRepeat >= static_cast<float>(_repeatCount)) {
    Guarded(_completeCallback);
    ForceEnd();
    return;
  }
  _currentTime += Time::Delta(_ignoreTimeScale);
  if (_currentTime < _interval) return;
  _currentTime = 0;
  Guarded(_repeatCallback);
  ++_currentRepeat;
}

void TimerEvent::ForceEnd() {
  Retire();
  _enable = false;
  _pause = false;
  _repeatCallback = nullptr;
  _completeCallback = nullptr;
}

}  // namespace ArcadeFramework

void TimerHandle::ForceEnd() const {
  if (auto* timer = Get()) timer->ForceEnd();
}

// False as well for a timer that has ended.
bool TimerHandle::Pause() const { return *this && Get()->Pause(); }

void TimerHandle::SetPause(bool pause) const {
  if (auto* timer = Get()) timer->SetPause(pause);
}

}  // namespace Pelagon
