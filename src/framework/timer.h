#pragma once

#include "framework/mono_singleton.h"
#include "framework/registration.h"

namespace Pelagon {
namespace Foundation {

// A timer's arguments are the captures of its lambda.
using TimerCallBack = Action;

// One keyed timer.
struct TimerEvent : PooledRecord {
  using PooledRecord::Retire;

  // Starts over, and forgets the object that it was bound to.
  void ResetTimer();

  std::string m_key;
  int m_repeatCount = 0;  // 0 fires once, less than 0 for ever
  int m_currentRepeat = 0;
  bool m_isIgnoreTimeScale = false;
  TimerCallBack m_callBack;
  float m_interval = 0;
  float m_currentTimer = 0;
  bool m_isDone = false;
  bool m_hasAutoDestroyOwner = false;
  Ref<SceneObject> m_autoDestroyOwner;
};

// What the holder of a keyed timer keeps.
class KeyedTimerHandle : public Registration<TimerEvent> {
 public:
  using Registration::Registration;

  // The timer also ends with that object.
  KeyedTimerHandle AddTo(Ref<SceneObject> owner) const;
  // Ends it without a call; silent when it has ended already.
  void Cancel() const;
};

// The keyed timers, for screens and the board. A timer ends with its callback's owner:
//   _tick = Foundation::Timer::Instance()->Register(1.0f, Foundation::Timer::kForever, {this, &Page::Tick});
class Timer : public MonoSingleton<Timer> {
 public:
  static constexpr int kOnce = 0;
  static constexpr int kForever = -1;

  void Init() {}

  KeyedTimerHandle Register(float interval, TimerCallBack callBack);
  KeyedTimerHandle Register(float interval, int repeatCount, TimerCallBack callBack);
  KeyedTimerHandle Register(float interval, bool isIgnoreTimeScale, TimerCallBack callBack);
  KeyedTimerHandle Register(std::string_view key, float interval, TimerCallBack callBack);
  KeyedTimerHandle Register(std::string_view key, float interval, int repeatCount, TimerCallBack callBack);
  KeyedTimerHandle Register(std::string_view key, float interval, bool isIgnoreTimeScale,
                            TimerCallBack callBack);
  KeyedTimerHandle Register(std::string_view key, float interval, int repeatCount, bool isIgnoreTimeScale,
                            TimerCallBack callBack);
  // With an empty key, the timer gets one of its own.
  KeyedTimerHandle AddTimer(std::string_view key, float interval, int repeatCount, bool isIgnoreTimeScale,
                            TimerCallBack callBack);

  void DestroyTimer(KeyedTimerHandle timer, bool isCallBack = false);
  void UnRegister(std::string_view key, bool isCallBack);
  void UnRegister(bool isCallBack);
  void UnRegister(const char*) = delete;  // would pass for a bool and end every timer
  void ResetTimer(KeyedTimerHandle timer);
  void ResetTimer(std::string_view key);

  KeyedTimerHandle GetTimer(std::string_view key) const;
  bool GetIsExistTimer(std::string_view key) const { return static_cast<bool>(GetTimer(key)); }

 private:
  void Update() override;
  void Step(KeyedTimerHandle handle);
  void Recycle(KeyedTimerHandle handle);
  std::vector<KeyedTimerHandle> Running() const;

  std::vector<std::unique_ptr<TimerEvent>> m_timers;        // newest first
  std::vector<std::unique_ptr<TimerEvent>> m_returnTimers;  // oldest first
  std::vector<KeyedTimerHandle> _walk;
};

}  // namespace Foundation

using Foundation::KeyedTimerHandle;

}  // namespace Pelagon
