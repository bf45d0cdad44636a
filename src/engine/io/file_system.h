#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pelagon {

// The file operations that saves are made of, one call each so that a test can fail any of them.
// Failures throw std::system_error with the path in the message. Safe on any thread.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Nothing when there is no such file.
  virtual std::optional<std::string> Read(const std::string& path);
  virtual bool Exists(const std::string& path);
  virtual void Write(const std::string& path, std::string_view bytes);
  virtual void Append(const std::string& path, std::string_view bytes);
  // Waits until a file, or a folder's list of names, is on the disk.
  virtual void Sync(const std::string& path);
  virtual void Rename(const std::string& from, const std::string& to);
  virtual void CreateFolders(const std::string& path);

  // Leaves the whole old or the whole new file, whenever it is cut short.
  void Replace(const std::string& path, std::string_view bytes);
};

}  // namespace Pelagon
