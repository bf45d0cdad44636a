/*
 * Hands actions from any thread to the main thread and jobs from any thread to a pool. Queued
 * actions wait under a mutex until `RunPass` takes them out and runs them with the mutex free, so
 * an action may queue another. Immediate ones run first, then the delayed ones that are due.
 */
#include "framework/dormant/dispatch/dispatcher.h"

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include "engine/core/log.h"

namespace Pelagon {

struct Dispatcher::Pool {
  asio::thread_pool threads{maxThreads};
};

Dispatcher::Dispatcher(double (*clock)(), void (*report)(const char*))
    : _clock(clock), _report(report), _pool(std::make_unique<Pool>()) {}

Dispatcher::~Dispatcher() { JoinWorkers(); }

void Dispatcher::JoinWorkers() { _pool->threads.join(); }

void Dispatcher::Queue(Action action, double delay) {
  const std::lock_guard lock(_mutex);
  if (delay == 0) return _actions.push_back(std::move(action));
  const bool dated = std::this_thread::get_id() == _mainThread;
  // A worker may not read the clock, so its bare delay is stored. With a delay of 2 and a next
  // pass at 10, `TakeDue` makes it due at 12.
  _delayed.push_back({dated ? _clock() + delay : delay, dated, std::move(action)});
}

void Dispatcher::RunAsync(std::function<void()> job) {
  // The slot is claimed before posting, so at most 8 jobs are in the pool and none waits behind
  // others there.
  for (int busy = numThreads; busy >= maxThreads || !numThreads.compare_exchange_strong(busy, busy + 1);
       busy = numThreads) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  asio::post(_pool->threads, [this, job = std::move(job)] {
    try {
      job();
    } catch (const std::exception& error) {
      _report(error.what());
    } catch (...) {
      _report("unknown exception");
    }
    --numThreads;
  });
}

void Dispatcher::RunPass() {
  for (const Action& action : TakeQueued()) Guarded(action);
  for (const Action& action : TakeDue()) Guarded(action);
}

std::vector<Action> Dispatcher::TakeQueued() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_actions, {});
}

std::vector<Action> Dispatcher::TakeDue() {
  const double now = _clock();
  const std::lock_guard lock(_mutex);
  std::vector<Action> due;
  for (DelayedQueueItem& item : _delayed) {
    if (!std::exchange(item.dated, true)) item.time += now;
    if (item.time <= now) due.push_back(std::move(item.action));
  }
  // Needs the same `now` and test as the loop above, which has emptied just these items.
  std::erase_if(_delayed, [now](const DelayedQueueItem& item) { return item.time <= now; });
  return due;
}

}  // namespace Pelagon
