/*
 * Packs one or two name and value pairs into a property set and passes it, with the event's name,
 * to the object that PlatformFactory hands out.
 */
#include "platform/ta_event_properties_ctrl.h"

#include "platform/bridge/platform_factory.h"

namespace Pelagon::TAEventPropertiesCtrl {

void TAEventProperties(const std::string& eventName, const std::string& propertieName,
                       const std::string& value) {
  PlatformFactory::Instance().TAEventPropertie(eventName,
                                               PlatformFactory::Properties{{propertieName, value}});
}

// Both pairs travel in one event, where two calls of the shorter overload would send two.
void TAEventProperties(const std::string& eventName, const std::string& propertieName1,
                       const std::string& value1, const std::string& propertieName2,
                       const std::string& value2) {
  PlatformFactory::Instance().TAEventPropertie(
      eventName, PlatformFactory::Properties{{propertieName1, value1}, {propertieName2, value2}});
}

}  // namespace Pelagon::TAEventPropertiesCtrl
