#include "framework/components.h"

#include "framework/resource_manager.h"

namespace Pelagon {

void RegisterFrameworkComponents() { ComponentTypes::Add<PoolObject>("PoolObject"); }

}  // namespace Pelagon
