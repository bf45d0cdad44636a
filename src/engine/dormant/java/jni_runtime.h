#pragma once

#include "engine/host/java_link.h"

namespace Pelagon {

// The backend for a real Java machine: `link.SetRuntime(MakeJniRuntime(link, {"-Djava.class.path=..."}))`.
// The class path must hold pelagon.EngineLink. A process has one machine, for good: the first call starts
// it with these options, and later ones join it. Throws JavaError.
std::unique_ptr<JavaRuntime> MakeJniRuntime(JavaLink& link, std::vector<std::string> options);

}  // namespace Pelagon
