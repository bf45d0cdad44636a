/*
 * Makes PoolObject known to the component registry under its name.
 */
#include "framework/components.h"

#include "framework/pools/resource_manager.h"

namespace Pelagon {

void RegisterFrameworkComponents() { ComponentTypes::Add<PoolObject>("PoolObject"); }

}  // namespace Pelagon
