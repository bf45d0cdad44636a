#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"

namespace Pelagon::ScreenCapture {

// What the camera sees, resampled to that size.
Bitmap OfCamera(Ref<Camera> camera, Vec2i size);

// Writes the screen as PNG when this frame ends. The result turns true once the file is whole.
std::shared_ptr<const bool> RequestFile(std::string path);

}  // namespace Pelagon::ScreenCapture
