#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace Pelagon {

// The general format, whatever the locale: up to 7 (or 15) significant digits, "1.234568E+07" beyond.
std::string FloatText(float value);
std::string DoubleText(double value);

// A level as its labels show it: "LV.3".
std::string LevelLabel(int lv);

// Without the blanks around it and a leading "+".
std::string_view BareNumber(std::string_view text);

// Nothing unless the whole text is a number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = BareNumber(text);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace Pelagon
