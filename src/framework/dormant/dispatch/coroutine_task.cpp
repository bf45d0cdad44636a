/*
 * Steps a routine from a driver routine of its own, which is what makes it possible to pause, stop
 * and restart it. The driver runs on one shared manager component, resumes the wrapped routine,
 * then waits as that one asked to. `Start`, `Stop` and `Pause` merely set flags that the driver
 * looks at between steps.
 */
#include "framework/dormant/dispatch/coroutine_task.h"

#include "engine/core/service.h"
#include "engine/scene/scene.h"

namespace Pelagon {
namespace {

struct ManagerSlot {
  Ref<CoroutineTaskManager> _singleton;
};

Ref<CoroutineTaskManager> Manager() {
  Ref<CoroutineTaskManager>& manager = Service<ManagerSlot>()._singleton;
  if (!manager) manager = Scene::Create("CoroutineTaskManager")->AddComponent<CoroutineTaskManager>();
  return manager;
}

// Waits for whatever that routine is waiting for.
Routine WaitLike(const Routine* routine) {
  if (routine->Ready(RoutineMoment::FixedStep)) {
    co_await NextFixedStep();
  } else if (routine->Ready(RoutineMoment::EndOfFrame)) {
    co_await EndOfFrame();
  } else {
    // Waits at least one frame, then asks again each frame until the routine is ready.
    do {
      co_await NextFrame();
    } while (!routine->Ready(RoutineMoment::AfterUpdate));
  }
}

}  // namespace

std::shared_ptr<CoroutineTaskManager::Task> CoroutineTaskManager::CreateTask(Routine routine) {
  Manager();
  return std::make_shared<Task>(std::move(routine));
}

void CoroutineTaskManager::Task::Start() {
  _running = true;
  // Right after a Stop the old driver is still there, and two would step the routine twice a frame.
  if (!_driver.Running()) _driver = Manager()->StartRoutine(Drive(shared_from_this()));
}

void CoroutineTaskManager::Task::Stop() {
  // The driver sees this when it next wakes and raises `Finished` from there. A `Start` before
  // that lets the same driver carry on.
  _stopped = true;
  _running = false;
}

Routine CoroutineTaskManager::Task::Drive(std::shared_ptr<Task> task) {
  co_await NextFrame();
  while (task->_running) {
    if (task->_paused) {
      co_await NextFrame();
      continue;
    }
    try {
      task->_coroutine.Resume();
    } catch (...) {
      // Cleared before the rethrow, or the task would still claim to run; `Finished` isn't raised
      // on this path.
      task->_running = false;
      throw;
    }
    if (task->_coroutine.Done()) {
      task->_running = false;
    } else {
      co_await WaitLike(&task->_coroutine);
    }
  }
  task->_driver = {};  // a handler may start it again
  task->Finished.Raise(task->_stopped);
}

CoroutineTask::CoroutineTask(Routine c, bool autoStart)
    : _task(CoroutineTaskManager::CreateTask(std::move(c))) {
  _task->Finished.Add(this, [this](bool manual) { Finished.Raise(manual); });
  if (autoStart) Start();
}

}  // namespace Pelagon
