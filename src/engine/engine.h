#pragma once

#include "engine/host/host.h"

namespace Pelagon {

// One run of a program on a host; one at a time. Its end destroys the scene and then every service.
class Engine {
 public:
  explicit Engine(Host& host);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();

  // Runs frames until the player or the program quits, then tells the components.
  void Run();
  // Takes the host's events and, unless the app is in the background, runs one frame.
  void Frame();
  // Tells the components that the app is quitting. An engine that ends without this was killed.
  void NotifyQuit();

  void RequestQuit(int exitStatus = 0) { _exitStatus = _exitStatus.value_or(exitStatus); }
  bool QuitRequested() const { return _exitStatus.has_value(); }
  int ExitStatus() const { return _exitStatus.value_or(0); }
  bool InBackground() const { return _inBackground; }
  // True while the scene is being taken down.
  bool IsEnding() const { return _ending; }
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }
  // Goes on in the background and whatever the time scale is.
  double RealSecondsSinceStart() const { return _host.RealSeconds() - _startSeconds; }

 private:
  friend Host& CurrentHost();

  void TakeEvents();
  void SetInBackground(bool inBackground);

  Host& _host;
  double _startSeconds;
  double _lastFrameSeconds;
  int _targetFrameRate = 0;
  bool _inBackground = false;
  std::optional<int> _exitStatus;
  bool _ending = false;
};

// Lists the engine's own component types for templates.
void RegisterEngineComponents();

}  // namespace Pelagon
