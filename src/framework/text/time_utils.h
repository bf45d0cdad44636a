#pragma once

#include <string>

// Durations and dates as text.
namespace Pelagon::TimeUtils {

std::string secondsToString(int seconds);   // "02:05"
std::string secondsToString2(int seconds);  // "01:02:05"

}  // namespace Pelagon::TimeUtils
