#pragma once

#include <memory>
#include <string>

#include "framework/logging/debug_util.h"

namespace Pelagon {

// Writes lines to the console and to the day's log file, in order, on a thread of its own.
class LogWriter {
 public:
  LogWriter();
  ~LogWriter();

  void WriteLog(std::string msg, E_LogLevel level, bool writeEditorLog, bool writeFile);
  // Both wait for the lines so far.
  void Flush();
  void Release();

 private:
  struct Worker;

  void Write(const std::string& msg, E_LogLevel level, bool writeEditorLog, bool writeFile);

  std::string _logPath;
  std::string _logFilePath;
  std::unique_ptr<Worker> _worker;
};

}  // namespace Pelagon
