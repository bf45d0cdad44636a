/*
 * Loads a store from its file or else from the backup, and writes it back by way of a temporary
 * file. Opening notes unusable files in a list and tries to move them aside; what could not be
 * moved stays listed, and each Flush tries again before it touches any name. The renames in Flush
 * are ordered so that a complete file exists under one of the names throughout.
 */
#include "engine/io/save_store.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/host/host.h"
#include "engine/io/json.h"

namespace Pelagon {
namespace {

// Moves the files to STEM.damaged, STEM.damaged.2 and so on, and takes each off the list once it has moved.
void SetAside(std::vector<std::string>& paths, const std::string& stem) {
  FileSystem& files = CurrentHost().Files();
  while (!paths.empty()) {
    std::string target = stem + ".damaged";
    for (int number = 2; files.Exists(target); ++number) target = stem + ".damaged." + std::to_string(number);
    files.Rename(paths.front(), target);
    paths.erase(paths.begin());
  }
}

struct PreferenceStore {
  SaveStore store{"preferences.json"};
};

}  // namespace

SaveStore::SaveStore(const std::string& name, const Check& check)
    : _path(CurrentHost().DataFolder() + "/" + name) {
  std::string problem;
  if (Open(_path, check, problem)) return;
  // The file is also missing when a flush was cut short between its two renames.
  const bool hasBackup = Open(_path + ".bak", check, problem);
  // A missing file is no damage, so a first start stays quiet.
  if (_damaged.empty()) return;

  std::string kept = "it is kept as " + name + ".damaged";
  try {
    SetAside(_damaged, _path);
  } catch (const std::exception&) {
    kept = "it stays as it is";
  }
  Log::Notice(problem + "; " + kept + (hasBackup ? " and the backup is used" : " and a new one is started"));
}

bool SaveStore::Open(const std::string& path, const Check& check, std::string& problem) {
  try {
    const std::optional<std::string> text = CurrentHost().Files().Read(path);
    if (!text) return false;
    // The values go in before the check, because the check reads them through the store. If it
    // throws, the handler empties the store again.
    _values = ParseJson(*text);
    if (!_values.Is(Value::Kind::Record)) throw FieldError("expected an object");
    if (check) check(*this);
    return true;
  } catch (const std::exception& error) {
    // The first problem is kept, so the notice speaks of the main file even when the backup is
    // damaged too.
    if (problem.empty()) problem = path + " is damaged (" + error.what() + ")";
    _damaged.push_back(path);
    DeleteAll();
    return false;
  }
}

bool SaveStore::Flush() {
  Host& host = CurrentHost();
  FileSystem& files = host.Files();
  const std::string temporary = _path + ".tmp";
  try {
    files.CreateFolders(host.DataFolder());
    // This must come before the renames: a damaged file still at the main path would otherwise be
    // moved over the good backup. If it throws, the flush ends here.
    SetAside(_damaged, _path);
    files.Write(temporary, WriteJson(_values, JsonStyle::Indented) + "\n");
    // The bytes have to be on the disk before the main name points to them.
    files.Sync(temporary);
    if (files.Exists(_path)) files.Rename(_path, _path + ".bak");
    files.Rename(temporary, _path);
    files.Sync(host.DataFolder());
    return true;
  } catch (const std::exception& error) {
    Log::Notice("Could not save " + _path + ": " + error.what());
    return false;
  }
}

SaveStore& Preferences() { return Service<PreferenceStore>().store; }

}  // namespace Pelagon
