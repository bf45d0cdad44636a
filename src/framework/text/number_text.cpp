/*
 * Formats numbers for display and trims text before it is parsed.
 */
#include "framework/text/number_text.h"

#include <fmt/core.h>

namespace Pelagon {

// Negative zero equals 0 and is replaced, so it prints "0".
std::string FloatText(float value) { return fmt::format("{:.7G}", value == 0 ? 0.0f : value); }
std::string DoubleText(double value) { return fmt::format("{:.15G}", value == 0 ? 0.0 : value); }

std::string LevelLabel(int lv) { return "LV." + std::to_string(lv); }

std::string_view BareNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  if (!text.empty()) text.remove_prefix(text.find_first_not_of(kBlanks));
  // from_chars rejects a leading plus. "+-5" keeps its plus and so stays invalid.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

}  // namespace Pelagon
