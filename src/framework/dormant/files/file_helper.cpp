/*
 * Wraps file and folder work, and reads and writes colon-separated lists of files with their
 * digests and sizes. Whole-file reads and writes go through the host's file service, while
 * listing, copying and deleting use the standard library. Both list formats are parsed by
 * `ReadList`, which splits the lines and rejects duplicates. Failures are handled in different
 * ways: some functions answer with an empty result or a log entry, others let exceptions through.
 */
#include "framework/dormant/files/file_helper.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "framework/ciphers/cipher.h"
#include "framework/dormant/helpers/string_utils.h"
#include "framework/text/number_text.h"

namespace fs = std::filesystem;

namespace Pelagon::Foundation::FileHelper {
namespace {

// Collects the whole folder before anyone acts on it, so `ClearDir` can delete entries without
// disturbing a running iteration. Sorting makes the order independent of the file system.
std::vector<fs::directory_entry> Entries(const std::string& folder) {
  std::vector<fs::directory_entry> entries{fs::directory_iterator(folder), fs::directory_iterator()};
  std::sort(entries.begin(), entries.end());
  return entries;
}

}  // namespace

bool IsFileExist(const std::string& path) {
  // With an error code the check doesn't throw; a path that can't be examined counts as absent.
  std::error_code unreachable;
  return fs::is_regular_file(path, unreachable);
}

bool IsDirectoryExist(const std::string& path) {
  std::error_code unreachable;
  return fs::is_directory(path, unreachable);
}

std::string CurrentDirectory() { return fs::current_path(); }
std::int64_t GetFileSize(const std::string& path) { return static_cast<std::int64_t>(fs::file_size(path)); }
float GetFileSizeKB(const std::string& path) { return static_cast<float>(GetFileSize(path)) / 1024; }

std::string FormatPath(std::string_view path) {
  const std::string slashed = StringUtils::Replaced(path, "\\", "/");
  // "a\b//" becomes "a/b". For a path of slashes alone nothing is found, and npos + 1 wraps to 0,
  // which gives an empty string.
  return slashed.substr(0, slashed.find_last_not_of('/') + 1);
}

std::vector<std::string> FilesMatching(const std::string& path, const std::string& pattern, Depth option) {
  std::vector<std::string> files;
  for (fs::recursive_directory_iterator entry(path), end; entry != end; ++entry) {
    // Has to be said anew for each entry, since it only cancels the descent into the current one.
    if (option == Depth::ThisFolder) entry.disable_recursion_pending();
    // Without flags, `fnmatch` lets "*" match names with a leading dot too, and tells upper from
    // lower case.
    if (entry->is_regular_file() && ::fnmatch(pattern.c_str(), entry->path().filename().c_str(), 0) == 0) {
      files.push_back(entry->path());
    }
  }
  std::ranges::sort(files);
  return files;
}

std::vector<std::string> GetAllChildFiles(const std::string& path, const std::string& suffix, Depth option) {
  // "txt" and ".txt" both become "*.txt", and an empty suffix becomes "*". Wildcards inside the
  // suffix keep their meaning.
  return FilesMatching(path, (suffix.empty() || suffix.starts_with('.') ? "*" : "*.") + suffix, option);
}

// Appends to both lists without clearing them. A folder's own files come before those of its
// subfolders, and each folder before its children.
void Recursive(const std::string& path, std::vector<std::string>& files, std::vector<std::string>& paths) {
  if (path.empty()) return Log::Error("Recursive 传入的参数错误!");
  const std::vector<fs::directory_entry> entries = Entries(path);
  for (const fs::directory_entry& entry : entries) {
    if (entry.is_regular_file() && entry.path().extension() != ".meta") files.push_back(entry.path());
  }
  for (const fs::directory_entry& entry : entries) {
    // A link could lead round in a circle.
    if (!entry.is_directory() || entry.is_symlink() || entry.path().filename() == ".idea") continue;
    paths.push_back(entry.path());
    Recursive(entry.path(), files, paths);
  }
}

void DeleteFile(const std::string& path) {
  std::error_code error;
  // A missing file is no error; a failed removal is logged, not thrown.
  if (IsFileExist(path)) fs::remove(path, error);
  if (error) Log::Error(path + ": " + error.message());
}

void RidOfUnNecessaryFile(const std::string& srcPath, const std::string& checkPath) {
  Log::Info(fmt::format("RidOfUnNecessaryFile, srcPath:{0}, checkPath:{1}", srcPath, checkPath));
  if (!IsDirectoryExist(checkPath)) return Log::Info("目标路径不存在");
  // Throws where it can't tell: a source that is merely unreadable must not cost the whole target.
  if (!fs::is_directory(srcPath)) {
    Log::Info("参考路径不存在，删除目标路径整个目录");
    // Leaves the target as an empty folder instead of removing it for good.
    return Mkdir(checkPath, true);
  }
  for (const std::string& file : FilesMatching(checkPath, "*", Depth::ThisFolder)) {
    // Compares names only, and only at the top level: with a.txt in the source, a.txt stays in the
    // target whatever it contains, and b.txt goes.
    if (fs::exists(srcPath / fs::path(file).filename())) continue;
    Log::Info("删除多余文件：" + file);
    fs::remove(file);
  }
  Log::Info("清除完成！");
}

void Mkdir(const std::string& path, bool isOverride) {
  // The override empties an existing folder by removing it with all its contents first.
  if (isOverride) RmDir(path);
  CurrentHost().Files().CreateFolders(path);
}

void RmDir(const std::string& path) {
  if (IsDirectoryExist(path)) fs::remove_all(path);
}

void ClearDir(const std::string& path) {
  for (const fs::directory_entry& entry : Entries(path)) fs::remove_all(entry);
}

void CopyDir(const std::string& srcPath, const std::string& destPath) {
  std::vector<std::string> files, folders;
  // Lists the source in full before the first folder is made, so a new target inside the source
  // isn't copied into itself. What `Recursive` leaves out, such as .meta files, isn't copied
  // either.
  Recursive(srcPath, files, folders);
  // From "a" to "b", the file "a/x/y.txt" goes to "b/x/y.txt".
  const auto copyOf = [&](const fs::path& source) { return destPath / source.lexically_relative(srcPath); };
  Mkdir(destPath);
  // Needed besides the parent folders that `CopyFile` makes, or empty folders would be lost.
  for (const std::string& folder : folders) Mkdir(copyOf(folder));
  for (const std::string& file : files) CopyFile(file, copyOf(file));
}

void EnsureParentDirExist(const std::string& path) {
  // A bare file name has no parent, and there is nothing to create.
  if (const fs::path parent = fs::path(path).parent_path(); !parent.empty()) Mkdir(parent);
}

void CopyFile(const std::string& orginPath, const std::string& destPath, bool isOverwrite) {
  EnsureParentDirExist(destPath);
  // Without the overwrite option an existing target makes this throw.
  fs::copy_file(orginPath, destPath,
                isOverwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

void WriteBytes(const std::string& filePath, std::string_view content) {
  EnsureParentDirExist(filePath);
  CurrentHost().Files().Write(filePath, content);
}

void WriteString(const std::string& filePath, std::string_view content) {
  WriteBytes(filePath, StringUtils::Replaced(content, "\r\n", "\n"));
}

std::optional<std::string> ReadBytes(const std::string& filePath) {
  return CurrentHost().Files().Read(filePath);
}

std::optional<std::string> ReadString(const std::string& filePath) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::optional<std::string> text = ReadBytes(filePath);
  // Left in place, the mark would become part of the first name in a list.
  if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  return text;
}

std::string GetMD5Hash(const std::string& filePath) {
  const std::optional<std::string> bytes = ReadBytes(filePath);
  // An empty text means that the file couldn't be read; a file that is merely empty still gets a
  // digest.
  return bytes ? Cipher::Md5Hex(*bytes) : "";
}

std::string GetMD5Hash(const std::optional<std::vector<std::uint8_t>>& buffer) {
  return buffer ? Cipher::Md5Hex(std::string(buffer->begin(), buffer->end())) : "";
}

std::map<std::string, std::vector<std::string>> ReadList(std::string_view text, std::size_t count) {
  std::map<std::string, std::vector<std::string>> lines;
  for (const std::string& line : StringUtils::GetString2Array(text, "\r\n")) {
    const std::vector<std::string> parts = StringUtils::GetSubStringList(line, ':');
    // Lines with another number of parts are skipped: with a count of 2, "a:ff" is kept and
    // "a:b:c" is not. The name stays in the parts at index 0, so values start at index 1.
    if (parts.size() == count && !lines.emplace(parts.at(0), parts).second) {
      throw std::invalid_argument("listed twice: " + parts[0]);
    }
  }
  return lines;
}

std::map<std::string, std::string> ReadMD5FromText(std::string_view text) {
  std::map<std::string, std::string> digests;
  for (const auto& [name, parts] : ReadList(text, 2)) digests[name] = parts[1];
  return digests;
}

std::map<std::string, std::string> ReadMD5Info(const std::string& path) {
  // A file that can't be read gives an empty map, just as an empty one does.
  return ReadMD5FromText(ReadString(path).value_or(""));
}

}  // namespace Pelagon::Foundation::FileHelper

namespace Pelagon::MirtFramework::Foundation::FileHelper {
namespace {

// The order of the fields must match the indexes that `ReadABVersionFromText` uses. A colon in the
// name would add a part, and the line would be skipped on reading.
std::string LineOf(const ABFileInfo& file) {
  return fmt::format("{0}:{1}:{2}:{3}\n", file.filename, file.md5, FloatText(file.rawSize),
                     FloatText(file.compressSize));
}

float SizeFrom(const std::string& text) {
  const std::optional<float> size = ParseNumber<float>(text);
  // One bad size fails the whole list instead of passing as 0.
  if (!size) throw std::invalid_argument("not a size: " + text);
  return *size;
}

}  // namespace

std::string GenVersionInfoString(const std::vector<ABFileInfo>& versions) {
  std::string text;
  for (const ABFileInfo& file : versions) text += LineOf(file);
  return text;
}

std::string GenVersionInfoString(const VersionList& versions) {
  std::string text;
  // Writes the entry's own `filename`, not the key, so the two must agree for the list to read
  // back the same.
  for (const auto& [name, file] : versions) text += LineOf(file);
  return text;
}

VersionList ReadABVersionFromText(std::string_view text) {
  VersionList versions;
  // `VERSION_LENGTH` must be at least 4, because the parts up to index 3 are read below.
  for (const auto& [name, parts] : ReadList(text, VERSION_LENGTH)) {
    versions[name] = {name, parts[1], SizeFrom(parts[2]), SizeFrom(parts[3])};
  }
  return versions;
}

VersionList ReadABVersionInfo(const std::string& path) {
  return ReadABVersionFromText(ReadString(path).value_or(""));
}

void WriteVersionInfo(const std::string& path, const VersionList& versions) {
  WriteString(path, GenVersionInfoString(versions));
}

}  // namespace Pelagon::MirtFramework::Foundation::FileHelper
