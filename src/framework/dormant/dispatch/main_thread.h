#pragma once

#include <atomic>
#include <functional>

#include "framework/mono_singleton.h"

// Ways between worker threads and the main thread. Each must first be used on the main thread; after
// that its static operations work on any, and the engine's end waits for the pools' jobs.
//
// A worker may copy a Ref but neither make nor follow one. So take the owner of its answer beforehand:
//   MirtLoom::RunAsync([self = Ref(this)] { MirtLoom::QueueOnMainThread({self, [self] { self->Show(); }});
//   });
namespace Pelagon {

// Delays are in seconds of game time. What a job throws is logged as a fault.
class MirtLoom : public Component {
 public:
  static void Initialize();
  // Main thread only. Empty for good once it was disabled; what is queued then is dropped.
  static Ref<MirtLoom> Current();

  static void QueueOnMainThread(Action action, float time = 0);
  static void RunAsync(std::function<void()> a);

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Update() override;
};

// Delays are in milliseconds of the wall clock. What a job throws goes to standard output.
class AsyncAction : public DDOLSingleton<AsyncAction> {
 public:
  static void QueueOnMainThread(Action action, double time = 0);
  static void RunAsync(std::function<void()> a);

 private:
  void OnCreate() override;
  void Update() override;
};

// Starts routines on the main thread for workers.
class MainThreadTask : public Component {
 public:
  class Flag {
   public:
    void Set() { m_isFinished = true; }
    bool IsSet() const { return m_isFinished; }

   private:
    std::atomic<bool> m_isFinished = false;
  };

  static void Init();

  static void RunAsync(Action action);
  static void RunAsync(Routine routine);
  // Workers only: the main thread would wait for itself. Also returns when the component goes away.
  static void RunUntilFinish(Action action, const Flag* cancelFlag = nullptr);
  static void RunUntilFinish(Routine routine, const Flag* cancelFlag = nullptr);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace Pelagon
