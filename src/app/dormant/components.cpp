#include "app/dormant/components.h"

#include "engine/scene/component.h"

namespace Pelagon {

void RegisterDormantComponents() {
  // Core services.

  // Movers and scene components.

  // The keyed UI.
}

}  // namespace Pelagon
