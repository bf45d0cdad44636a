#include "app/components.h"

#include "framework/components.h"
#include "metagame/components.h"
#include "platform/components.h"
#include "screens/guide/components.h"

namespace Pelagon {

void RegisterGameComponents() {
  RegisterFrameworkComponents();
  RegisterPlatformComponents();
  RegisterMetagameComponents();
  RegisterGuideScreenComponents();
}

}  // namespace Pelagon
