#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/ref.h"

namespace Pelagon {

// The moments of a frame at which waiting routines go on.
enum class RoutineMoment { FixedStep, AfterUpdate, EndOfFrame };

// A function that waits: `Routine Page::Blink() { co_await Seconds(1); ... }`. It can also await
// another Routine. Take arguments by value and don't make one of a capturing lambda: both would dangle.
class [[nodiscard]] Routine {
 public:
  struct Wait {
    RoutineMoment moment = RoutineMoment::AfterUpdate;
    double scaledDeadline = 0;
    double unscaledDeadline = 0;
    std::int64_t firstFrame = 0;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(Wait next);
    std::suspend_always await_transform(Routine nested);

    Wait wait;
    std::unique_ptr<Routine> inner;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  // For whoever runs it. Resume goes on to the next wait and throws what the routine throws.
  bool Done() const { return !_handle || _handle.done(); }
  bool Ready(RoutineMoment moment) const;
  void Resume();

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

// Each waits one frame at least, except the last two.
Routine::Wait NextFrame();
Routine::Wait Seconds(float seconds);
Routine::Wait UnscaledSeconds(float seconds);
Routine::Wait NextFixedStep();
Routine::Wait EndOfFrame();

// A started routine. Does nothing once that has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<Tracked> run) : _run(run) {}

  bool Running() const;
  void Stop() const;

 private:
  Ref<Tracked> _run;
};

namespace Routines {

// Runs it at once up to its first wait. It ends with its owner.
RoutineHandle Start(Ref<Tracked> owner, Routine routine);
void StopAll(Ref<Tracked> owner);
int Count();
void Run(RoutineMoment moment);

}  // namespace Routines
}  // namespace Pelagon
