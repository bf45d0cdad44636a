#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Pelagon::Bake {

using Path = std::filesystem::path;
using Json = nlohmann::json;

// A fault in one file. The message starts with that file's name.
class SourceError : public std::runtime_error {
 public:
  SourceError(const Path& file, const std::string& problem) : runtime_error(file.string() + ": " + problem) {}
};

// Runs `work`, and lays any error that names no file yet at the door of `file`.
template <class Work>
auto Blaming(const Path& file, Work work) {
  try {
    return work();
  } catch (const SourceError&) {
    throw;
  } catch (const std::exception& error) {
    throw SourceError(file, error.what());
  }
}

std::string ReadFile(const Path& file);
Json ReadJson(const Path& file);

// Creates the folders too. A reader sees the old file or the new one, never half of one.
void WriteFile(const Path& file, std::string_view bytes);

}  // namespace Pelagon::Bake
