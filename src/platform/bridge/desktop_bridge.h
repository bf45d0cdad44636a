#pragma once

#include "engine/host/java_runtime.h"

namespace Pelagon {

// Stands in for Java on the desktop. Its one class is the bridge: ads are always ready and finish in the
// next frame, and analytics go to "analytics.jsonl" in the data folder. Nothing leaves the machine.
std::unique_ptr<JavaRuntime> MakeDesktopRuntime();

}  // namespace Pelagon
