/*
 * Gives each module a shared, named logger with plain and formatting calls. The templates only
 * pack their arguments, and the private functions do the formatting and output, so that code isn't
 * repeated for every argument list.
 */
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace Pelagon {

// A logger for one module, which can be silenced on its own.
class MyDebug {
 public:
  // The logger of that module; the colour counts only when it is new.
  static MyDebug& Create(const std::string& module, const std::string& color);
  // The empty colour has no effect, as the registry starts with these four modules.
  static MyDebug& Sys() { return Create("SYS", ""); }
  static MyDebug& Res() { return Create("RES", ""); }
  static MyDebug& Net() { return Create("NET", ""); }
  static MyDebug& UI() { return Create("UI", ""); }

  void Log(std::string_view message) const;
  void LogError(std::string_view message) const;
  void LogWarning(std::string_view message) const;
  void LogException(const std::exception& exception) const;

  template <class... Args>
  void LogFormat(std::string_view format, const Args&... args) const {
    // The packed arguments refer to the caller's values, so they must be used before this call
    // returns.
    WriteInfo(format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void LogErrorFormat(std::string_view format, const Args&... args) const {
    WriteError(format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void LogWarningFormat(std::string_view format, const Args&... args) const {
    WriteWarning(format, fmt::make_format_args(args...));
  }

  std::string module;
  std::string color;
  // Checked on each call, and it silences errors and exceptions too.
  bool DebugOut = true;

 private:
  void WriteInfo(std::string_view format, fmt::format_args args) const;
  void WriteError(std::string_view format, fmt::format_args args) const;
  void WriteWarning(std::string_view format, fmt::format_args args) const;
  void Write(void (*channel)(std::string_view), std::string_view layout, std::string_view level,
             std::string_view message) const;
};

}  // namespace Pelagon
