/*
 * Reads the device's constant settings, replaces some fields and stores the result as the new
 * content of the same file.
 */
#include "support/settings_overlay.h"

#include "engine/io/json.h"
#include "framework/asset_paths.h"

namespace Pelagon {

std::string Overlaid(Value record, std::string_view json) {
  const Value changes = ParseJson(json);
  // Works on the top level, so a nested object replaces the old one whole.
  for (std::size_t i = 0; i < changes.Size(); ++i) record.Set(changes.Keys()[i], changes.At(i));
  return WriteJson(record);
}

void OverlaySettings(HeadlessHost& device, std::string_view json) {
  const std::string file = std::string(Files::constantConfig) + ".json";
  device.content[file] = Overlaid(ParseJson(device.ReadContent(file).value()), json);
}

}  // namespace Pelagon
