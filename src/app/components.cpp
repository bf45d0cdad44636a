#include "app/components.h"

namespace Pelagon {

void RegisterGameComponents() {}

}  // namespace Pelagon
