/*
 * Reads and writes whole files, and reports a stream that fails with an error that names the file.
 */
#include "bake/files.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace Pelagon::Bake {

std::string ReadFile(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw SourceError(file, "can't be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

Json ReadJson(const Path& file) {
  return Blaming(file, [&] { return Json::parse(ReadFile(file)); });
}

void WriteFile(const Path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  const Path partial = file.string() + ".partial";
  std::ofstream stream(partial, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  stream.close();
  // Looked at after closing, since buffered bytes may fail to be written only then.
  if (!stream) throw SourceError(file, "can't be written");
  // The partial file lies in the same folder, so the rename can replace the old file in one step.
  std::filesystem::rename(partial, file);
}

}  // namespace Pelagon::Bake
