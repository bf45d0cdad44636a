/*
 * Gathers the fixed names that the app shares: folders, preference keys, colours, tags and content
 * paths. The folders in AppConst are functions, because they are built on the host's data folder
 * at each call, while the rest are compile-time constants. AppVersion is the one record here: Load
 * creates it from JSON, Fields ties its members to their names there, and OnValueChanged derives
 * the full version text.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/fields.h"

namespace Pelagon {

// The app's folders and the preference keys of its versions.
namespace AppConst {

std::string AssetPath();  // the player's data folder
// These folders end without a slash, unlike the content paths in Constants, so add one before a
// file name.
inline std::string CachePath() { return AssetPath() + "/cache"; }
inline std::string UpdateCachePath() { return AssetPath() + "/updatecache"; }
inline std::string DataPath() { return AssetPath() + "/data"; }

// Values are stored under these texts, so a changed text no longer finds what was saved under the
// old one.
inline constexpr const char* KEY_BASE_APK_VERSION = "__PACKAGE_VERSION__";
inline constexpr const char* KEY_APK_BUILD_VERSION = "__PACKAGE_BUILD_VERSION__";
inline constexpr const char* KEY_APP_CURRENT_VERSION = "__CURRENT_VERSION__";
inline constexpr const char* KEY_CACHE_HOTFIX_VERSION = "__CACHE_HOTFIX_VERSION__";

}  // namespace AppConst

// A release's numbers and notes, from a JSON file of the content.
class AppVersion : public AssetBase {
 public:
  static Asset<AppVersion> Load(const std::string& path);
  void Fields(FieldVisitor& field);
  // Load doesn't call this itself; call it after changing one of the numbers, or Version keeps its
  // old text.
  void OnValueChanged();  // composes Version from the four numbers

  int MainVersion = 0, StoreVersion = 0, HotUpdateVersion = 0, BuildVersion = 0;
  std::string Version, MinVersion, RecommandVersion, UpdateContent;
  std::map<std::string, std::string> Data;
};

// Standard colours, tags and content folders.
namespace Constants {

// An alpha of about 0.49. The float divisor matters: 125 / 255 in integers would be 0.
inline constexpr Color ColorUIMask{0, 0, 0, 125.0f / 255};
inline constexpr Color ColorWhite = Color::White();
inline constexpr Color ColorRed{1, 0, 0, 1};
inline constexpr Color ColorGreen{0, 1, 0, 1};
inline constexpr Color ColorBlue{0, 0, 1, 1};
inline constexpr Color ColorBlack = Color::Black();
inline constexpr Color ColorYellow{1, 1, 0, 1};
inline constexpr Color ColorGray{0.5f, 0.5f, 0.5f, 1};

inline constexpr const char* UIViewTag = "UIView";
inline constexpr const char* UIIgnoreTag = "UIIgnore";
inline constexpr const char* UIPropertyTag = "UIProperty";

// The paths below end in a slash, so that names can be appended directly.
inline constexpr const char* AssetRoot = "content/";
inline constexpr const char* GameAssetBasePath = "Arts/";
inline constexpr const char* RawAssetBasePath = "Raw/";
inline constexpr const char* AppearanceDataPath = "Arts/Appearance/";
inline constexpr const char* UIModelSettingPath = "Arts/ModelSettings/";
inline constexpr const char* ModelAnimatorPath = "Arts/Animator/";
inline constexpr const char* ModelAnimClipsPath = "Arts/Clips/";
inline constexpr const char* LutifyTexturePath = "Textures/Grading/";
inline constexpr const char* UIExportPrefabReltaPath = "Prefabs/UI/";
// Equals AssetRoot followed by UIExportPrefabReltaPath, but is written out, so change them
// together.
inline constexpr const char* UIExportPrefabPath = "content/Prefabs/UI/";
inline constexpr const char* UIExportCSScriptPath = "src/screens/";
inline constexpr const char* UIExportLuaViewPath = "content/Scripts/Views/";
inline constexpr const char* UIExportLuaAtlasCfgPath = "content/Scripts/Atlases/";

}  // namespace Constants
}  // namespace Pelagon
