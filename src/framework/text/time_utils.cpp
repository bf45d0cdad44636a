/*
 * Formats second counts as clock text; 3725 gives "62:05" without hours and "01:02:05" with them.
 */
#include "framework/text/time_utils.h"

#include <fmt/core.h>

namespace Pelagon::TimeUtils {

std::string secondsToString(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

std::string secondsToString2(int seconds) {
  return fmt::format("{:02}:{}", seconds / 3600, secondsToString(seconds % 3600));
}

}  // namespace Pelagon::TimeUtils
