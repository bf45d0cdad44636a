#pragma once

#include "bake/files.h"

namespace Pelagon::Bake {

// Brings `output` up to date with `source`, and returns how many jobs that took. Throws SourceError.
int BakeContent(const Path& source, const Path& output);

}  // namespace Pelagon::Bake
