/*
 * Makes AndroidPlatform, held as a service, the object behind PlatformFactory::Instance.
 */
#include "platform/bridge/platform_factory.h"

#include "engine/core/service.h"
#include "platform/bridge/android_platform.h"

namespace Pelagon {

PlatformFactory& PlatformFactory::Instance() { return Service<AndroidPlatform>(); }

}  // namespace Pelagon
