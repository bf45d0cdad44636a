/*
 * Checks how worker threads hand work to the main thread and wait for it. MirtLoom and AsyncAction
 * queue actions that run as the test steps frames, MainThreadTask holds a worker until its routine
 * ends, and CoroutineTask lets a routine be paused or stopped. The actions append to one string,
 * so its content proves both what ran and in which order. The test thread is the main thread:
 * while it blocks, no queued action runs.
 */
#include <future>

#include "dormant/net/peer_test.h"
#include "engine/core/frame.h"
#include "framework/dormant/dispatch/coroutine_task.h"
#include "framework/dormant/dispatch/main_thread.h"

namespace Pelagon {
namespace {

class ThreadedDispatch : public PeerTest {
 protected:
  // The text is copied into the action, which may run frames after the caller's string is gone.
  Action Note(std::string text) {
    return {self, [this, text] { heard += text; }};
  }

  // Polls without waiting, because the worker can finish only while this thread goes on stepping
  // frames.
  static bool Ended(const std::future<void>& worker) {
    return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  const Ref<Tracked> self = &owner;
  std::string heard;
};

// Writes a letter between three kinds of wait, so the string tells which wait the routine is in.
// It keeps only a pointer, so the string must outlive the routine.
Routine Steps(std::string* heard) {
  *heard += "a";
  co_await EndOfFrame();
  *heard += "b";
  co_await Seconds(1);
  *heard += "c";
  co_await NextFixedStep();
  *heard += "d";
}

TEST_F(ThreadedDispatch, ActionsRunInOrderAndThoseTheyQueueWaitAFrame) {
  MirtLoom::QueueOnMainThread(Note("due "), -1);
  MirtLoom::QueueOnMainThread({self, [this] { MirtLoom::QueueOnMainThread(Note("inner ")); }});
  MirtLoom::QueueOnMainThread(Note("plain "));
  Frames();
  // The action with delay -1 is due at once, yet it runs after the undelayed ones. The inner
  // action was queued while the queue was running and waits for a later frame.
  EXPECT_EQ(heard, "plain due ");
  Frames(2);
  EXPECT_EQ(heard, "plain due inner ");

  // Disabling the current instance drops it: Current() becomes empty and an action queued
  // afterwards is not run.
  MirtLoom::Current()->SetEnabled(false);
  MirtLoom::QueueOnMainThread(Note("lost"));
  Frames();
  EXPECT_FALSE(MirtLoom::Current());
  EXPECT_EQ(heard, "plain due inner ");
}

TEST_F(ThreadedDispatch, AnActionThatThrowsCostsNoOtherAction) {
  const auto thrower = [this](const char* fault) {
    return Action{self, [fault] { throw std::runtime_error(fault); }};
  };
  MirtLoom::QueueOnMainThread(Note("a"));
  MirtLoom::QueueOnMainThread(thrower("queued"));
  MirtLoom::QueueOnMainThread(Note("b"));
  MirtLoom::QueueOnMainThread(thrower("delayed"), -1);
  MirtLoom::QueueOnMainThread(Note("c"), -1);
  AsyncAction::QueueOnMainThread(thrower("wall clock"));
  AsyncAction::QueueOnMainThread(Note("d"));
  // One throwing action sits in each of the three queues, next to others that must still run. The
  // extra frames show that nothing is run twice.
  Frames();
  EXPECT_EQ(heard, "abcd");
  Frames(2);
  EXPECT_EQ(heard, "abcd");
  EXPECT_THAT(log.TakeFaults(), testing::UnorderedElementsAre("queued", "delayed", "wall clock"));
}

TEST_F(ThreadedDispatch, DelaysFollowGameTimeOrTheWallClockFromAnyThread) {
  // Moves the clock away from zero, so a delay counted from the start instead of from now would
  // fire too early.
  Wait(5);
  const auto queue = [this] {
    MirtLoom::QueueOnMainThread(Note("g"), 1);
    AsyncAction::QueueOnMainThread(Note("w"), 1000);
  };
  queue();
  std::thread(queue).join();
  // Game time stands still from here on. The delay of 1000 milliseconds on the wall clock still
  // runs out, while the one of 1 second in MirtLoom waits until the scale is back at 1.
  Time::SetScale(0);
  Wait(0.9f);
  EXPECT_EQ(heard, "");
  Wait(0.3f);
  EXPECT_EQ(heard, "ww");
  Time::SetScale(1);
  Wait(2);
  EXPECT_EQ(heard, "wwgg");
}

TEST_F(ThreadedDispatch, ANinthJobWaitsAndAJobThatThrowsIsReportedAndFreesItsPlace) {
  std::atomic<int> started = 0;
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future();
  for (int i = 0; i < 8; ++i) {
    // Eight jobs hold all places until the promise is kept. Their exceptions must free those
    // places, or the ninth job would never start.
    MirtLoom::RunAsync([&started, released] {
      ++started;
      released.wait();
      throw std::runtime_error("dropped");
    });
  }
  EXPECT_TRUE(Eventually([&] { return started == 8; }));
  // RunAsync blocks its caller while the pool is full, so the call is made from another thread.
  // Made here, it would stop the test before it could release the others.
  const auto ninth = std::async(std::launch::async, [this] {
    MirtLoom::RunAsync([this] { MirtLoom::QueueOnMainThread(Note("ninth")); });
  });
  EXPECT_EQ(ninth.wait_for(std::chrono::milliseconds(30)), std::future_status::timeout);
  release.set_value();
  EXPECT_TRUE(Eventually([&] { return heard == "ninth" && log.Count("dropped") == 8; }));
  EXPECT_THAT(log.TakeFaults(), testing::ElementsAreArray(std::vector<std::string>(8, "dropped")));
}

TEST_F(ThreadedDispatch, NoAnswerOfManyWorkersIsLost) {
  MirtLoom::Initialize();
  for (int job = 0; job < 40; ++job) {
    AsyncAction::RunAsync([this] {
      for (int i = 0; i < 25; ++i) {
        // Alternates between undelayed and already due, so both of AsyncAction's queues are filled
        // while frames empty them. 40 jobs of 25 rounds with two actions each make 2000.
        AsyncAction::QueueOnMainThread(Note("."), -(i % 2));
        MirtLoom::QueueOnMainThread(Note("."));
      }
    });
    Frames();
  }
  EXPECT_TRUE(Eventually([&] { return heard.size() == 2000; }));
}

TEST_F(ThreadedDispatch, AWorkerWaitsUntilItsRoutineEndsThrowsOrIsCancelled) {
  MainThreadTask::Init();
  auto worker = std::async(std::launch::async, [this] { MainThreadTask::RunUntilFinish(Steps(&heard)); });
  EXPECT_TRUE(Eventually([&] { return heard == "ab"; }));
  // No frame is stepped during these 50 milliseconds, so the routine stays in its one second wait
  // and the worker with it.
  EXPECT_EQ(worker.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  Wait(1.2f);
  EXPECT_TRUE(Eventually([&] { return Ended(worker); }));
  EXPECT_EQ(heard, "abcd");

  worker = std::async(std::launch::async, [this] {
    MainThreadTask::RunUntilFinish(Action{self, [] { throw std::runtime_error("broken"); }});
  });
  EXPECT_TRUE(Eventually([&] { return Ended(worker); }));
  EXPECT_THAT(log.TakeFaults(), testing::ElementsAre("broken"));

  MainThreadTask::Flag cancel;
  // The flag is set before the call, so the worker returns without waiting. The join would hang
  // otherwise, as no frame runs during it.
  cancel.Set();
  std::thread([&] { MainThreadTask::RunUntilFinish(Note("never waited for"), &cancel); }).join();
  EXPECT_EQ(heard, "abcd");
}

// The engine's end waits for the pool, whose job waits for a frame that will never come.
TEST_F(ThreadedDispatch, TheEndOfTheEngineReleasesAndJoinsWorkers) {
  std::atomic<bool> returned = false;
  // The job writes to a local variable by reference, so it must end before the test does.
  // Restart() joins it and thereby also makes the flag ready to read.
  MirtLoom::RunAsync([&] {
    MainThreadTask::RunUntilFinish(Note("late"));
    returned = true;
  });
  Restart();
  EXPECT_TRUE(returned);
}

class CoroutineTasks : public ThreadedDispatch {};

TEST_F(CoroutineTasks, ATaskKeepsItsRoutinesWaitsAndCanBePaused) {
  CoroutineTask task(Steps(&heard), true);
  task.Finished.Add(&owner, [this](bool manual) { heard += manual ? " stopped" : " ended"; });
  EXPECT_EQ(heard, "");
  Frames();
  EXPECT_EQ(heard, "ab");
  Wait(0.9f);
  task.Pause();
  // The routine's one second wait goes on during the pause. It has run out by the time of
  // Resume(), so two frames are enough for the rest.
  Wait(1);
  EXPECT_EQ(heard, "ab");
  task.Resume();
  Frames(2);
  EXPECT_EQ(heard, "abcd ended");
  EXPECT_FALSE(task.Running());
}

TEST_F(CoroutineTasks, ATaskStoppedWhilePausedSaysSoOnce) {
  CoroutineTask task(Steps(&heard), false);
  task.Finished.Add(&owner, [this](bool manual) { heard += manual ? "stopped" : "ended"; });
  Frames(2);
  // No frame passes between a start and the stop or pause after it, so the routine writes no
  // letter. Two stops and a restart still report "stopped" only once.
  task.Start();
  task.Stop();
  task.Start();
  task.Pause();
  Frames(2);
  task.Stop();
  Frames(3);
  EXPECT_EQ(heard, "stopped");
}

}  // namespace
}  // namespace Pelagon
