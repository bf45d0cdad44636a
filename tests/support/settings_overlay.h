#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "engine/host/headless_host.h"

namespace Pelagon {

// The record with the fields of a JSON object laid over its own, as JSON.
std::string Overlaid(Value record, std::string_view json);

// Lays some settings, given as a JSON object, over those of the device's content: R"({"playerHealth": 1})".
void OverlaySettings(HeadlessHost& device, std::string_view json);

}  // namespace Pelagon
