/*
 * Declares one call for an event with a single property and one for an event with two, both taking
 * the values as ready-made text.
 */
#pragma once

#include <string>

// Sends analytics events with text properties.
namespace Pelagon::TAEventPropertiesCtrl {

void TAEventProperties(const std::string& eventName, const std::string& propertieName,
                       const std::string& value);
void TAEventProperties(const std::string& eventName, const std::string& propertieName1,
                       const std::string& value1, const std::string& propertieName2,
                       const std::string& value2);

}  // namespace Pelagon::TAEventPropertiesCtrl
