/*
 * Gives worker threads three ways to reach the main thread: two dispatchers with different clocks,
 * and a queue of routines. Their state sits in one service rather than in the components, whose
 * `Update` methods merely drain it on the main thread. A component is created on first use by the
 * two dispatchers, whereas the routine queue needs `Init`. At the end the service stops the
 * waiters, then joins both pools.
 */
#include "framework/dormant/dispatch/main_thread.h"

#include <cstdio>
#include <deque>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "framework/dormant/dispatch/dispatcher.h"

namespace Pelagon {
namespace {

constexpr std::chrono::milliseconds kFinishPollInterval{20};

double WallClockMilliseconds() {
  return static_cast<double>(CurrentHost().UtcNow().MillisecondsSince(DateTime()));
}

// All that workers can reach is one service, so that none of it ends before the last of them has.
struct Shared {
  ~Shared() {
    // Must come before the joins: a job waiting in `RunUntilFinish` leaves its loop only through
    // this flag once no `Update` runs its routine, and a join would wait for it forever.
    m_stopped = true;
    loom.JoinWorkers();
    asyncAction.JoinWorkers();
  }

  Dispatcher loom{Time::Now, [](const char* message) { Log::Fault(message); }};
  Ref<MirtLoom> _current;
  std::atomic<bool> initialized = false;
  std::atomic<bool> loomDisabled = false;

  Dispatcher asyncAction{WallClockMilliseconds, [](const char* message) { std::puts(message); }};
  std::atomic<bool> asyncActionExists = false;

  std::mutex taskMutex;
  std::deque<Routine> m_taskQueue;
  std::atomic<bool> m_stopped = false;
};

Shared& State() { return Service<Shared>(); }

Dispatcher& AsyncActionDispatcher() {
  // Without the component nothing would run the passes, and queued actions would lie there.
  if (!State().asyncActionExists) AsyncAction::Instance();
  return State().asyncAction;
}

// Holds the lock only while taking one routine, so that routine can queue more once it runs.
std::optional<Routine> NextTask() {
  const std::lock_guard lock(State().taskMutex);
  std::deque<Routine>& queue = State().m_taskQueue;
  if (queue.empty()) return std::nullopt;
  Routine routine = std::move(queue.front());
  queue.pop_front();
  return routine;
}

Routine AsRoutine(Action action) {
  action();
  co_return;
}

// Sets its flag when it is let go.
struct SetFlag {
  // The deleter shares ownership of the flag, because a cancelled waiter may have returned long
  // before the routine ends.
  void operator()(MainThreadTask::Flag*) const { flag->Set(); }
  std::shared_ptr<MainThreadTask::Flag> flag;
};

// The guard lives as long as the routine does, whether that ends, throws or is abandoned.
Routine Holding(Routine routine, [[maybe_unused]] std::unique_ptr<MainThreadTask::Flag, SetFlag> guard) {
  co_await std::move(routine);
}

}  // namespace

void MirtLoom::Initialize() {
  // The exchange lets just one caller create the object. Later calls stop here, which is why
  // workers may make them after a first call on the main thread.
  if (State().initialized.exchange(true)) return;
  const Ref<SceneObject> object = Scene::Create("MirtLoom");
  object->KeepAcrossScenes();
  object->AddComponent<MirtLoom>();
}

Ref<MirtLoom> MirtLoom::Current() {
  Initialize();
  return State()._current;
}

void MirtLoom::QueueOnMainThread(Action action, float time) {
  Initialize();
  if (!State().loomDisabled) State().loom.Queue(std::move(action), time);
}

void MirtLoom::RunAsync(std::function<void()> a) {
  Initialize();
  State().loom.RunAsync(std::move(a));
}

void MirtLoom::OnCreate() {
  State()._current = this;
  State().initialized = true;
  State().loomDisabled = false;
}

void MirtLoom::OnDisable() {
  // A second component that goes away must not shut the queue of the current one.
  if (State()._current != this) return;
  State()._current = nullptr;
  State().loomDisabled = true;
}

void MirtLoom::Update() { State().loom.RunPass(); }

void AsyncAction::QueueOnMainThread(Action action, double time) {
  AsyncActionDispatcher().Queue(std::move(action), time);
}

void AsyncAction::RunAsync(std::function<void()> a) { AsyncActionDispatcher().RunAsync(std::move(a)); }
void AsyncAction::OnCreate() { State().asyncActionExists = true; }
void AsyncAction::Update() { State().asyncAction.RunPass(); }

void MainThreadTask::Init() { Scene::Create("MainThreadTask")->AddComponent<MainThreadTask>(); }

void MainThreadTask::RunAsync(Action action) { RunAsync(AsRoutine(std::move(action))); }

void MainThreadTask::RunAsync(Routine routine) {
  const std::lock_guard lock(State().taskMutex);
  State().m_taskQueue.push_back(std::move(routine));
}

void MainThreadTask::RunUntilFinish(Action action, const Flag* cancelFlag) {
  RunUntilFinish(AsRoutine(std::move(action)), cancelFlag);
}

void MainThreadTask::RunUntilFinish(Routine routine, const Flag* cancelFlag) {
  const auto finished = std::make_shared<Flag>();
  RunAsync(Holding(std::move(routine), {finished.get(), SetFlag{finished}}));
  // Looks every 20 ms for one of three ends: cancelled, finished or stopped. Cancelling ends only
  // the wait; the routine stays queued or goes on running.
  do {
    std::this_thread::sleep_for(kFinishPollInterval);
  } while (!(cancelFlag && cancelFlag->IsSet()) && !finished->IsSet() && !State().m_stopped);
}

void MainThreadTask::OnEnable() { State().m_stopped = false; }
void MainThreadTask::OnDisable() { State().m_stopped = true; }

void MainThreadTask::Update() {
  while (std::optional<Routine> routine = NextTask()) StartRoutine(std::move(*routine));
}

}  // namespace Pelagon
