/*
 * Bakes again just those jobs whose tool, inputs or output files differ from what the ledger
 * remembers. The constructor loads the ledger into _records and _earlierFiles, Run compares stamps
 * and runs the due jobs in parallel, and RemoveStaleFiles then deletes what no wanted job lists.
 * Both save the ledger, also on the failures they handle, so that a later bake can go on from
 * there.
 */
#include "bake/jobs.h"

#include <algorithm>
#include <set>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/parallel.h"

namespace Pelagon::Bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLedger = ".ledger";

// Through the error code, a missing file still gets a fixed stamp, which changes as soon as the
// file appears.
std::string FileStamp(const Path& file) {
  std::error_code missing;  // The job itself reports a missing input.
  return fmt::format("{} {} {}\n", file.string(), fs::file_size(file, missing),
                     fs::last_write_time(file, missing).time_since_epoch().count());
}

}  // namespace

void Output::Write(const std::string& name, std::string_view bytes) {
  WriteFile(_folder / name, bytes);
  _files.push_back(name);
}

// The stamp of the running program goes into the stamp of each job, so a rebuilt tool bakes
// everything again.
JobRunner::JobRunner(Path folder) : _folder(std::move(folder)), _toolStamp(FileStamp("/proc/self/exe")) {
  try {
    const Json ledger = ReadJson(_folder / kLedger);
    _earlierFiles = ledger.at("files");
    for (const auto& [name, job] : ledger.at("jobs").items()) {
      _records[name] = {job.at("stamp"), job.at("files")};
    }
  } catch (const std::exception&) {
    _records.clear();  // Without a usable ledger, everything is baked again.
  }
}

size_t JobRunner::Stamp(const Job& job) const {
  std::string text = _toolStamp;
  for (const Path& input : job.inputs) text += FileStamp(input);
  return std::hash<std::string>()(text);
}

int JobRunner::Run(const std::vector<Job>& jobs) {
  struct Due {
    const Job* job;
    Record* record;
    size_t stamp;
  };
  std::vector<Due> due;
  for (const Job& job : jobs) {
    // Due keeps pointers into this map, which stay valid while later jobs add entries.
    Record& record = _records[job.name];
    record.wanted = true;
    const size_t stamp = Stamp(job);
    const auto exists = [&](const std::string& file) { return fs::exists(_folder / file); };
    if (stamp != record.stamp || !std::ranges::all_of(record.files, exists)) {
      due.push_back({&job, &record, stamp});
    }
  }
  if (due.empty()) return 0;

  try {
    ParallelFor(due.size(), [&](size_t i) {
      Output output(_folder);
      // A job that throws leaves this 0 in the ledger, and so is due again next time.
      due[i].record->stamp = 0;
      Blaming(due[i].job->name, [&] { due[i].job->run(output); });
      *due[i].record = {due[i].stamp, output.Files(), true};
    });
  } catch (const SourceError&) {
    SaveLedger();  // What did succeed need not be done again.
    throw;
  }
  SaveLedger();
  return static_cast<int>(due.size());
}

void JobRunner::RemoveStaleFiles() {
  bool changed = std::erase_if(_records, [](const auto& entry) { return !entry.second.wanted; }) > 0;
  std::map<std::string, std::string> makers;
  for (auto& [name, record] : _records) {
    for (const std::string& file : record.files) {
      const auto [maker, isFirst] = makers.emplace(file, name);
      if (isFirst) continue;
      // Either may have written last, so both run again once the clash is mended.
      record.stamp = _records[maker->second].stamp = 0;
      // Saved before the throw, or the zeroed stamps would be lost.
      SaveLedger();
      throw SourceError(file, fmt::format("is made by both {} and {}", maker->second, name));
    }
  }
  // Emptying the list here makes the SaveLedger below write the current files alone.
  for (const std::string& file : std::exchange(_earlierFiles, {})) {
    if (makers.contains(file)) continue;
    fs::remove(_folder / file);
    changed = true;
  }
  if (changed) SaveLedger();
}

void JobRunner::SaveLedger() const {
  Json jobs = Json::object();
  // Files of earlier bakes stay listed until they are removed, so a bake that stops halfway
  // doesn't forget them.
  std::set<std::string> files(_earlierFiles.begin(), _earlierFiles.end());
  for (const auto& [name, record] : _records) {
    jobs[name] = {{"stamp", record.stamp}, {"files", record.files}};
    files.insert(record.files.begin(), record.files.end());
  }
  WriteFile(_folder / kLedger, Json{{"jobs", jobs}, {"files", files}}.dump());
}

}  // namespace Pelagon::Bake
