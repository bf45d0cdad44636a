#pragma once

namespace Pelagon {

// Loads the first scene into the running engine; its launcher starts the game in the first frame.
// Throws ContentError when the scene is missing or broken.
void LoadGame();

}  // namespace Pelagon
