#pragma once

namespace Pelagon {

// Throws ContentError, one line that names the file, without the settings or a table that play depends on.
// Start-up calls it once the tables are read and before the player's record is, which is judged by them.
void RequirePlayableContent();

}  // namespace Pelagon
