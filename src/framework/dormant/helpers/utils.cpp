/*
 * Gathers small independent helpers for XML, files, sprites, colours and geometry, which mostly
 * pass their work to the engine. They share no state but differ in how they fail: some throw,
 * while the folder listing, the sprite loader and the line test return an empty result.
 */
#include "framework/dormant/helpers/utils.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include "engine/core/log.h"
#include "engine/io/content.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "framework/assets/asset_loader.h"
#include "framework/dormant/files/file_helper.h"
#include "framework/dormant/files/stream_file.h"
#include "framework/dormant/helpers/string_utils.h"

namespace Pelagon::Utils {

namespace FileHelper = Foundation::FileHelper;

XmlDocument GetLocalXmlDoc(const std::string& xmlfile) {
  const std::optional<std::string> bytes = ReadContent(xmlfile);
  if (!bytes) throw ContentError(xmlfile + ": no such file");
  return XmlDocument::Parse(*bytes);
}

// Copies the bytes unchecked, whereas the way back replaces invalid ones, so only valid UTF-8
// survives a round trip.
std::vector<std::uint8_t> StringToUTF8ByteArray(std::string_view text) { return {text.begin(), text.end()}; }

std::string UTF8ByteArrayToString(const std::vector<std::uint8_t>& bytes) {
  return utf8::replace_invalid(std::string(bytes.begin(), bytes.end()));
}

std::string GetDefaultFilePath() { return StreamFile::PersistentLocalPath(); }
std::string GetStreamingAssetsPath() { return StreamFile::FileAddress(StreamFile::StreamingLocalPath()); }
bool IsFileExistInDefaultPath(const std::string& name) {
  return IsFileExistByPath(GetDefaultFilePath() + name);
}
bool IsFileExistByPath(const std::string& path) { return FileHelper::IsFileExist(path); }
bool IsDirectoryExist(const std::string& fullpath) { return FileHelper::IsDirectoryExist(fullpath); }
void CreateDir(const std::string& path) { FileHelper::Mkdir(path); }

std::vector<std::string> GetAllFileFullNameInDir(const std::string& dirPath,
                                                 const std::string& searchPatter) {
  try {
    return FileHelper::FilesMatching(dirPath, searchPatter, FileHelper::Depth::ThisFolder);
  } catch (const std::exception& error) {
    // The caller can tell a failed listing from an empty one only by the log.
    Log::Error(error.what());
    return {};
  }
}

Asset<Sprite> LoadSprite(const std::string& spriteName) {
  const Asset<Template> holder = AssetLoader::Load<Template>("SpritesRuntime/" + spriteName);
  if (!holder) return nullptr;
  for (const Template::Part& part : holder->Root().components) {
    // The first component with such a field decides. Only the root is searched, not its children.
    if (const Value* sprite = part.fields.Find("sprite")) return Decoded<Asset<Sprite>>(*sprite);
  }
  return nullptr;
}

std::uint32_t Color32ToInt(Color c) {
  const auto [r, g, b, a] = ToBytes(c);
  // Alpha is widened first because a byte of 128 or more, shifted by 24 as an int, would reach the
  // sign bit. Opaque red gives 0xFFFF0000, but "FF0000FF" in ColorToHex.
  return std::uint32_t{a} << 24 | r << 16 | g << 8 | b;
}

std::string ColorToHex(Color color) {
  const auto [r, g, b, a] = ToBytes(color);
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", r, g, b, a);
}

Color HexToColor(const std::string& hex) {
  const std::optional<Color> color = ParseColor("#" + hex);
  if (!color) throw std::invalid_argument("not a colour: " + hex);
  return *color;
}

bool IsInteger(std::string_view str) {
  // "007" passes; "0" and "-5" don't. The length is unlimited, so passing doesn't mean that the
  // number fits an int.
  return StringUtils::IsNumberId(str) && str.find_first_not_of('0') != std::string_view::npos;
}

std::optional<Vec3> IsLineCross(Vec3 p1, Vec3 v1, Vec3 p2, Vec3 v2) {
  constexpr float kTolerance = 1e-5f;
  const Vec3 normal = glm::cross(v1, v2);
  // The cross product's length grows with both directions, so the scaled tolerance judges the
  // angle alone. A zero direction counts as parallel too, which keeps it from the division below.
  const bool parallel = glm::length(normal) <= kTolerance * glm::length(v1) * glm::length(v2);
  if (parallel || std::abs(glm::dot(p2 - p1, normal)) >= kTolerance) return std::nullopt;
  // For p1 (0,0,0), v1 (1,0,0), p2 (2,-1,0) and v2 (0,1,0), the factor is 2 and the lines meet at
  // (2,0,0).
  return p1 + v1 * (glm::dot(glm::cross(p2 - p1, v2), normal) / glm::dot(normal, normal));
}

}  // namespace Pelagon::Utils
