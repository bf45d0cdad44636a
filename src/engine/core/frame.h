#pragma once

#include <cstdint>

#include "engine/core/signal.h"

namespace Pelagon {

// The moments of a frame at which the engine's systems do their work, in order. Engine::Frame shows
// where the components' hooks lie between them.
enum class Phase { Input, Contacts, Tweens, Layout, Draw, FrameEnd };

Signal<>& OnPhase(Phase phase);

// Frame time, in seconds.
namespace Time {

inline constexpr float kFixedStep = 0.02f;
inline constexpr float kMaxDelta = 1.0f / 3;

float Delta();  // scaled; kFixedStep during a fixed step
float UnscaledDelta();
inline float Delta(bool unscaled) { return unscaled ? UnscaledDelta() : Delta(); }
double Now();  // scaled, since the start
double UnscaledNow();
std::int64_t FrameCount();

// A new scale counts from the next frame. While play is held the scale is 0; what is set meanwhile
// counts once the hold ends.
float Scale();
void SetScale(float scale);
void SetHeld(bool held);
// Unscaled time goes on while play is held; what acts for the player on that time waits, so that nothing is
// decided for them behind whatever holds play.
bool Held();

// For the frame loop.
void BeginFrame(double realDelta);
bool BeginFixedStep();  // false once this frame's steps are used up

}  // namespace Time
}  // namespace Pelagon
