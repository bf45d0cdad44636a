#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"

namespace Pelagon {

// What a drawn frame cost.
struct FrameStats {
  int drawCalls = 0;
  int quads = 0;
  float overdraw = 0;  // the quads' area, in screens
};

// Draws the scene through the host's GL context, which is not touched before the first of these calls.
namespace Renderer {

// Draws the scene as it stands and presents it.
FrameStats DrawFrame();
// The same, read back instead of presented. With a camera, only what that one sees.
Bitmap Capture(Ref<Camera> camera = nullptr);
// Throws std::system_error when the file can't be written.
void SaveScreenshot(const std::string& pngPath);

}  // namespace Renderer
}  // namespace Pelagon
