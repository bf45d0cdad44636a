/*
 * Takes pictures through the renderer, either at once from one camera and scaled to a size, or of
 * the screen at the end of the frame and into a PNG file. The file is written by a routine that
 * shares a flag with the caller.
 */
#include "engine/dormant/screen_capture.h"

#include <stb_image_resize.h>

#include <system_error>

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace Pelagon {
namespace {

constexpr int kChannels = 4;

Routine WriteAtEndOfFrame(std::string path, std::shared_ptr<bool> written) {
  co_await EndOfFrame();
  try {
    CurrentHost().Files().Replace(path, Renderer::Capture().EncodePng());
    *written = true;
  } catch (const std::system_error& error) {
    // After a file error the flag stays false, so a caller can't tell failure from waiting.
    Log::Warning(error.what());
  }
}

}  // namespace

Bitmap ScreenCapture::OfCamera(Ref<Camera> camera, Vec2i size) {
  if (!camera) throw DeadRefError();  // to the renderer, none means all of them
  Bitmap whole = Renderer::Capture(camera);
  size = glm::max(size, 1);
  if (size == Vec2i(whole.width, whole.height)) return whole;
  Bitmap scaled = Bitmap::Filled(size.x, size.y, Color::Clear());
  // A stride of 0 tells stb that the rows are packed without gaps.
  stbir_resize_uint8(whole.rgba.data(), whole.width, whole.height, 0, scaled.rgba.data(), size.x, size.y, 0,
                     kChannels);
  return scaled;
}

std::shared_ptr<const bool> ScreenCapture::RequestFile(std::string path) {
  // Shared, so that it outlives whichever of the caller and the routine ends first.
  const auto written = std::make_shared<bool>(false);
  Routines::Start(&Scene::Current(), WriteAtEndOfFrame(std::move(path), written));
  return written;
}

}  // namespace Pelagon
