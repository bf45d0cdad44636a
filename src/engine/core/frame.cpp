/*
 * Keeps the game's clocks and the signals of the frame's phases in one shared FrameState.
 * BeginFrame advances a scaled and an unscaled clock and adds the scaled time to a store, from
 * which BeginFixedStep takes equal steps.
 */
#include "engine/core/frame.h"

#include "engine/core/service.h"

namespace Pelagon {
namespace {

struct FrameState {
  // Sized by FrameEnd, which must stay the last phase; at() throws for a higher one.
  std::array<Signal<>, static_cast<std::size_t>(Phase::FrameEnd) + 1> phases;
  float scale = 1;
  bool held = false;
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double unscaledNow = 0;
  double unstepped = 0;
  bool inFixedStep = false;
  std::int64_t frames = 0;
};

FrameState& State() { return Service<FrameState>(); }

}  // namespace

Signal<>& OnPhase(Phase phase) { return State().phases.at(static_cast<std::size_t>(phase)); }

float Time::Delta() { return State().inFixedStep ? kFixedStep : State().delta; }
float Time::UnscaledDelta() { return State().unscaledDelta; }
double Time::Now() { return State().now; }
double Time::UnscaledNow() { return State().unscaledNow; }
std::int64_t Time::FrameCount() { return State().frames; }
// Holding leaves the set scale alone, so it applies again on release.
float Time::Scale() { return State().held ? 0 : State().scale; }
void Time::SetScale(float scale) { State().scale = std::max(scale, 0.0f); }
void Time::SetHeld(bool held) { State().held = held; }
bool Time::Held() { return State().held; }

void Time::BeginFrame(double realDelta) {
  FrameState& state = State();
  // After a long stall both clocks move by kMaxDelta at most.
  state.unscaledDelta = std::clamp(static_cast<float>(realDelta), 0.0f, kMaxDelta);
  state.delta = state.unscaledDelta * Scale();
  state.now += state.delta;
  state.unscaledNow += state.unscaledDelta;
  state.unstepped += state.delta;
  ++state.frames;
}

bool Time::BeginFixedStep() {
  FrameState& state = State();
  // Call it until it returns false, as that also makes Delta give the frame's own time again. With
  // 2.5 steps stored, it returns true twice and carries half a step over.
  state.inFixedStep = state.unstepped >= kFixedStep;
  if (state.inFixedStep) state.unstepped -= kFixedStep;
  return state.inFixedStep;
}

}  // namespace Pelagon
