#pragma once

#include "bake/instrument.h"
#include "bake/jobs.h"

namespace Pelagon::Bake {

// One channel for an effect, two for a loop. What rings past a loop's end is added to its start.
std::vector<Samples> Perform(const Score& score, const Json& instruments);

// Writes the score's performance as the WAV file `name`.
Job SoundJob(const Path& score, const Path& instruments, const std::string& name);

}  // namespace Pelagon::Bake
