/*
 * Runs the game on a simulated device and works it through host events. An action queues a touch,
 * text or key event on _host and then runs a frame, in which the engine can handle it. Named
 * targets are looked up through Sight and become points before a touch is sent. _fingers holds the
 * last point of each finger that is down, so a Press must come before a Move. Nothing can run
 * frames before Launch. Problems gather from the log and the asset callback until TakeProblems
 * empties the list.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include "app/app.h"
#include "engine/widgets/event_system.h"
#include "gameplay/record/player_mgr.h"
#include "metagame/game_guide_ctrl.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

using Kind = HostEvent::Kind;

constexpr int kDragFrames = 10;
constexpr std::string_view kMissingEntryLine = "语言表没有";

// Rounds to the nearest frame: 2 s is 60 frames, 0.01 s is none.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / Driver::kFrame)); }

}  // namespace

// Members are built in the order of their declaration, so the listener exists before _host, and
// they are destroyed in reverse, the engine before the host it was given.
Driver::Driver(std::string contentFolder, std::string dataFolder)
    : _listener([this](LogKind kind, std::string_view line) { OnLog(kind, line); }),
      _host(std::move(contentFolder), std::move(dataFolder)) {}

void Driver::Launch() {
  Kill();
  _engine.emplace(_host);
  Assets::OnMissing().Add(
      this, [this](std::string_view path) { AddProblem(fmt::format("missing asset {}", path)); });
  LoadGame();
  Frames(2);
}

void Driver::LaunchAtHome(const std::function<void(Player&)>& edit) {
  Launch();
  {
    SaveStore store("player.esl");
    auto player = store.Load<Player>("Player");
    player.completeGuideList = {static_cast<int>(GuideType::GamePageMoveFx),
                                static_cast<int>(GuideType::MainPageBuy),
                                static_cast<int>(GuideType::MainPageMearge)};
    // Runs after the hints are marked as seen, so `edit` can still change that list.
    if (edit) edit(player);
    store.Save("Player", player);
    store.Flush();
  }
  // Launch goes through Kill, not Quit, so the first game gets no notice to quit that could make
  // it save over the edited record.
  Launch();
}

void Driver::Quit() {
  if (_engine) _engine->NotifyQuit();
  Kill();
}

void Driver::Kill() {
  _engine.reset();
  _fingers.clear();
  // Drops events that were sent but not yet handled, or they would wait for the next engine.
  _host.PollEvents();
}

void Driver::Restart(double secondsAway) {
  Quit();
  // The clock moves while no engine exists, so the absence passes without a single frame.
  _host.Advance(secondsAway);
  Launch();
}

void Driver::SetBackground(bool inBackground) {
  _host.Send({inBackground ? Kind::Background : Kind::Foreground});
  // No TouchUp is sent for these fingers. A later Lift does nothing and a later Move throws.
  if (inBackground) _fingers.clear();
  Frames();
}

void Driver::SetOnline(bool online) {
  _host.reachability = online ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // Tested before each frame, since the previous one may have asked to quit.
    if (!_engine || _engine->QuitRequested()) throw PlaytestError("the game is not running");
    _host.Advance(kFrame);
    _engine->Frame();
  }
}

void Driver::Wait(double seconds) { Frames(FramesIn(seconds)); }

bool Driver::WaitFor(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last: 1 s allows 30 frames
  // and 31 tests, 0 s a single test.
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Frames();
  }
  return true;
}

void Driver::Until(std::string_view path, double seconds) {
  if (WaitFor([path] { return Sight::Find(path) && !IsBlocked(); }, seconds)) return;
  throw PlaytestError(
      fmt::format("{} is {} after {} s", path, Sight::Find(path) ? "blocked" : "not on screen", seconds));
}

void Driver::Press(Vec2 point, int finger) {
  // A finger that is already down is lifted first, which costs a frame of its own, so that no two
  // TouchDown events follow each other without a TouchUp.
  if (IsDown(finger)) Lift(finger);
  _host.Send({Kind::TouchDown, _fingers[finger] = point, finger});
  Frames();
}

void Driver::Move(Vec2 point, int finger) {
  if (!IsDown(finger)) throw PlaytestError("no finger is down");
  _host.Send({Kind::TouchMove, _fingers[finger] = point, finger});
  Frames();
}

void Driver::Lift(int finger) {
  if (!IsDown(finger)) return;
  // Taking the finger out of the map also yields its last point, which is where the TouchUp
  // happens.
  _host.Send({Kind::TouchUp, _fingers.extract(finger).mapped(), finger});
  Frames();
}

void Driver::Type(const std::string& text) {
  _host.Send({.kind = Kind::Text, .text = text});
  Frames();
}

void Driver::PressKey(Key key) {
  _host.Send({.kind = Kind::KeyDown, .key = key});
  _host.Send({.kind = Kind::KeyUp, .key = key});
  Frames();
}

void Driver::TapAt(Vec2 point) {
  Press(point);
  Lift();
}

void Driver::DragBetween(Vec2 from, Vec2 to) {
  Press(from);
  // Starts at 1 because Press has already touched `from`. From x = 0 to 100 the moves go to 10, 20
  // and so on, and the last lands exactly on `to`.
  for (int step = 1; step <= kDragFrames; ++step)
    Move(Lerp(from, to, static_cast<float>(step) / kDragFrames));
  Lift();
}

void Driver::Tap(std::string_view path) { TapAt(TouchPoint(path)); }

bool Driver::TryTap(std::string_view path) {
  const Ref<SceneObject> object = IsBlocked() ? nullptr : Sight::Find(path);
  if (!object) return false;
  TapAt(Sight::ScreenCenterOf(object));
  return true;
}

void Driver::Drag(std::string_view from, std::string_view to) {
  DragBetween(TouchPoint(from), Sight::ScreenCenterOf(Expect(to)));
}

Vec2 Driver::TouchPoint(std::string_view path) const {
  const Ref<SceneObject> object = Expect(path);
  const Vec2 point = Sight::ScreenCenterOf(object);
  const Ref<SceneObject> hit = EventSystem::TopmostAt(point);
  // A hit inside the object, such as a button's label, or on an ancestor of it is accepted. So is
  // no hit at all.
  if (hit && !hit->IsWithin(object) && !object->IsWithin(hit)) {
    throw PlaytestError(fmt::format("{} is covered by {}", path, hit->PathName()));
  }
  return point;
}

Ref<SceneObject> Driver::Expect(std::string_view path) const {
  const Ref<SceneObject> object = IsRunning() ? Sight::Find(path) : nullptr;
  if (!object) throw PlaytestError(fmt::format("{} is not on screen", path));
  return object;
}

void Driver::Expect(std::string_view path, std::string_view text) const {
  const std::string shown = Sight::TextOf(Expect(path)).value_or("");
  if (shown != text) throw PlaytestError(fmt::format(R"({} shows "{}", not "{}")", path, shown, text));
}

bool Driver::IsBlocked() {
  const Ref<UIController> ui = UIController::getInstance();
  return ui && ui->IsBlocking();
}

void Driver::OnLog(LogKind kind, std::string_view line) {
  if (kind == LogKind::Fault || line.starts_with(kMissingEntryLine)) AddProblem(std::string(line));
}

void Driver::AddProblem(std::string problem) {
  const std::lock_guard lock(_problemsMutex);
  // A fault that repeats each frame is kept once, until TakeProblems empties the list.
  if (std::ranges::find(_problems, problem) == _problems.end()) _problems.push_back(std::move(problem));
}

std::vector<std::string> Driver::TakeProblems() {
  const std::lock_guard lock(_problemsMutex);
  return std::exchange(_problems, {});
}

}  // namespace Pelagon
