#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Pelagon {

// Runs routines that can be paused, resumed and stopped.
class CoroutineTaskManager : public Component {
 public:
  // A started task keeps itself alive.
  class Task : public std::enable_shared_from_this<Task> {
   public:
    explicit Task(Routine routine) : _coroutine(std::move(routine)) {}

    bool Running() const { return _running; }
    bool Paused() const { return _paused; }

    // The first step comes a frame later.
    void Start();
    void Stop();
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }

    // True when Stop ended it.
    Signal<bool> Finished;

   private:
    static Routine Drive(std::shared_ptr<Task> task);

    Routine _coroutine;
    RoutineHandle _driver;
    bool _running = false;
    bool _paused = false;
    bool _stopped = false;
  };

  static std::shared_ptr<Task> CreateTask(Routine routine);
};

// A task as a value to keep in a field.
class CoroutineTask : public Tracked {
 public:
  explicit CoroutineTask(Routine c, bool autoStart = true);

  bool Running() const { return _task->Running(); }
  bool Paused() const { return _task->Paused(); }

  void Start() { _task->Start(); }
  void Stop() { _task->Stop(); }
  void Pause() { _task->Pause(); }
  void Resume() { _task->Resume(); }

  Signal<bool> Finished;

 private:
  std::shared_ptr<CoroutineTaskManager::Task> _task;
};

}  // namespace Pelagon
