/*
 * Turns a Long2, x times ten to the y, into short text with a suffix for its power of 1000.
 * ReadFile fills the suffix table, InThousands picks the step and scales the number to it, and the
 * formatting methods round or cut that value and append what GetUnit finds.
 */
#include "framework/text/unit_convert_mgr.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "framework/assets/json_serializer_api.h"
#include "framework/text/number_text.h"

namespace Pelagon {
namespace {

// A number as value times 1000 to the step.
struct Stepped {
  int step;
  double value;
};

// 1.5 with exponent 4 has the logarithm 4.18, a third of which truncates to step 1, and the value
// is 1.5 * 10^(4 - 3) = 15. Zero has no logarithm, so callers return before they get here.
Stepped InThousands(Long2 number) {
  const auto exponent = static_cast<double>(number.y);
  const double step = std::trunc((std::log10(std::abs(double{number.x})) + exponent) / 3);
  constexpr double kLastStep = std::numeric_limits<int>::max();
  return {static_cast<int>(std::min(step, kLastStep)), number.x * std::pow(10.0, exponent - 3 * step)};
}

// Keeps `length` characters from the decimal point on, and any exponent.
std::string CutAtPoint(std::string text, int length) {
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  const std::size_t end = std::min(text.find('E'), text.size());
  const std::size_t cut = std::min(point + std::max(length, 0), end);
  return text.erase(cut, end - cut);
}

}  // namespace

void UnitConvert::Fields(FieldVisitor& field) {
  field("x", x);
  field("y", y);
}

void UnitConvertMgr::ReadFile() {
  _unitConvertDic.clear();
  try {
    for (const UnitConvert& row : JsonSerializerAPI::ReadTable<UnitConvert>("JsonData/UnitConvert")) {
      if (!_unitConvertDic.emplace(row.x, row).second) throw ContentError("a step is listed twice");
    }
  } catch (const std::exception&) {
    // A failure part way drops the rows read so far, so numbers then go without suffixes rather
    // than with some of them.
    _unitConvertDic.clear();
    Log::Error("不存在配置文件UnitConvert");
  }
}

std::string UnitConvertMgr::GetUnit(int key) const {
  const auto found = _unitConvertDic.find(key);
  return found == _unitConvertDic.end() ? "" : found->second.y;
}

std::string UnitConvertMgr::GetFloatValue(Long2 lhs, int count) {
  if (lhs.x == 0) return "0";
  const auto [step, value] = InThousands(lhs);
  // 2.5 million is 2.5 at step 2 and is written as 2500 with the suffix of step 1; 15 million
  // stays 15 at step 2.
  const bool stepDown = step > 0 && std::abs(value) < 10;
  const double scale = std::pow(10.0, count);
  _uni = GetUnit(step);
  _aa = DoubleText(std::rint((stepDown ? value * 1000 : value) * scale) / scale);
  return CutAtPoint(_aa, count > 0 ? count + 1 : 0) + (stepDown ? GetUnit(step - 1) : _uni);
}

std::string UnitConvertMgr::GetValue(Long2 lhs, bool integer) const {
  if (lhs.x == 0) return "0";
  const auto [step, value] = InThousands(lhs);
  return DoubleText(integer ? std::rint(value) : value) + GetUnit(step);
}

std::string UnitConvertMgr::GetValue(Long2 lhs, int length) const {
  if (lhs.x == 0) return "0";
  const auto [step, value] = InThousands(lhs);
  const std::string text = DoubleText(value);
  const auto size = static_cast<std::size_t>(std::max(length, 0));
  // A cut right after the point takes one more character: "12.345" at length 3 gives "12.3", not
  // "12.".
  return text.substr(0, text.substr(0, size).ends_with('.') ? size + 1 : size) + GetUnit(step);
}

std::string UnitConvertMgr::GetIntValue(Long2 lhs, int length) const {
  return CutAtPoint(DoubleText(lhs.ToDouble()), length);
}

Long2 UnitConvertMgr::GetLong2IntValue(Long2 lhs) const {
  if (lhs.x == 0) return Long2::zero;
  // From step 2, a million, the number goes back as it is.
  return InThousands(lhs).step > 1 ? lhs : Long2::one * std::trunc(lhs.ToDouble());
}

}  // namespace Pelagon
