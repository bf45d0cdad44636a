#pragma once

#include <gtest/gtest.h>

#include <mutex>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/host/headless_host.h"
#include "engine/scene/template.h"

namespace Pelagon {

// The baked content of this build.
std::string ContentFolder();

// Collects the console's lines. A fault that the test didn't take fails it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  // How many lines so far hold that text.
  int Count(std::string_view text) const;
  std::vector<std::string> TakeFaults();

 private:
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
  std::vector<std::string> _faults;
  LogListener _listener;
};

// A running engine with an empty scene on a simulated device, at 30 frames a second.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30;

  EngineTest();

  void Frames(int count = 1);
  void Wait(float seconds);
  // A new engine on the same device, as after a kill.
  void Restart();

  // Each sends its touches and runs the frames that deliver them.
  void Press(Vec2 point, int finger = 0);
  void MoveTo(Vec2 point, int finger = 0);
  void Lift(int finger = 0);
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to);

  // Objects from a template's text.
  static Ref<SceneObject> Make(std::string_view json, Ref<SceneObject> parent = nullptr);

  LogCapture log;
  HeadlessHost host{ContentFolder()};
  std::optional<Engine> engine;
  // For the test's own callbacks.
  Tracked owner;

 private:
  std::map<int, Vec2> _fingers;
};

}  // namespace Pelagon
