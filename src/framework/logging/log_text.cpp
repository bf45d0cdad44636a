/*
 * Formats the local time and shortens function signatures for the loggers.
 */
#include "framework/logging/log_text.h"

#include <fmt/core.h>

#include "engine/host/host.h"
#include "framework/type_name.h"

namespace Pelagon::LogText {

std::string ShortLocalTime() {
  const DateTime::Parts now = CurrentHost().LocalNow().Split();
  return fmt::format("{:02}:{:02}", now.hour, now.minute);
}

std::string FunctionName(std::string_view signature) {
  signature = signature.substr(0, signature.find('('));
  // Without a space rfind gives npos, and npos + 1 wraps to 0, so a signature without a return
  // type is kept whole.
  return Dotted(std::string(signature.substr(signature.rfind(' ') + 1)));
}

}  // namespace Pelagon::LogText
