/*
 * Stores a moment as whole milliseconds since 0001-01-01 and converts it to and from calendar
 * parts, ISO text and Unix seconds. Text is read into Parts, which FromParts checks and turns into
 * a count; Split goes the other way for ToIso. FromParts and PlusSeconds both keep the count
 * between 0 and kLast, so the plain divisions in Split and DayNumber never meet a negative number.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>

namespace Pelagon {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDay = 86'400'000;
constexpr chrono::sys_days kZeroDate = chrono::year(1) / 1 / 1;
// The zero date lies 719162 days before 1970, so its negated day count gives the epoch's distance
// from zero: 62'135'596'800'000 ms.
constexpr std::int64_t kUnixEpoch = -kZeroDate.time_since_epoch().count() * kDay;
// The last millisecond of year 9999, one before year 10000 starts.
constexpr std::int64_t kLast = (chrono::sys_days(chrono::year(10000) / 1 / 1) - kZeroDate).count() * kDay - 1;

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
  DateTime epoch;
  epoch._milliseconds = kUnixEpoch;
  return epoch.PlusSeconds(seconds);
}

std::optional<DateTime> DateTime::FromParts(const Parts& p) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  if (!within(p.year, 1, 9999) || !within(p.month, 1, 12) || !within(p.day, 1, 31) ||
      !within(p.hour, 0, 23) || !within(p.minute, 0, 59) || !within(p.second, 0, 59) ||
      !within(p.millisecond, 0, 999)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(p.year) / p.month / p.day;
  // The ranges above let any month have 31 days; this turns down dates such as 30 February.
  if (!date.ok()) return std::nullopt;
  const int timeOfDay = ((p.hour * 60 + p.minute) * 60 + p.second) * 1000 + p.millisecond;
  DateTime moment;
  moment._milliseconds = (chrono::sys_days(date) - kZeroDate).count() * kDay + timeOfDay;
  return moment;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  Parts p;
  int length = 0;
  // %n stores how many characters were read and isn't counted in the result, so a full match gives
  // 6 and length marks where the fraction or the Z starts.
  const int count = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &p.year, &p.month,
                                &p.day, &p.hour, &p.minute, &p.second, &length);
  if (count != 6) return std::nullopt;
  text.remove_prefix(length);
  if (text.starts_with('.')) {
    text.remove_prefix(1);
    // Each digit is worth a tenth of the one before: ".5" adds 500. After three digits the worth
    // is 0, so further ones are read but dropped: ".1239" gives 123.
    for (int worth = 100; !text.empty() && text[0] >= '0' && text[0] <= '9'; worth /= 10) {
      p.millisecond += (text[0] - '0') * worth;
      text.remove_prefix(1);
    }
  }
  // Only UTC is accepted, with or without the Z; an offset such as +02:00 gives nullopt.
  return text.empty() || text == "Z" ? FromParts(p) : std::nullopt;
}

DateTime::Parts DateTime::Split() const {
  const chrono::year_month_day date = kZeroDate + chrono::days(DayNumber());
  const int time = static_cast<int>(_milliseconds % kDay);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = time / 3'600'000,
          .minute = time / 60'000 % 60,
          .second = time / 1000 % 60,
          .millisecond = time % 1000};
}

std::string DateTime::ToIso() const {
  const Parts p = Split();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", p.year, p.month, p.day, p.hour, p.minute,
                     p.second, p.millisecond);
}

double DateTime::UnixSeconds() const { return static_cast<double>(_milliseconds - kUnixEpoch) / 1000; }
std::int64_t DateTime::DayNumber() const { return _milliseconds / kDay; }
double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(MillisecondsSince(earlier)) / 1000;
}

DateTime DateTime::PlusSeconds(double seconds) const {
  const double sum = static_cast<double>(_milliseconds) + seconds * 1000;
  DateTime moment;
  // The clamp comes before the rounding, so a huge sum can't overflow the integer. kLast is below
  // 2^53, so a double holds it exactly.
  moment._milliseconds = std::llround(std::clamp(sum, 0.0, static_cast<double>(kLast)));
  return moment;
}

Value Encode(const DateTime& moment) { return Value::OfText(moment.ToIso()); }

void Decode(const Value& value, DateTime& out, const ReadOptions&) {
  const std::optional<DateTime> moment = DateTime::ParseIso(value.AsText());
  if (!moment) throw FieldError("expected a date such as 2026-03-01T12:30:00Z");
  out = *moment;
}

}  // namespace Pelagon
