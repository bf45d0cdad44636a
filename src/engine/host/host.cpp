/*
 * Reads content files and merges the two layers of host settings through the host's own folders
 * and file system.
 */
#include "engine/host/host.h"

#include "engine/core/log.h"
#include "engine/io/json.h"

namespace Pelagon {

void HostSettings::Fields(FieldVisitor& field) {
  field("ntpHost", ntpHost);
  field("ntpPort", ntpPort);
  field("hostIpUrl", hostIpUrl);
  field("assumeOnline", assumeOnline);
}

std::optional<std::string> Host::ReadContent(std::string_view file) {
  return Files().Read(ContentFolder() + "/" + std::string(file));
}

HostSettings Host::ReadSettings() {
  HostSettings settings;
  for (const std::string& folder : {ContentFolder(), DataFolder()}) {
    const std::string path = folder + "/host.json";
    try {
      // Decoding works on a copy, so a file that fails halfway changes nothing. Data comes second
      // and so wins over content.
      HostSettings changed = settings;
      if (const auto text = Files().Read(path)) Decode(ParseJson(*text), changed, {.rejectUnknown = true});
      settings = changed;
    } catch (const std::exception& error) {
      Log::Notice(path + " is ignored: " + error.what());
    }
  }
  return settings;
}

}  // namespace Pelagon
