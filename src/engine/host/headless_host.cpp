/*
 * Stands in for a device without a display or a real clock: waiting for a frame just moves the
 * simulated time on, and drawing goes to an offscreen surface made at the first request.
 */
#include "engine/host/headless_host.h"

#include <cstdlib>
#include <filesystem>

#include "engine/host/gl_window.h"

namespace Pelagon {
namespace {

constexpr int kDefaultFrameRate = 30;

std::string MakeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "pelagon-XXXXXX";
  // mkdtemp fills in the X characters in place, so the path names the new folder afterwards.
  if (!::mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
  return path;
}

}  // namespace

HeadlessHost::HeadlessHost(std::string contentFolder, std::string dataFolder)
    : _contentFolder(std::move(contentFolder)),
      _dataFolder(std::move(dataFolder)),
      _ownsDataFolder(_dataFolder.empty()) {
  if (_ownsDataFolder) _dataFolder = MakeTemporaryFolder();
}

HeadlessHost::~HeadlessHost() {
  std::error_code ignored;
  // A folder given by the caller is left alone. The error code keeps a failed removal from
  // throwing out of the destructor.
  if (_ownsDataFolder) std::filesystem::remove_all(_dataFolder, ignored);
}

void HeadlessHost::WaitForNextFrame(int frameRate, bool) {
  Advance(1.0 / (frameRate > 0 ? frameRate : kDefaultFrameRate));
}

Rect HeadlessHost::BeginDrawing() {
  if (!_surface) _surface = std::make_shared<OffscreenSurface>(screenSize);
  _surface->MakeCurrent(screenSize);
  return Rect::Between(Vec2(0), screenSize);
}

std::optional<std::string> HeadlessHost::ReadContent(std::string_view file) {
  // An entry that holds no text is returned as it is, without a look at the folder.
  const auto found = content.find(file);
  return found == content.end() ? Host::ReadContent(file) : found->second;
}

}  // namespace Pelagon
