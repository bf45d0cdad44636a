/*
 * Queues log lines onto a single worker thread, which prints them and appends them to the day's
 * file. WriteLog, Flush and Release all post tasks to that thread, and only its tasks touch the
 * file once the constructor is done. Posting order is therefore the order of output.
 */
#include "framework/logging/log_writer.h"

#include <fmt/core.h>

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>
#include <fstream>
#include <future>

#include "engine/core/log.h"
#include "engine/host/host.h"

namespace Pelagon {
namespace {

constexpr std::string_view _logFileName = "Log_{0}.txt";

void ToConsole(const std::string& line, E_LogLevel level) {
  using enum E_LogLevel;
  if (level == DEBUG || level == INFO) Log::Info(line);
  if (level == WARNING) Log::Warning(line);
  if (level == ERROR || level == EXCEPTION || level == CRITICAL) Log::Error(line);
}

}  // namespace

// One thread, so the file needs no lock.
struct LogWriter::Worker {
  std::ofstream file;
  asio::thread_pool thread{1};
};

LogWriter::LogWriter() : _logPath(CurrentHost().DataFolder() + "/Log/"), _worker(std::make_unique<Worker>()) {
  const DateTime::Parts today = CurrentHost().LocalNow().Split();
  // Month 3 and day 5 are padded to 0305. The path is fixed here, so lines after midnight stay in
  // this file.
  _logFilePath = _logPath + fmt::format(_logFileName,
                                        fmt::format("{:04}{:02}{:02}", today.year, today.month, today.day));
  try {
    CurrentHost().Files().CreateFolders(_logPath);
    _worker->file.open(_logFilePath, std::ios::app);
    if (!_worker->file) Log::Error("can't open " + _logFilePath);
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

// Joining runs the tasks still queued, which use the members, before any member is destroyed.
LogWriter::~LogWriter() { _worker->thread.join(); }

void LogWriter::WriteLog(std::string msg, E_LogLevel level, bool writeEditorLog, bool writeFile) {
  asio::post(_worker->thread,
             [=, this, line = std::move(msg)] { Write(line, level, writeEditorLog, writeFile); });
}

void LogWriter::Flush() {
  std::promise<void> reached;
  std::future<void> done = reached.get_future();
  // With one thread, this task runs after every line posted before it. Calling Flush from the
  // worker itself would wait forever.
  asio::post(_worker->thread, [reached = std::move(reached)]() mutable { reached.set_value(); });
  done.wait();
}

void LogWriter::Release() {
  // Lines posted later still reach the console, but Write finds the file closed and skips it.
  asio::post(_worker->thread, [this] { _worker->file.close(); });
  Flush();
}

void LogWriter::Write(const std::string& msg, E_LogLevel level, bool writeEditorLog, bool writeFile) {
  if (writeEditorLog) ToConsole(msg, level);
  if (!writeFile || !_worker->file.is_open()) return;
  if (!(_worker->file << msg << std::endl)) Log::Error("can't write " + _logFilePath);
}

}  // namespace Pelagon
