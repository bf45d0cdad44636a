/*
 * Finds the host's data folder and reads a release's version record from JSON content.
 */
#include "framework/dormant/core/constants.h"

#include <fmt/core.h>

#include "engine/host/host.h"
#include "engine/io/content.h"
#include "engine/io/json.h"

namespace Pelagon {

std::string AppConst::AssetPath() { return CurrentHost().DataFolder(); }

Asset<AppVersion> AppVersion::Load(const std::string& path) {
  const std::optional<std::string> text = ReadContent(path + ".json");
  // Missing content gives null here, before anything is parsed.
  if (!text) return nullptr;
  ReadOptions strict;
  strict.rejectUnknown = true;
  return std::make_shared<AppVersion>(Decoded<AppVersion>(ParseJson(*text), strict));
}

void AppVersion::Fields(FieldVisitor& field) {
  field("MainVersion", MainVersion);
  field("StoreVersion", StoreVersion);
  field("HotUpdateVersion", HotUpdateVersion);
  field("BuildVersion", BuildVersion);
  field("Version", Version);
  field("MinVersion", MinVersion);
  field("RecommandVersion", RecommandVersion);
  field("UpdateContent", UpdateContent);
  field("Data", Data);
}

void AppVersion::OnValueChanged() {
  Version = fmt::format("{}.{}.{}.{}", MainVersion, StoreVersion, HotUpdateVersion, BuildVersion);
}

}  // namespace Pelagon
