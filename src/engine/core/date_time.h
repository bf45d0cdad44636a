#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace Pelagon {

// A moment between the years 1 and 9999, to the millisecond. It starts as the zero date, 0001-01-01.
class DateTime {
 public:
  struct Parts {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
  };

  static DateTime FromUnixSeconds(double seconds);
  static std::optional<DateTime> FromParts(const Parts& parts);
  static std::optional<DateTime> ParseIso(std::string_view text);

  Parts Split() const;
  std::string ToIso() const;  // "2026-03-01T12:30:00.000Z"
  double UnixSeconds() const;
  std::int64_t DayNumber() const;  // equal for two moments of one calendar day

  DateTime PlusSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const;
  std::int64_t MillisecondsSince(DateTime earlier) const { return _milliseconds - earlier._milliseconds; }
  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t _milliseconds = 0;
};

Value Encode(const DateTime& moment);
void Decode(const Value& value, DateTime& out, const ReadOptions&);

}  // namespace Pelagon
