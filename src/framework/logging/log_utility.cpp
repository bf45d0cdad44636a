/*
 * Formats the game code's log lines with level, caller, time and optional scene object. The public
 * functions meet in Write, which applies the level threshold and sends the line on. LogFilled
 * first fills in a format and then logs the result as Info.
 */
#include "framework/logging/log_utility.h"

#include <fmt/format.h>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/scene_object.h"
#include "framework/logging/log_text.h"

namespace Pelagon::LogUtility {
namespace {

struct Settings {
  LogLevel level = LogLevel::Info;
};

std::string Describe(const Caller& caller) {
  const std::string_view file = caller.file_name();
  const std::string function = LogText::FunctionName(caller.function_name());
  return fmt::format("{}:{}():at line {}", file.substr(file.rfind('/') + 1),
                     function.substr(function.rfind('.') + 1), caller.line());
}

void Write(LogLevel level, std::string_view message, Sender sender, const Caller& caller) {
  // A higher enum value is less urgent: at Warning, exceptions, errors and warnings pass and Info
  // is dropped.
  if (logLevel() < level) return;
  // Indexed by the LogLevel value, so the order must match the enum.
  constexpr std::array kNames{"NONE", "EXCEPTION", "ERROR", "WARNING", "INFO"};
  // Exception has no colour of its own and takes infoColor.
  const std::string_view color = level == LogLevel::Error     ? errorColor
                                 : level == LogLevel::Warning ? warningColor
                                                              : infoColor;
  std::string line = fmt::format("<color={3}>[{0}][{4}][{1}]</color><color=#008080ff>{2}</color>",
                                 kNames.at(static_cast<std::size_t>(level)),
                                 "Frame:" + LogText::ShortLocalTime(), message, color, Describe(caller));
  // The cast yields an empty reference when the sender is null or no scene object, and the line
  // then ends without a name.
  if (const Ref<SceneObject> object = sender.As<SceneObject>()) line += " (" + object->PathName() + ")";
  // Every level leaves through Log::Info; the severity survives in the line's text and colour.
  Log::Info(line);
}

}  // namespace

// Returns a reference, so assigning to the call changes the threshold.
LogLevel& logLevel() { return Service<Settings>().level; }

void LogInfo(std::string_view message, Sender sender, Caller caller) {
  Write(LogLevel::Info, message, sender, caller);
}

void LogWarning(std::string_view message, Sender sender, Caller caller) {
  Write(LogLevel::Warning, message, sender, caller);
}

void LogError(std::string_view message, Sender sender, Caller caller) {
  Write(LogLevel::Error, message, sender, caller);
}

void LogException(const std::exception& exption, Sender sender, Caller caller) {
  Write(LogLevel::Exception, exption.what(), sender, caller);
}

void LogBreak(std::string_view message, Sender sender, Caller caller) {
  LogInfo(message, sender, caller);
  // Runs even when the threshold has dropped the message.
  Time::SetScale(0);
}

void LogFilled(Format format, Sender sender, fmt::format_args args) {
  try {
    // Passes on the caller stored in the format; the default argument would name this function
    // instead.
    LogInfo(fmt::vformat(format.text, args), sender, format.caller);
  } catch (const fmt::format_error& error) {
    Log::Error(fmt::format("[LogUtility]---error->{0}", error.what()));
  }
}

}  // namespace Pelagon::LogUtility
