#pragma once

#include <mutex>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/host/headless_host.h"
#include "playtest/sight.h"

namespace Pelagon {

struct Player;

// A step that could not be done, or an expectation that was not met.
class PlaytestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The real game on a simulated device, worked by touches alone. Points are pixels from the bottom left;
// paths are those of Sight::Find.
class Driver : public Tracked {
 public:
  static constexpr float kFrame = 1.0f / 30;

  explicit Driver(std::string contentFolder, std::string dataFolder = "");

  // The device: set it up before Launch.
  HeadlessHost& Device() { return _host; }

  void Launch();
  // On the main page, as a player who has seen the hints, after `edit` has changed the saved record.
  void LaunchAtHome(const std::function<void(Player&)>& edit = nullptr);
  bool IsRunning() const { return _engine.has_value(); }
  void Quit();
  void Kill();  // without saving
  void Restart(double secondsAway = 0);
  void SetBackground(bool inBackground);
  void SetOnline(bool online);

  void Frames(int count = 1);
  void Wait(double seconds);
  // Runs frames until the condition holds; false when the time ran out first.
  bool WaitFor(const std::function<bool()>& condition, double seconds);
  // Until the object is on screen and input is not blocked.
  void Until(std::string_view path, double seconds);

  // Each of these runs the frame that delivers it.
  void Press(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Lift(int finger = 0);
  void Type(const std::string& text);
  void PressKey(Key key);
  bool IsDown(int finger = 0) const { return _fingers.contains(finger); }

  void TapAt(Vec2 point);
  void DragBetween(Vec2 from, Vec2 to);
  // These three fail, naming the cover, when something else would get the touch.
  void Tap(std::string_view path);
  void Drag(std::string_view from, std::string_view to);
  Vec2 TouchPoint(std::string_view path) const;  // the object's centre

  // Taps it if it is on screen and input is not blocked.
  bool TryTap(std::string_view path);

  // Fails unless it is on screen.
  Ref<SceneObject> Expect(std::string_view path) const;
  void Expect(std::string_view path, std::string_view text) const;
  static bool IsBlocked();

  // Callbacks that threw, and assets and language entries that were missing, since the last call.
  std::vector<std::string> TakeProblems();

 private:
  void OnLog(LogKind kind, std::string_view line);
  void AddProblem(std::string problem);

  std::mutex _problemsMutex;
  std::vector<std::string> _problems;
  LogListener _listener;
  HeadlessHost _host;
  std::optional<Engine> _engine;
  std::map<int, Vec2> _fingers;
};

}  // namespace Pelagon
