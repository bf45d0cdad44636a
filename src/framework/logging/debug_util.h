#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Pelagon {

enum class E_LogLevel {
  NONE = 0,
  DEBUG = 1,
  INFO = 2,
  WARNING = 4,
  ERROR = 8,
  EXCEPTION = 16,
  CRITICAL = 32,
  ASSERT = 64,
  ALL = 255
};

constexpr E_LogLevel operator|(E_LogLevel a, E_LogLevel b) {
  return static_cast<E_LogLevel>(static_cast<int>(a) | static_cast<int>(b));
}

// The screen controller's logger: masked by level, time-stamped, and written by a worker thread.
namespace DebugUtil {

inline constexpr bool IsShowStack = true;

E_LogLevel CurrentLogLevels();
void SetLogMask(E_LogLevel level);

void Debug(std::string_view message, bool isShowStack = IsShowStack);
void Info(std::string_view message, bool isShowStack = IsShowStack);
void Warning(std::string_view message, bool isShowStack = IsShowStack);
void Error(std::string_view message, bool isShowStack = IsShowStack);
void Critical(std::string_view message, bool isShowStack = IsShowStack);
void Except(const std::exception& ex, std::string_view message = "");
inline void Assert(bool /*condition*/, std::string_view /*msg*/) {}

void Log(std::string_view message, E_LogLevel level, bool writeEditorLog = true, bool writeFile = false);
// The callers from the third frame on, or with `bDetail` off that frame alone.
std::string GetStackInfo(bool bDetail = true);

// Waits until the lines so far are written: call it before looking for one.
void Flush();
// Closes the log file.
void Release();

}  // namespace DebugUtil
}  // namespace Pelagon
