#pragma once

#include "bake/jobs.h"

namespace Pelagon::Bake {

// The atlas groups that a theme's job writes: the board shows only the pictures, a game mostly the layers.
std::string PictureGroup(const std::string& theme);
std::string LayerGroup(const std::string& theme);

// Everything that comes from the creature drawings of one theme. `drawings` and `rigs` are relative to
// `source`.
Job ThemeJob(const Path& source, const std::string& theme, const std::vector<Path>& drawings,
             const std::vector<Path>& rigs);

}  // namespace Pelagon::Bake
