#pragma once

#include <fmt/core.h>

#include <source_location>
#include <string_view>

#include "engine/core/ref.h"

namespace Pelagon {

// The game code's logger: each line is coloured by its level and names its caller.
namespace LogUtility {

enum class LogLevel { None, Exception, Error, Warning, Info };

inline constexpr std::string_view infoColor = "#909090";
inline constexpr std::string_view warningColor = "orange";
inline constexpr std::string_view errorColor = "red";

LogLevel& logLevel();

using Caller = std::source_location;
using Sender = Ref<Tracked>;

// A format that remembers where it was written.
struct Format {
  Format(const char* format, Caller from = Caller::current()) : text(format), caller(from) {}
  std::string_view text;
  Caller caller;
};

// A `sender` that is a scene object is named after the line.
void LogInfo(std::string_view message, Sender sender = nullptr, Caller caller = Caller::current());
void LogWarning(std::string_view message, Sender sender = nullptr, Caller caller = Caller::current());
void LogError(std::string_view message, Sender sender = nullptr, Caller caller = Caller::current());
void LogException(const std::exception& exption, Sender sender = nullptr, Caller caller = Caller::current());
// Also stops game time.
void LogBreak(std::string_view message, Sender sender = nullptr, Caller caller = Caller::current());
void LogFilled(Format format, Sender sender, fmt::format_args args);

template <class... Args>
void LogFormat(Format format, const Args&... args) {
  LogFilled(format, nullptr, fmt::make_format_args(args...));
}

template <class Object, class... Args>
void LogFormat(Format format, const Ref<Object>& sender, const Args&... args) {
  LogFilled(format, sender, fmt::make_format_args(args...));
}

}  // namespace LogUtility
}  // namespace Pelagon
