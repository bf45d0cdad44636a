/*
 * Runs timers that callers know by number instead of by pointer. Register fills a pooled record
 * and returns its id; the short forms such as Wait and RunPerFrame all go through it.
 * TimerManager::Update calls OnUpdate on each listed timer, which completes, ticks or cancels
 * itself. Cancelling just sets a flag, and RemoveTimer returns flagged records to the pool before
 * and after the pass.
 */
#include "framework/dormant/core/id_timer.h"

#include "engine/core/frame.h"
#include "engine/core/service.h"
#include "engine/engine.h"

namespace Pelagon::MirtFramework {
namespace {

constexpr float kEndless = -1;

struct IdCounter {
  Timer::Id _allocUseId = 1;
};

}  // namespace

// Increments first, so the first id is 2. Ids stay above 0, which lets Cancel dismiss 0 and less
// as no timer.
Timer::Id Timer::AllocUseId() { return ++Service<IdCounter>()._allocUseId; }

Timer::Id Timer::Register(float duration, Action onComplete, Tick onPerFrame, Tick onPerSecond,
                          Tick onCountDown, bool isLoop, bool useRealTime,
                          Ref<SceneObject> autoDestroyOwner) {
  Timer& timer = TimerManager::Instance().Get();
  timer.UseId = AllocUseId();
  timer._duration = duration;
  timer._onComplete = std::move(onComplete);
  timer._onPerFrame = std::move(onPerFrame);
  timer._onPerSecond = std::move(onPerSecond);
  timer._onCountDown = std::move(onCountDown);
  timer._isLoop = isLoop;
  timer._usesRealTime = useRealTime;
  timer._autoDestroyOwner = autoDestroyOwner;
  // Remembered apart, because a Ref whose object is gone reads as null, just like one that was
  // never given.
  timer._hasAutoDestroyOwner = static_cast<bool>(autoDestroyOwner);
  // Comes after _usesRealTime is set, since Now picks its clock by it.
  timer._startTime = timer.Now();
  return timer.UseId;
}

Timer::Id Timer::CountDown(float duration, Action onComplete, Tick onCountDown) {
  return Register(duration, std::move(onComplete), {}, {}, std::move(onCountDown));
}

Timer::Id Timer::Wait(float duration, Action onComplete) { return Register(duration, std::move(onComplete)); }

Timer::Id Timer::RunPerFrame(Tick onPerFrame, Ref<SceneObject> autoDestroyOwner) {
  return Register(kEndless, {}, std::move(onPerFrame), {}, {}, false, false, autoDestroyOwner);
}

Timer::Id Timer::RunPerSecond(Tick onPerSecond, Ref<SceneObject> autoDestroyOwner) {
  return Register(kEndless, {}, {}, std::move(onPerSecond), {}, false, false, autoDestroyOwner);
}

Timer::Id Timer::RunBySeconds(float duration, Action onComplete, Ref<SceneObject> autoDestroyOwner) {
  return Register(duration, std::move(onComplete), {}, {}, {}, true, false, autoDestroyOwner);
}

void Timer::Cancel(Id useId) {
  if (useId <= 0) return;
  // The record stays in place until RemoveTimer, so a callback can cancel its own timer while it
  // runs.
  if (Timer* timer = TimerManager::Instance().TryGet(useId)) timer->IsCancelled = true;
}

double Timer::Now() const { return _usesRealTime ? Engine::Current().RealSecondsSinceStart() : Time::Now(); }

// Any callback may cancel the timer, after which no other runs.
void Timer::OnUpdate(float deltaTime) {
  const bool hasListener = _onComplete || _onPerFrame || _onPerSecond || _onCountDown;
  if (!hasListener || (_hasAutoDestroyOwner && !_autoDestroyOwner)) IsCancelled = true;
  if (IsCancelled) return;

  const double now = Now();
  if (_duration >= 0 && now >= _startTime + _duration) {
    // Settled first, so that a callback that throws isn't run again in every pass.
    IsCancelled = !_isLoop;
    // A loop restarts from the current time: with a duration of 2 started at 10, a pass at 12.03
    // completes it and makes the next one due at 14.03.
    _startTime = now;
    _onComplete();
  }
  if (!IsCancelled) _onPerFrame(deltaTime);
  if (!IsCancelled) CountSeconds(deltaTime);
}

// Ticks at most once a pass and carries the rest: a step of 2.5 ticks once and leaves 1.5, so the
// next pass ticks again. A countdown from 2.5 reports 1.5, then 0 in place of 0.5.
void Timer::CountSeconds(float deltaTime) {
  _elapsedTimeTemp += deltaTime;
  if (_elapsedTimeTemp < 1) return;
  _elapsedTimeTemp -= 1;
  _onPerSecond(++_elapsedSecond);
  if (IsCancelled || _duration < 0) return;
  const float remaining = _duration - _elapsedSecond;
  _onCountDown(remaining < 1 ? 0 : remaining);
}

TimerManager& TimerManager::Instance() { return Service<TimerManager>(); }

// The list holds pointers, so the returned reference stays valid when the list grows.
Timer& TimerManager::Get() { return *_timers.emplace_back(_objectPool.Get()); }

Timer* TimerManager::TryGet(Timer::Id useId) {
  const auto found = std::ranges::find(_timers, useId, &Timer::UseId);
  return found == _timers.end() ? nullptr : found->get();
}

void TimerManager::Update(float deltaTime) {
  RemoveTimer();
  // Backwards, so that timers registered meanwhile wait for the next pass.
  for (std::size_t i = _timers.size(); i-- > 0;) _timers[i]->OnUpdate(deltaTime);
  RemoveTimer();
}

// Reset drops the callbacks with what they hold and clears the flag, so that Get finds a blank
// record. Not to be called from a timer's callback, because Update goes through the list by index.
void TimerManager::RemoveTimer() {
  for (std::unique_ptr<Timer>& timer : _timers) {
    if (!timer->IsCancelled) continue;
    timer->Reset();
    _objectPool.Release(std::move(timer));
  }
  std::erase(_timers, nullptr);
}

}  // namespace Pelagon::MirtFramework
