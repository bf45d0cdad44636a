/*
 * Runs keyed timers from pooled records. AddTimer takes a record from m_returnTimers, or makes
 * one, fills it and puts it in m_timers; Update steps the listed timers; Recycle moves an ended
 * one back and retires it, which turns its handles false. Callbacks may add, end or restart timers
 * during a walk, so the walks that call them go over copied handles and test each one before use.
 */
#include "framework/timer.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace Pelagon::Foundation {
namespace {

bool IsRunningOrLog(KeyedTimerHandle timer) {
  if (!timer) Log::Error(timer.WasSet() ? "Dont exist timer:Foundation.TimerEvent" : "Dont exist timer:");
  return static_cast<bool>(timer);
}

}  // namespace

// Key, interval, repeat count and callback stay, so a running timer restarts with the same
// settings. The owner is dropped, so a restarted timer needs AddTo again to end with that object.
void TimerEvent::ResetTimer() {
  m_currentTimer = 0;
  m_currentRepeat = 0;
  m_isDone = false;
  m_hasAutoDestroyOwner = false;
  m_autoDestroyOwner = nullptr;
}

KeyedTimerHandle KeyedTimerHandle::AddTo(Ref<SceneObject> owner) const {
  if (TimerEvent* timer = Get(); timer && owner) {
    timer->m_autoDestroyOwner = owner;
    // An empty reference alone could not tell a timer that was never bound from one whose object
    // is gone; Step ends only the latter.
    timer->m_hasAutoDestroyOwner = true;
  }
  return *this;
}

void KeyedTimerHandle::Cancel() const {
  // DestroyTimer logs an error for an ended timer; the test here keeps that quiet.
  if (*this) Timer::Instance()->DestroyTimer(*this);
}

KeyedTimerHandle Timer::Register(float interval, TimerCallBack callBack) {
  return AddTimer("", interval, kOnce, false, std::move(callBack));
}

KeyedTimerHandle Timer::Register(float interval, int repeatCount, TimerCallBack callBack) {
  return AddTimer("", interval, repeatCount, false, std::move(callBack));
}

KeyedTimerHandle Timer::Register(float interval, bool isIgnoreTimeScale, TimerCallBack callBack) {
  return AddTimer("", interval, kOnce, isIgnoreTimeScale, std::move(callBack));
}

KeyedTimerHandle Timer::Register(std::string_view key, float interval, TimerCallBack callBack) {
  return AddTimer(key, interval, kOnce, false, std::move(callBack));
}

KeyedTimerHandle Timer::Register(std::string_view key, float interval, int repeatCount,
                                 TimerCallBack callBack) {
  return AddTimer(key, interval, repeatCount, false, std::move(callBack));
}

KeyedTimerHandle Timer::Register(std::string_view key, float interval, bool isIgnoreTimeScale,
                                 TimerCallBack callBack) {
  return AddTimer(key, interval, kOnce, isIgnoreTimeScale, std::move(callBack));
}

KeyedTimerHandle Timer::Register(std::string_view key, float interval, int repeatCount,
                                 bool isIgnoreTimeScale, TimerCallBack callBack) {
  return AddTimer(key, interval, repeatCount, isIgnoreTimeScale, std::move(callBack));
}

KeyedTimerHandle Timer::AddTimer(std::string_view key, float interval, int repeatCount,
                                 bool isIgnoreTimeScale, TimerCallBack callBack) {
  if (m_returnTimers.empty()) m_returnTimers.push_back(std::make_unique<TimerEvent>());
  TimerEvent& timer = **m_timers.insert(m_timers.begin(), std::move(m_returnTimers.front()));
  m_returnTimers.erase(m_returnTimers.begin());

  timer.m_key = key;
  if (key.empty()) timer.m_key = std::to_string(static_cast<std::uint32_t>(Ref<TimerEvent>(&timer).Id()));
  timer.m_interval = interval;
  timer.m_repeatCount = repeatCount;
  timer.m_isIgnoreTimeScale = isIgnoreTimeScale;
  timer.m_callBack = std::move(callBack);
  timer.ResetTimer();
  return KeyedTimerHandle(timer);
}

