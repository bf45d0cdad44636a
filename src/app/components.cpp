#include "app/components.h"

#include "framework/components.h"
#include "platform/components.h"

namespace Pelagon {

void RegisterGameComponents() {
  RegisterFrameworkComponents();
  RegisterPlatformComponents();
}

}  // namespace Pelagon
