#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/files.h"

namespace Pelagon::Bake {

// Where a job writes. It notes each file, so that the file can be removed once no job makes it.
class Output {
 public:
  explicit Output(Path folder) : _folder(std::move(folder)) {}

  void Write(const std::string& name, std::string_view bytes);
  const std::vector<std::string>& Files() const { return _files; }

 private:
  Path _folder;
  std::vector<std::string> _files;
};

struct Job {
  std::string name;
  std::vector<Path> inputs;
  std::function<void(Output&)> run;
};

// Runs the jobs whose inputs changed since the last bake, which it learns from a ledger in the output folder.
class JobRunner {
 public:
  explicit JobRunner(Path folder);

  // The jobs of one call run side by side. Returns how many of them had to run.
  int Run(const std::vector<Job>& jobs);
  // Call after the last Run. Only files that an earlier bake wrote are ever removed.
  void RemoveStaleFiles();

 private:
  struct Record {
    size_t stamp = 0;
    std::vector<std::string> files;
    bool wanted = false;
  };

  size_t Stamp(const Job& job) const;
  void SaveLedger() const;

  Path _folder;
  std::string _toolStamp;
  std::map<std::string, Record> _records;
  std::vector<std::string> _earlierFiles;
};

}  // namespace Pelagon::Bake