void Timer::DestroyTimer(KeyedTimerHandle timer, bool isCallBack) {
  if (!IsRunningOrLog(timer)) return;
  if (isCallBack) Guarded(timer.Get()->m_callBack);
  // When the callback has already ended the timer, Recycle finds no record for the handle and
  // returns.
  Recycle(timer);
}

void Timer::UnRegister(std::string_view key, bool isCallBack) {
  const std::string wanted(key);  // `key` may lie in a record that a callback reuses
  // Timers that a callback adds under the same key are not in this copy and keep running.
  for (const KeyedTimerHandle& timer : Running()) {
    if (timer && timer.Get()->m_key == wanted) DestroyTimer(timer, isCallBack);
  }
}

void Timer::UnRegister(bool isCallBack) {
  for (const KeyedTimerHandle& timer : Running()) {
    if (timer && isCallBack) Guarded(timer.Get()->m_callBack);
  }
  // Drops the records without pooling them, along with timers that these callbacks have just
  // added.
  m_timers.clear();
}

void Timer::ResetTimer(KeyedTimerHandle timer) {
  if (IsRunningOrLog(timer)) timer.Get()->ResetTimer();
}

void Timer::ResetTimer(std::string_view key) {
  for (const auto& timer : m_timers) {
    if (timer->m_key == key) timer->ResetTimer();
  }
}

KeyedTimerHandle Timer::GetTimer(std::string_view key) const {
  const auto found = std::ranges::find(m_timers, key, &TimerEvent::m_key);
  return found == m_timers.end() ? nullptr : KeyedTimerHandle(**found);
}

// Walks a copy, so that whatever the callbacks add or end, each timer is stepped exactly once.
void Timer::Update() {
  _walk.clear();
  for (auto timer = m_timers.rbegin(); timer != m_timers.rend(); ++timer) _walk.emplace_back(**timer);
  for (const KeyedTimerHandle& handle : _walk) {
    if (handle) Step(handle);
  }
}

void Timer::Step(KeyedTimerHandle handle) {
  TimerEvent& timer = *handle.Get();
  // Tested before the clock, so a callback does not run once its owner or the bound object is
  // gone.
  if ((timer.m_hasAutoDestroyOwner && !timer.m_autoDestroyOwner) || timer.m_callBack.Owner().Expired()) {
    Recycle(handle);
    return;
  }
  timer.m_currentTimer += Time::Delta(timer.m_isIgnoreTimeScale);
  if (timer.m_currentTimer < timer.m_interval) return;

  // Set before the call, so that a callback can restart its own timer: ResetTimer clears the flag,
  // and a timer with a repeat count of 0 then stays listed for another interval.
  timer.m_isDone = true;
  Guarded(timer.m_callBack);
  if (!handle) return;  // it ended itself, and the record may serve another by now
  // A count of 3 is reached through 1, 2, 3 and ends on the match. With a count of 0 the two match
  // after the first call; -1 never matches, since m_currentRepeat stays 0.
  if (timer.m_repeatCount > 0) ++timer.m_currentRepeat;
  if (timer.m_repeatCount != timer.m_currentRepeat) {
    timer.m_isDone = false;
    // Time past the interval is dropped: at 1.0 with frames of 0.4, the timer fires every 1.2.
    timer.m_currentTimer = 0;
  }
  if (timer.m_isDone) Recycle(handle);
}

void Timer::Recycle(KeyedTimerHandle handle) {
  const auto place = std::ranges::find(m_timers, handle.Get(), &std::unique_ptr<TimerEvent>::get);
  if (place == m_timers.end()) return;
  TimerEvent& timer = *m_returnTimers.emplace_back(std::move(*place));
  m_timers.erase(place);
  timer.ResetTimer();
  timer.Retire();
}

std::vector<KeyedTimerHandle> Timer::Running() const {
  std::vector<KeyedTimerHandle> handles;
  for (const auto& timer : m_timers) handles.emplace_back(*timer);
  return handles;
}

}  // namespace Pelagon::Foundation
