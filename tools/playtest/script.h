#pragma once

#include <iosfwd>

#include "playtest/driver.h"

namespace Pelagon {

// Runs one command a line (see docs/playtest.md) on a launched game. Throws PlaytestError, with the
// line's number, at the first command that fails or during which the game had a problem.
void RunScript(Driver& game, std::istream& script, std::ostream& out);

}  // namespace Pelagon
