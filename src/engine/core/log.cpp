/*
 * Funnels all lines through one function, which hands each to the registered listeners and then
 * prints it to standard error. One mutex guards the listener list, the on/off switch and the
 * printing, so lines from several threads don't mix.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Pelagon {
namespace {

struct Console {
  std::mutex mutex;
  bool enabled = true;
  std::vector<const LogListener::Function*> listeners;
};

Console& TheConsole() {
  static Console console;
  return console;
}

void Write(LogKind kind, const char* prefix, std::string_view line) {
  Console& console = TheConsole();
  // Held while the listeners run: one that logged would lock this mutex a second time.
  const std::lock_guard lock(console.mutex);
  for (const auto* listener : console.listeners) (*listener)(kind, line);
  // Comes after the listeners, so they hear silenced lines too.
  if (!console.enabled && kind != LogKind::Notice && kind != LogKind::Fault) return;
  // A string_view need not end in a zero byte, so its length goes along.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogKind::Info, "", line); }
void Log::Warning(std::string_view line) { Write(LogKind::Warning, "warning: ", line); }
void Log::Error(std::string_view line) { Write(LogKind::Error, "error: ", line); }
void Log::Exception(std::string_view line) { Write(LogKind::Exception, "exception: ", line); }
void Log::Notice(std::string_view line) { Write(LogKind::Notice, "", line); }
void Log::Fault(std::string_view line) { Write(LogKind::Fault, "fault: ", line); }

void Log::SetEnabled(bool enabled) {
  const std::lock_guard lock(TheConsole().mutex);
  TheConsole().enabled = enabled;
}

LogListener::LogListener(Function function) : _function(std::move(function)) {
  const std::lock_guard lock(TheConsole().mutex);
  TheConsole().listeners.push_back(&_function);
}

LogListener::~LogListener() {
  const std::lock_guard lock(TheConsole().mutex);
  std::erase(TheConsole().listeners, &_function);
}

}  // namespace Pelagon
