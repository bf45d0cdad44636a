/*
 * Shortens text to a display width, walking whole code points so that a cut never splits a UTF-8
 * sequence.
 */
#include "framework/text/tools_util.h"

#include <utf8cpp/utf8.h>

namespace Pelagon::ToolsUtil {

std::string GetSubString(std::string_view str, int length) {
  // utf8::next throws on malformed input, so that is replaced first.
  const std::string text = utf8::replace_invalid(std::string(str));
  int width = 0;
  for (auto next = text.begin(); next != text.end();) {
    const auto start = next;
    const char32_t character = utf8::next(next, text.end());
    width += character >= U'\u4e00' && character <= U'\u9fa5' ? 2 : 1;
    if (width > length) return std::string(text.begin(), start) + "..";
  }
  return text;
}

}  // namespace Pelagon::ToolsUtil
