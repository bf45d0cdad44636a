/*
 * Builds time-stamped log lines, with a stack trace if wanted, and hands them to one shared
 * LogWriter. The level functions go through Write, which checks the mask, and then through Log,
 * which adds the time. Log itself checks no mask, so a direct call is passed on whatever the mask
 * says. The mask and the writer live together in one State service.
 */
#include "framework/logging/debug_util.h"

#include <dlfcn.h>
#include <fmt/core.h>
#include <unwind.h>

#include <vector>

#include "engine/core/service.h"
#include "engine/host/host.h"
#include "framework/logging/log_text.h"
#include "framework/logging/log_writer.h"
#include "framework/type_name.h"

namespace Pelagon::DebugUtil {
namespace {

struct State {
  E_LogLevel mask = E_LogLevel::ALL;
  LogWriter _logWriter;
};

// Levels are single bits: a mask of WARNING | ERROR is 12, so INFO, 2, is off and ERROR, 8, is on.
bool IsOn(E_LogLevel level) { return (static_cast<int>(CurrentLogLevels()) & static_cast<int>(level)) != 0; }

void Write(E_LogLevel level, std::string_view prefix, std::string_view message, bool isShowStack) {
  // The mask is tested first, so a level that is off costs neither formatting nor a stack walk.
  if (IsOn(level)) Log(fmt::format("{}{}\n{}", prefix, message, isShowStack ? GetStackInfo() : ""), level);
}

// "Class.Method" where the program exports the name, else the place in its file, for addr2line.
std::string DescribeFrame(std::uintptr_t address) {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(address), &info) == 0) return fmt::format("{:#x}", address);
  // dladdr can find the file and still have no symbol name, which leaves dli_sname null.
  if (info.dli_sname) return LogText::FunctionName(Demangled(info.dli_sname));
  const std::string_view file = info.dli_fname;
  // Subtracting the load address makes the place independent of where the library was loaded:
  // 0x7f001234 in a file loaded at 0x7f000000 gives 0x1234.
  return fmt::format("{}+{:#x}", file.substr(file.rfind('/') + 1),
                     address - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
}

_Unwind_Reason_Code CollectFrame(_Unwind_Context* context, void* frames) {
  if (const std::uintptr_t address = _Unwind_GetIP(context))
    static_cast<std::vector<std::uintptr_t>*>(frames)->push_back(address);
  // Tells the unwinder to go on to the next frame.
  return _URC_NO_REASON;
}

}  // namespace

E_LogLevel CurrentLogLevels() { return Service<State>().mask; }
void SetLogMask(E_LogLevel level) { Service<State>().mask = level; }

void Debug(std::string_view message, bool isShowStack) {
  Write(E_LogLevel::DEBUG, "<color=blue>[DEBUG]</color>: ", message, isShowStack);
}

void Info(std::string_view message, bool isShowStack) {
  Write(E_LogLevel::INFO, "<color=green>[INFO]</color>: ", message, isShowStack);
}

void Warning(std::string_view message, bool isShowStack) {
  Write(E_LogLevel::WARNING, "<color=yellow>[WARNING]</color>: ", message, isShowStack);
}

void Error(std::string_view message, bool isShowStack) {
  Write(E_LogLevel::ERROR, "<color=red>[ERROR]</color>: ", message, isShowStack);
}

void Critical(std::string_view message, bool isShowStack) {
  Write(E_LogLevel::CRITICAL, "<color=red>[CRITICAL]</color>: ", message, isShowStack);
}

void Except(const std::exception& ex, std::string_view message) {
  // Filtered by the EXCEPTION bit but written as CRITICAL, so turning CRITICAL off in the mask
  // does not silence it.
  if (!IsOn(E_LogLevel::EXCEPTION)) return;
  // An exception carries no stack, so this is the catcher's.
  Log(fmt::format("<color=red>[EXCEPTION]</color>: {}\n{}\n{}", message, ex.what(), GetStackInfo()),
      E_LogLevel::CRITICAL);
}

void Log(std::string_view message, E_LogLevel level, bool writeEditorLog, bool writeFile) {
  const DateTime::Parts now = CurrentHost().LocalNow().Split();
  Service<State>()._logWriter.WriteLog(
      fmt::format("[{:04}-{:02}-{:02} {:02}:{:02}:{:02},{:03}]{}", now.year, now.month, now.day, now.hour,
                  now.minute, now.second, now.millisecond, message),
      level, writeEditorLog, writeFile);
}

std::string GetStackInfo(bool bDetail) {
  // Skips the logger's own innermost frames. The numbering starts after them, so frames[2] is
  // printed as [0].
  constexpr std::size_t kOwnFrames = 2;
  std::vector<std::uintptr_t> frames;
  _Unwind_Backtrace(&CollectFrame, &frames);
  std::string text;
  for (std::size_t i = kOwnFrames; i < frames.size(); ++i) {
    // Returns on the first pass, with the nearest remaining frame. A stack of two frames or fewer
    // gives an empty string in both modes.
    if (!bDetail) return DescribeFrame(frames[i]) + "(): ";
    text += fmt::format("[{}]: {}\n", i - kOwnFrames, DescribeFrame(frames[i]));
  }
  return text;
}

void Flush() { Service<State>()._logWriter.Flush(); }
void Release() { Service<State>()._logWriter.Release(); }

}  // namespace Pelagon::DebugUtil
