#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "framework/text/time_utils.h"

// The part of TimeUtils that the game doesn't use. A stamp or ticket is seconds since 1970 began in UTC;
// dates are in the device's present time zone unless the name says UTC.
namespace Pelagon::TimeUtils {

DateTime GetTime(std::string_view timeStamp);  // throws std::invalid_argument for what is no whole number
DateTime GetDateTime(std::int64_t second);
DateTime GetUtcTime(std::int64_t utcSecond);
std::int64_t ConvertLongDateTime(DateTime time);
std::int64_t ConvertLongUtcDateTime(DateTime time);
inline std::string ConvertDateTime(DateTime time) { return std::to_string(ConvertLongDateTime(time)); }
inline std::string ConvertUtcDateTime(DateTime time) { return std::to_string(ConvertLongUtcDateTime(time)); }

// These count from 1970-01-01 08:00 on the local clock: true stamps only at UTC+8, or once adjusted.
double& timeAdjustValue();  // milliseconds
void AdjustTimeValue(double serverMilliseconds);
std::int64_t getNowTicket();
std::int64_t getNowTicketMs();  // also drops the adjustment

std::string ToString(std::int64_t ticket);       // "2026-03-02 10:00"
std::string toStringMMdd(std::int64_t ticket);   // "03/02"
std::string toStringHHmm(std::int64_t ticket);   // "10:00"
std::string getDateFormat(std::int64_t ticket);  // "3月2日"

struct DateParts {
  int yr, mm, dd, hh;
  int ms;  // the minute
  int ss;
  int dayofweek;  // Monday is 1, Sunday 7
};
DateParts split(std::int64_t ticket);

std::string secondsToString1(int seconds);  // "02分05秒"
std::string secondsToString3(int seconds);  // the largest unit alone
std::string secondsToString4(int seconds);  // "1天02时03分04秒"
int SecondsToDay(std::int64_t seconds);
std::string secondsToTips(std::int64_t seconds);  // how long ago that ticket was

}  // namespace Pelagon::TimeUtils
