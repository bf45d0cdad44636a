#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/dormant/xml.h"

namespace Pelagon {

class Sprite;

// Odds and ends for XML, files, colours and geometry.
namespace Utils {

inline std::string ConvertXmlToString(const XmlDocument& xmlDoc) { return xmlDoc.IndentedText(); }
inline XmlDocument ConvertByteArrayToXmlDoc(std::string_view bs) { return XmlDocument::Parse(bs); }
XmlDocument GetLocalXmlDoc(const std::string& xmlfile);  // a content file; throws when missing or malformed

std::vector<std::uint8_t> StringToUTF8ByteArray(std::string_view text);
std::string UTF8ByteArrayToString(const std::vector<std::uint8_t>& bytes);  // replaces what is no UTF-8

// For a type that names its signals: void Events(auto&& event) { event("onDone", onDone); }
template <class T>
void RemoveEvent(T& c, std::string_view name) {
  c.Events([name](std::string_view eventName, auto& signal) {
    if (eventName == name) signal.Clear();
  });
}

// A copy that holds the event's present handlers; empty when no Signal<Args...> has that name.
template <class... Args, class T>
Signal<Args...> GetObjectEventList(T& p_Object, std::string_view p_EventName) {
  Signal<Args...> handlers;
  p_Object.Events([&]<class Event>(std::string_view name, const Event& signal) {
    if constexpr (std::is_same_v<Event, Signal<Args...>>) {
      if (name == p_EventName) handlers = signal;
    }
  });
  return handlers;
}

std::string GetDefaultFilePath();      // the data folder, with "/"
std::string GetStreamingAssetsPath();  // the content folder's address, with "/"
bool IsFileExistInDefaultPath(const std::string& name);
bool IsFileExistByPath(const std::string& path);
bool IsDirectoryExist(const std::string& fullpath);
void CreateDir(const std::string& path);
std::vector<std::string> GetAllFileFullNameInDir(const std::string& dirPath, const std::string& searchPatter);
// The sprite on the root of the template "SpritesRuntime/NAME".
Asset<Sprite> LoadSprite(const std::string& spriteName);

std::uint32_t Color32ToInt(Color c);       // 0xAARRGGBB
std::string ColorToHex(Color color);       // RRGGBBAA
Color HexToColor(const std::string& hex);  // RRGGBB or RRGGBBAA; throws std::invalid_argument for others
bool IsInteger(std::string_view str);      // digits only, and above 0
// Where two lines, each a point and a direction, meet. Nothing for parallel or skew ones.
std::optional<Vec3> IsLineCross(Vec3 p1, Vec3 v1, Vec3 p2, Vec3 v2);

}  // namespace Utils
}  // namespace Pelagon
