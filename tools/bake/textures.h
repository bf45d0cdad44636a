#pragma once

#include "bake/jobs.h"

namespace Pelagon::Bake {

// One atlas group from SVG files, named relative to `source`.
Job TexturesJob(const Path& source, const std::string& group, const std::vector<Path>& drawings);

// One atlas group of flags from a JSON list of country codes.
Job FlagsJob(const Path& list, const std::string& group);

Job WindowIconJob(const Path& drawing);

}  // namespace Pelagon::Bake
