#pragma once

namespace Pelagon {

// Lists every component type of the game for templates.
void RegisterGameComponents();

}  // namespace Pelagon
