#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Pelagon {

enum class LogKind { Info, Warning, Error, Exception, Notice, Fault };

// The console, on standard error. Safe on any thread.
namespace Log {

// Developer lines: silent after SetEnabled(false).
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Exception(std::string_view line);
void SetEnabled(bool enabled);

// Always shown. A notice is for the player (a save that could not be written); a fault is a bug of
// ours (a callback that threw, broken content) and fails tests and playtests.
void Notice(std::string_view line);
void Fault(std::string_view line);

}  // namespace Log

// Hears every line while it lives, shown or not, on the thread that wrote it. It must not log.
class LogListener {
 public:
  using Function = std::function<void(LogKind, std::string_view)>;
  explicit LogListener(Function function);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  Function _function;
};

// Runs game code for the frame loop: what it throws is a fault, and the loop goes on.
template <class Function>
void Guarded(Function&& function) {
  try {
    function();
  } catch (const std::exception& error) {
    Log::Fault(error.what());
  }
}

}  // namespace Pelagon
