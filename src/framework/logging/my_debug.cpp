/*
 * Builds log lines from time, level, module and message, wraps them in colour markup and hands
 * them to the engine's log. Loggers live in one shared registry keyed by module name. The
 * formatting methods expand their arguments first and then go through Write.
 */
#include "framework/logging/my_debug.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "framework/logging/log_text.h"

namespace Pelagon {
namespace {

struct Registry {
  // These entries must exist beforehand, because the header's shortcuts pass an empty colour.
  std::map<std::string, MyDebug> MyDebugs{{"SYS", {"SYS", "#000000ff"}},
                                          {"RES", {"RES", "#008000ff"}},
                                          {"NET", {"NET", "#add8e6ff"}},
                                          {"UI", {"UI", "#008080ff"}}};
};

}  // namespace

MyDebug& MyDebug::Create(const std::string& module, const std::string& color) {
  // An existing logger is kept untouched. Map nodes don't move, so the returned reference survives
  // later insertions.
  return Service<Registry>().MyDebugs.try_emplace(module, MyDebug{module, color}).first->second;
}

void MyDebug::Log(std::string_view message) const {
  if (!DebugOut) return;
  // The module's own colour is used here alone; the other layouts fix theirs.
  Log::Info(fmt::format("{0} |{1}|<b><color={2}> {3}|      {4}</color></b>", LogText::ShortLocalTime(),
                        "INFO", color, module, message));
}

void MyDebug::LogError(std::string_view message) const {
  Write(Log::Error, "{0} |{1}|<color=red>{2}|   {3}</color>", "ERROR", message);
}

void MyDebug::LogWarning(std::string_view message) const {
  Write(Log::Warning, "{0} |{1}|<color=yellow><b>{2}|    {3}</b></color>", "WARNING", message);
}

void MyDebug::LogException(const std::exception& exception) const {
  if (DebugOut) Log::Exception(exception.what());
}

void MyDebug::WriteInfo(std::string_view format, fmt::format_args args) const {
  // Expansion happens before Write checks DebugOut, so a format that doesn't match its arguments
  // throws even when the module is silenced.
  Write(Log::Info, "{0} |{1}<b><color=yellow>{2}|   {3}</color></b>", "INFO", fmt::vformat(format, args));
}

void MyDebug::WriteError(std::string_view format, fmt::format_args args) const {
  Write(Log::Error, "{0} |{1}|<color=red>{2}|    {3}</color>", "ERROR", fmt::vformat(format, args));
}

void MyDebug::WriteWarning(std::string_view format, fmt::format_args args) const {
  Write(Log::Warning, "{0} |{1}|<b><color=yellow>{2}|    {3}</color></b>", "WARNING",
        fmt::vformat(format, args));
}

void MyDebug::Write(void (*channel)(std::string_view), std::string_view layout, std::string_view level,
                    std::string_view message) const {
  if (DebugOut) channel(fmt::format(fmt::runtime(layout), LogText::ShortLocalTime(), level, module, message));
}

}  // namespace Pelagon
