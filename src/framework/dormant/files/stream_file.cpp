#include "framework/dormant/files/stream_file.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/dormant/web_request.h"
#include "engine/host/host.h"
#include "framework/ciphers/string_encryption.h"
#include "framework/dormant/files/file_helper.h"

namespace Pelagon::StreamFile {
namespace {

namespace FileHelper = Foundation::FileHelper;

Routine Read(std::string address, TextCallback callback) {
  WebRequest request(address);
  co_await request.Finish();
  if (request.Error().empty()) {
    callback(StringReplace(request.Bytes()));
  } else {
    Log::Error(request.Error());
    callback(std::nullopt);
  }
}

}  // namespace

std::string PersistentLocalPath() { return CurrentHost().DataFolder() + "/"; }
std::string StreamingLocalPath() { return CurrentHost().ContentFolder() + "/"; }

std::string Combine(const std::string& path, const std::string& fileName) {
  return std::filesystem::path(path) / fileName;
}

std::string FileAddress(const std::string& path) {
  if (path.find("://") != std::string::npos) return path;
  return "file://" + EscapeUrlPath(std::filesystem::absolute(path).string());
}

std::string GetFilePath(const std::string& name) {
  const std::string own = RecordFilePath(name);
  return FileAddress(FileHelper::IsFileExist(own) ? own : StreamingLocalPath() + name);
}

std::string StringReplace(std::string str) {
  std::erase_if(str, [](char c) { return c == '\r' || c == '\n' || c == '\t' || c == '\v'; });
  return str;
}

void ReaderFile(const std::string& fileName, Component& component, TextCallback callback) {
  component.StartRoutine(Read(GetFilePath(fileName), std::move(callback)));
}

std::string RecordFilePath(const std::string& name) { return PersistentLocalPath() + name; }

void RecordFile(std::string jsonObj, const std::string& name) {
  const std::string path = RecordFilePath(FileHelper::FormatPath(name));
  FileHelper::EnsureParentDirExist(path);
  CurrentHost().Files().Replace(path, StringEncryption::EncryptDES(StringReplace(std::move(jsonObj))));
}

}  // namespace Pelagon::StreamFile
