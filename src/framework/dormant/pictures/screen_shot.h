#pragma once

#include "engine/render/camera.h"
#include "engine/render/texture.h"

// Captures of the screen or of one camera. Each gives a routine for the caller to start.
namespace Pelagon::ScreenShot {

using FileCallback = Callback<void(const std::string& path, Asset<Texture>)>;

// The size of a camera's capture against the screen's.
Vec2& ImageScale();
std::string GenerateFilename(const std::string& suffix);

Routine CaptureByReadPixels(FileCallback callback);
Routine CaptureByCamera(Ref<Camera> camera, FileCallback callback);
// `savePath` only says whether to write that same file: empty for no.
Routine CaptureByCamera(Ref<Camera> camera, Callback<void(Asset<Texture>)> callback, std::string savePath);
// A PNG, named after the time when the path is empty. The callback gets its path, or an empty one when
// no file came within 5 seconds.
Routine CaptureByEngine(std::string fullPath, Callback<void(const std::string&)> callback);

}  // namespace Pelagon::ScreenShot
