#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/callback.h"

namespace Pelagon {

// What MirtLoom and AsyncAction share: queues that any thread fills for the main thread, and a pool.
// Made on the main thread.
class Dispatcher {
 public:
  static constexpr int maxThreads = 8;

  // `clock` is read on the main thread only; `report` hears on a pool thread what a job threw.
  Dispatcher(double (*clock)(), void (*report)(const char* message));
  ~Dispatcher();

  // The delay is in the clock's unit. One that a worker asks for counts from the next pass.
  void Queue(Action action, double delay);
  // Waits while all of the pool's threads are busy.
  void RunAsync(std::function<void()> job);

  // What an action throws is a fault of its own: those behind it, often a worker's answer, still run.
  void RunPass();
  void JoinWorkers();

 private:
  struct DelayedQueueItem {
    double time;  // a delay until `dated`, then the due time
    bool dated;
    Action action;
  };
  struct Pool;

  std::vector<Action> TakeQueued();
  std::vector<Action> TakeDue();

  double (*_clock)();
  void (*_report)(const char*);
  const std::thread::id _mainThread = std::this_thread::get_id();
  std::mutex _mutex;
  std::vector<Action> _actions;
  std::vector<DelayedQueueItem> _delayed;
  std::atomic<int> numThreads = 0;
  std::unique_ptr<Pool> _pool;
};

}  // namespace Pelagon
