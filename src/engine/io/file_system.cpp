/*
 * Carries out the file operations with POSIX calls and the standard file system library, turning
 * failures into exceptions. OpenFile owns each descriptor, so it is closed on a throw as well.
 * Replace is built from the virtual operations, and its order of steps is what keeps the old file
 * whole until the new one is complete.
 */
#include "engine/io/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <system_error>

namespace Pelagon {
namespace {

// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void Fail(const std::string& path) {
  throw std::system_error(errno, std::generic_category(), path);
}

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : _descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) ::close(_descriptor);
  }

  bool IsOpen() const { return _descriptor >= 0; }
  int Descriptor() const { return _descriptor; }

 private:
  int _descriptor;
};

void WriteAll(const std::string& path, std::string_view bytes, int mode) {
  const OpenFile file(path, O_WRONLY | O_CREAT | mode);
  if (!file.IsOpen()) Fail(path);
  // A write may take only part of the bytes; the rest goes in the next round. An interrupted call
  // has written nothing and is simply repeated.
  while (!bytes.empty()) {
    const ssize_t count = ::write(file.Descriptor(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) Fail(path);
    if (count > 0) bytes.remove_prefix(count);
  }
}

}  // namespace

std::optional<std::string> FileSystem::Read(const std::string& path) {
  const OpenFile file(path, O_RDONLY);
  // Only these two errors mean that there is no such file. Others, such as a denied permission,
  // throw, so that an unreadable save is not taken for a missing one.
  if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  struct stat status {};
  if (!file.IsOpen() || ::fstat(file.Descriptor(), &status) != 0) Fail(path);

  std::string bytes;
  // The size is only a hint; the loop reads until the end, even if the file has grown.
  bytes.reserve(status.st_size);
  std::array<char, 1 << 16> buffer;
  while (true) {
    const ssize_t count = ::read(file.Descriptor(), buffer.data(), buffer.size());
    if (count == 0) return bytes;
    if (count < 0 && errno != EINTR) Fail(path);
    if (count > 0) bytes.append(buffer.data(), count);
  }
}

bool FileSystem::Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }
void FileSystem::Write(const std::string& path, std::string_view bytes) { WriteAll(path, bytes, O_TRUNC); }
void FileSystem::Append(const std::string& path, std::string_view bytes) { WriteAll(path, bytes, O_APPEND); }

void FileSystem::Sync(const std::string& path) {
  // Read-only, because a folder can't be opened for writing.
  const OpenFile file(path, O_RDONLY);
  if (!file.IsOpen() || ::fsync(file.Descriptor()) != 0) Fail(path);
}

void FileSystem::Rename(const std::string& from, const std::string& to) { std::filesystem::rename(from, to); }
void FileSystem::CreateFolders(const std::string& path) { std::filesystem::create_directories(path); }

void FileSystem::Replace(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  Write(temporary, bytes);
  Sync(temporary);
  Rename(temporary, path);
  // Makes the rename itself last. A bare name such as "a.json" has an empty parent path, hence the
  // absolute one.
  Sync(std::filesystem::absolute(path).parent_path());
}

}  // namespace Pelagon
