/*
 * Keeps started coroutines in one list and resumes those whose wait is over. Start runs a routine
 * at once to its first wait, and Run goes through the list for a given moment of the frame. An
 * awaited routine is held by its caller's promise, so Ready and Resume work down to the innermost
 * one. Stopped and finished runs stay listed until Run erases them.
 */
#include "engine/scene/routine.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace Pelagon {
namespace {

struct RoutineRun : Tracked {
  RoutineRun(Ref<Tracked> owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

  bool Running() const { return owner && !routine.Done(); }
  // Only marks the run: a routine may stop itself, and its frame must outlive that call.
  void Stop() { owner = nullptr; }

  void Resume() {
    // Stays true if the routine throws. The stop matters for nested routines: when one throws, its
    // caller is still suspended and would otherwise be resumed later.
    bool threw = true;
    Guarded([&] {
      routine.Resume();
      threw = false;
    });
    if (threw) Stop();
  }

  Ref<Tracked> owner;
  Routine routine;
};

struct RoutineList {
  // Pointers, so that a run stays in place when its routine starts another and the vector grows.
  std::vector<std::unique_ptr<RoutineRun>> runs;
};

auto& Runs() { return Service<RoutineList>().runs; }

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Wait next) {
  wait = next;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine nested) {
  inner = std::make_unique<Routine>(std::move(nested));
  return {};
}

Routine::Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  // The old frame passes to the other routine, whose destructor frees it.
  std::swap(_handle, other._handle);
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

bool Routine::Ready(RoutineMoment moment) const {
  if (Done()) return false;
  const promise_type& promise = _handle.promise();
  if (promise.inner) return promise.inner->Ready(moment);
  const Wait& wait = promise.wait;
  return wait.moment == moment && Time::FrameCount() >= wait.firstFrame &&
         Time::Now() >= wait.scaledDeadline && Time::UnscaledNow() >= wait.unscaledDeadline;
}

void Routine::Resume() {
  while (!Done()) {
    promise_type& promise = _handle.promise();
    if (promise.inner) {
      promise.inner->Resume();
      if (!promise.inner->Done()) return;
      // The caller goes on within this same call, without waiting for another frame.
      promise.inner.reset();
    }
    _handle.resume();
    // The promise can still be read after the routine's end because final_suspend suspends and so
    // keeps the frame.
    if (promise.error) std::rethrow_exception(promise.error);
    if (!promise.inner) return;
  }
}

Routine::Wait NextFrame() { return {.firstFrame = Time::FrameCount() + 1}; }

Routine::Wait Seconds(float seconds) {
  // The first frame holds even for 0 seconds: awaited in frame 7, it goes on in frame 8 at the
  // earliest.
  return {.scaledDeadline = Time::Now() + seconds, .firstFrame = Time::FrameCount() + 1};
}

Routine::Wait UnscaledSeconds(float seconds) {
  return {.unscaledDeadline = Time::UnscaledNow() + seconds, .firstFrame = Time::FrameCount() + 1};
}

// With no first frame set, it can go on within the current frame if that moment is still to come.
Routine::Wait NextFixedStep() { return {.moment = RoutineMoment::FixedStep}; }
Routine::Wait EndOfFrame() { return {.moment = RoutineMoment::EndOfFrame}; }

bool RoutineHandle::Running() const { return _run && _run.As<RoutineRun>()->Running(); }

void RoutineHandle::Stop() const {
  if (_run) _run.As<RoutineRun>()->Stop();
}

RoutineHandle Routines::Start(Ref<Tracked> owner, Routine routine) {
  RoutineRun& run = *Runs().emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine)));
  if (run.Running()) run.Resume();
  return RoutineHandle(&run);
}

void Routines::StopAll(Ref<Tracked> owner) {
  for (const auto& run : Runs()) {
    if (run->owner == owner) run->Stop();
  }
}

int Routines::Count() {
  return static_cast<int>(std::ranges::count_if(Runs(), [](const auto& run) { return run->Running(); }));
}

void Routines::Run(RoutineMoment moment) {
  auto& runs = Runs();
  // The count is fixed beforehand, so runs that a routine adds wait for a later pass. Indices stay
  // good when the vector grows.
  for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
    if (runs[i]->Running() && runs[i]->routine.Ready(moment)) runs[i]->Resume();
  }
  std::erase_if(runs, [](const auto& run) { return !run->Running(); });
}

}  // namespace Pelagon
