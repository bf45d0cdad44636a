#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files and folders. Failures throw std::system_error. Bytes travel as strings.
namespace Pelagon::Foundation::FileHelper {

enum class Depth { ThisFolder, WholeTree };

bool IsFileExist(const std::string& path);
bool IsDirectoryExist(const std::string& path);
std::string CurrentDirectory();
std::int64_t GetFileSize(const std::string& path);
float GetFileSizeKB(const std::string& path);
std::string FormatPath(std::string_view path);  // with "/", and none at the end

// Listings are sorted. A pattern is for the file's name and may hold "*" and "?".
std::vector<std::string> FilesMatching(const std::string& path, const std::string& pattern, Depth option);
std::vector<std::string> GetAllChildFiles(const std::string& path, const std::string& suffix = "",
                                          Depth option = Depth::WholeTree);
// Adds the tree's files and folders, but for ".meta" files and ".idea" folders.
void Recursive(const std::string& path, std::vector<std::string>& files, std::vector<std::string>& paths);

void DeleteFile(const std::string& path);  // a failure is only logged
// Deletes the files of `checkPath` that have no namesake in `srcPath`: everything, if that is missing.
void RidOfUnNecessaryFile(const std::string& srcPath, const std::string& checkPath);
void Mkdir(const std::string& path, bool isOverride = false);
void RmDir(const std::string& path);
void ClearDir(const std::string& path);
void CopyDir(const std::string& srcPath, const std::string& destPath);  // what Recursive lists
void EnsureParentDirExist(const std::string& path);

// The writers make the folders that they need.
void CopyFile(const std::string& orginPath, const std::string& destPath, bool isOverwrite = true);
void WriteBytes(const std::string& filePath, std::string_view content);
void WriteString(const std::string& filePath, std::string_view content);  // lines end in "\n"
std::optional<std::string> ReadBytes(const std::string& filePath);
std::optional<std::string> ReadString(const std::string& filePath);  // without a byte order mark

// Empty when there is no such file, or no bytes.
std::string GetMD5Hash(const std::string& filePath);
std::string GetMD5Hash(const std::optional<std::vector<std::uint8_t>>& buffer);

// Lines of "name:digest". Others are skipped; a repeated name throws std::invalid_argument.
std::map<std::string, std::string> ReadMD5FromText(std::string_view text);
std::map<std::string, std::string> ReadMD5Info(const std::string& path);
// The lines with `count` parts between their colons, by their first part.
std::map<std::string, std::vector<std::string>> ReadList(std::string_view text, std::size_t count);

}  // namespace Pelagon::Foundation::FileHelper

namespace Pelagon::MirtFramework::Foundation {

// One line of a bundle version list.
struct ABFileInfo {
  std::string filename;
  std::string md5;
  float rawSize = 0;
  float compressSize = 0;
};

// The same helpers, and version lists: lines of "name:digest:size:compressed size".
namespace FileHelper {

using namespace Pelagon::Foundation::FileHelper;
using VersionList = std::map<std::string, ABFileInfo>;

inline constexpr std::size_t VERSION_LENGTH = 4;

std::string GenVersionInfoString(const std::vector<ABFileInfo>& versions);
std::string GenVersionInfoString(const VersionList& versions);
VersionList ReadABVersionFromText(std::string_view text);  // a size that is no number throws too
VersionList ReadABVersionInfo(const std::string& path);
void WriteVersionInfo(const std::string& path, const VersionList& versions);

}  // namespace FileHelper
}  // namespace Pelagon::MirtFramework::Foundation
