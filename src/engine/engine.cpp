/*
 * Owns the main loop and fixes the order in which a frame's work is done. Run repeats Frame, which
 * first takes the host's events, then goes through input, fixed steps, updates, animation, layout
 * and drawing, and at last destroys what was doomed. The engine registers itself in `current`,
 * through which CurrentHost finds the host.
 */
#include "engine/engine.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/host/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace Pelagon {
namespace {

Engine* current = nullptr;

void RunPhase(Phase phase) {
  Guarded([phase] { OnPhase(phase).Raise(); });
}

}  // namespace

Engine::Engine(Host& host)
    : _host(host), _startSeconds(host.RealSeconds()), _lastFrameSeconds(_startSeconds) {
  // Thrown before `current` changes, and a failed constructor runs no destructor, so the running
  // engine stays registered.
  if (current) throw std::logic_error("an engine is running already");
  current = this;
  RegisterEngineComponents();
  Random::Seed(host.RandomSeed());
  OnPhase(Phase::Draw).Add({&Scene::Current(), [] { Renderer::DrawFrame(); }});
}

Engine::~Engine() {
  // Set first, so that components can see from IsEnding why they are destroyed. Services and
  // `current` outlast the scene, so components can still reach them as they go.
  _ending = true;
  Scene::Current().DestroyEverything();
  EndServices();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

Host& CurrentHost() { return Engine::Current()._host; }

void Engine::Run() {
  // The first frame runs without a wait, and after a request to quit there is no further wait.
  for (Frame(); !QuitRequested(); Frame()) _host.WaitForNextFrame(_targetFrameRate, _inBackground);
  NotifyQuit();
}

void Engine::Frame() {
  TakeEvents();
  // In the background only events are taken: no time passes for the scene and no routine runs.
  if (_inBackground || QuitRequested()) return;

  const double now = _host.RealSeconds();
  Time::BeginFrame(now - std::exchange(_lastFrameSeconds, now));
  Scene& scene = Scene::Current();

  Service<Input>().BeginFrame();
  RunPhase(Phase::Input);
  // Runs as often as the clock asks, so a frame may have no fixed step or several.
  while (Time::BeginFixedStep()) {
    scene.RunFixedUpdates();
    RunPhase(Phase::Contacts);
    Routines::Run(RoutineMoment::FixedStep);
  }
  scene.RunStarts();
  scene.RunUpdates();
  Routines::Run(RoutineMoment::AfterUpdate);
  RunPhase(Phase::Tweens);
  // Again, so that what was made during this frame is not drawn before it has started.
  scene.RunStarts();
  scene.RunAnimation();
  scene.RunLateUpdates();
  // Follows the late updates because these still move things, such as the rows of a table view.
  RunPhase(Phase::Layout);
  if (_host.DrawsEveryFrame()) RunPhase(Phase::Draw);
  // Comes after drawing, which is when a requested screen capture is taken, and before doomed
  // objects go.
  Routines::Run(RoutineMoment::EndOfFrame);
  scene.DestroyDoomed();
  RunPhase(Phase::FrameEnd);
}

void Engine::NotifyQuit() { Scene::Current().NotifyQuit(); }

void Engine::TakeEvents() {
  for (HostEvent& event : _host.PollEvents()) {
    switch (event.kind) {
      case HostEvent::Kind::Quit: RequestQuit(); break;
      case HostEvent::Kind::Background: SetInBackground(true); break;
      case HostEvent::Kind::Foreground: SetInBackground(false); break;
      default:
        // Input that arrives in the background is dropped, not kept for the return.
        if (!_inBackground) Service<Input>().Queue(std::move(event));
    }
  }
}

void Engine::SetInBackground(bool inBackground) {
  // Hosts may repeat an event; only a real change cancels input, resets the clock and tells the
  // scene.
  if (std::exchange(_inBackground, inBackground) == inBackground) return;
  if (inBackground) Service<Input>().CancelAll();
  // Time away is no frame time.
  _lastFrameSeconds = _host.RealSeconds();
  Scene::Current().NotifyBackground(inBackground);
}

}  // namespace Pelagon
