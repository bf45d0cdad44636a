/*
 * Converts between stamps and dates, runs an adjustable clock and writes moments and durations as
 * text. The formatters for a ticket go through split and GetDateTime to LocalEpoch, so they all
 * follow the device's present offset. The clock's adjustment lives in a service: AdjustTimeValue
 * sets it, getNowTicket adds it and getNowTicketMs clears it, which also affects a later
 * secondsToTips.
 */
#include "framework/dormant/helpers/time_stamps.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/service.h"
#include "engine/host/host.h"
#include "framework/text/number_text.h"

namespace Pelagon::TimeUtils {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

struct TicketClock {
  const DateTime dt1 = DateTime::FromUnixSeconds(8 * kHour);
  double timeAdjustValue = 0;
};

// The start of 1970 in UTC as the local clock would show it: 02:00 at UTC+2. Adding a stamp to it
// gives a local date directly. Whole minutes also suit zones such as UTC+5:45.
DateTime LocalEpoch() {
  // Rounded, because the two clocks are read one after the other.
  const double offset = CurrentHost().LocalNow().SecondsSince(CurrentHost().UtcNow());
  return DateTime::FromUnixSeconds(std::round(offset / kMinute) * kMinute);
}

std::int64_t UnadjustedMilliseconds() {
  return CurrentHost().LocalNow().MillisecondsSince(Service<TicketClock>().dt1);
}

}  // namespace

DateTime GetTime(std::string_view timeStamp) {
  const auto seconds = ParseNumber<std::int64_t>(timeStamp);
  if (!seconds) throw std::invalid_argument("not a time stamp: " + std::string(timeStamp));
  return GetDateTime(*seconds);
}

DateTime GetDateTime(std::int64_t second) { return LocalEpoch().PlusSeconds(static_cast<double>(second)); }
DateTime GetUtcTime(std::int64_t utcSecond) {
  return DateTime::FromUnixSeconds(static_cast<double>(utcSecond));
}
// The division cuts towards zero, so 1500 ms before the epoch gives -1, not -2.
std::int64_t ConvertLongDateTime(DateTime time) { return time.MillisecondsSince(LocalEpoch()) / 1000; }
std::int64_t ConvertLongUtcDateTime(DateTime time) { return time.MillisecondsSince(GetUtcTime(0)) / 1000; }

double& timeAdjustValue() { return Service<TicketClock>().timeAdjustValue; }

void AdjustTimeValue(double serverMilliseconds) {
  // Taken from the unadjusted clock, so a second call replaces the first adjustment instead of
  // adding to it. With the server at 10000 and the device at 7500, it stores 2500; when the device
  // reaches 8500, getNowTicket gives 11.
  timeAdjustValue() = serverMilliseconds - static_cast<double>(UnadjustedMilliseconds());
}

std::int64_t getNowTicket() { return (UnadjustedMilliseconds() + std::llround(timeAdjustValue())) / 1000; }

std::int64_t getNowTicketMs() {
  timeAdjustValue() = 0;
  return UnadjustedMilliseconds();
}

DateParts split(std::int64_t ticket) {
  const DateTime moment = GetDateTime(ticket);
  const DateTime::Parts p = moment.Split();
  const int weekday = static_cast<int>(moment.DayNumber() % 7) + 1;  // day 0 was a Monday
  return {p.year, p.month, p.day, p.hour, p.minute, p.second, weekday};
}

std::string ToString(std::int64_t ticket) {
  const DateParts date = split(ticket);
  return fmt::format("{:04}-{:02}-{:02} {}", date.yr, date.mm, date.dd, toStringHHmm(ticket));
}

std::string toStringMMdd(std::int64_t ticket) {
  const DateParts date = split(ticket);
  return fmt::format("{:02}/{:02}", date.mm, date.dd);
}

std::string toStringHHmm(std::int64_t ticket) {
  const DateParts date = split(ticket);
  return fmt::format("{:02}:{:02}", date.hh, date.ms);
}

std::string getDateFormat(std::int64_t ticket) {
  const DateParts date = split(ticket);
  return fmt::format("{}月{}日", date.mm, date.dd);
}

std::string secondsToString1(int seconds) {
  return fmt::format("{:02}分{:02}秒", seconds / kMinute, seconds % kMinute);
}

std::string secondsToString3(int seconds) {
  // The rest is cut off, not rounded: 3599 gives "59分".
  if (seconds < kMinute) return fmt::format("{:02}秒", seconds);
  if (seconds < kHour) return fmt::format("{:02}分", seconds / kMinute);
  if (seconds < kDay) return fmt::format("{:02}时", seconds / kHour);
  return fmt::format("{}天", seconds / kDay);
}

std::string secondsToString4(int seconds) {
  // The days are left out below one day, but the hours always appear: 59 gives "00时00分59秒".
  return fmt::format("{}{:02}时{}", seconds >= kDay ? secondsToString3(seconds) : "", seconds % kDay / kHour,
                     secondsToString1(seconds % kHour));
}

int SecondsToDay(std::int64_t seconds) { return static_cast<std::int32_t>(seconds) / kDay; }

std::string secondsToTips(std::int64_t seconds) {
  constexpr std::array<std::pair<int, const char*>, 5> kUnits{
      {{365 * kDay, "年前"}, {30 * kDay, "个月前"}, {kDay, "天前"}, {kHour, "小时前"}, {kMinute, "分钟前"}}};
  // A ticket of 0 is reserved for this text and isn't taken as a moment in 1970.
  if (seconds == 0) return "离线";
  const std::int64_t age = getNowTicket() - seconds;
  for (const auto& [length, suffix] : kUnits) {
    // The units run from long to short and the first one exceeded wins. An age must be above the
    // unit's length: 3600 seconds gives "60分钟前", 7200 gives "2小时前". A ticket in the future has a
    // negative age and falls through to the last text.
    if (age > length) return std::to_string(age / length) + suffix;
  }
  return "刚刚";
}

}  // namespace Pelagon::TimeUtils
