/*
 * Steps an engine on a simulated device in fixed frames and gathers its log lines. Waits and
 * touches all come down to Frames, which moves the host's clock on before each engine frame. A
 * restart replaces the engine, while the host and the remembered finger positions stay.
 */
#include "support/engine_test.h"

namespace Pelagon {

std::string ContentFolder() { return PELAGON_CONTENT_DIR; }

// The listener is the last member, so the lock and both lists exist before it and outlive it.
LogCapture::LogCapture()
    : _listener([this](LogKind kind, std::string_view line) {
        const std::lock_guard lock(_mutex);
        _lines.emplace_back(line);
        if (kind == LogKind::Fault) _faults.emplace_back(line);
      }) {
  Log::SetEnabled(false);
}

LogCapture::~LogCapture() {
  for (const std::string& fault : TakeFaults()) ADD_FAILURE() << "unexpected fault: " << fault;
}

int LogCapture::Count(std::string_view text) const {
  const std::lock_guard lock(_mutex);
  const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
  return static_cast<int>(std::ranges::count_if(_lines, holdsText));
}

std::vector<std::string> LogCapture::TakeFaults() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_faults, {});
}

EngineTest::EngineTest() { Restart(); }

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    host.Advance(kFrame);
    engine->Frame();
  }
}

// Rounds to the nearest frame: 0.34 seconds is 10.2 frames, so 10 run.
void EngineTest::Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

void EngineTest::Restart() { engine.emplace(host); }

void EngineTest::Press(Vec2 point, int finger) {
  host.Send({HostEvent::Kind::TouchDown, _fingers[finger] = point, finger});
  Frames();
}

void EngineTest::MoveTo(Vec2 point, int finger) {
  host.Send({HostEvent::Kind::TouchMove, _fingers[finger] = point, finger});
  Frames();
}

void EngineTest::Lift(int finger) {
  // The release lands where this finger was last pressed or moved.
  host.Send({HostEvent::Kind::TouchUp, _fingers[finger], finger});
  Frames();
}

void EngineTest::Tap(Vec2 point) {
  Press(point);
  Lift();
}

void EngineTest::Drag(Vec2 from, Vec2 to) {
  constexpr int kSteps = 8;
  Press(from);
  // Press has covered the start, so steps run from 1/8 to 8/8, the end point.
  for (int step = 1; step <= kSteps; ++step) MoveTo(Lerp(from, to, static_cast<float>(step) / kSteps));
  Lift();
}

Ref<SceneObject> EngineTest::Make(std::string_view json, Ref<SceneObject> parent) {
  return Instantiate(*Template::Parse(json), parent);
}

}  // namespace Pelagon
