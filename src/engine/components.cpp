#include "engine/engine.h"
#include "engine/scene/component.h"

namespace Pelagon {

void RegisterEngineComponents() {}

}  // namespace Pelagon
