#pragma once

#include "playtest/driver.h"

namespace Pelagon {

// Steers by touch with a human's speed, reaction time and lapses, until the game ends or the time is up.
// It takes the revives that it is offered, fires its clear-screen charges and waves prompts away.
void Autoplay(Driver& game, double seconds);

// Random taps, drags, second fingers, typing and trips to the background. `check` runs after each.
void Monkey(Driver& game, double seconds, const std::function<void()>& check = nullptr);

}  // namespace Pelagon
