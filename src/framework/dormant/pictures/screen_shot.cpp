/*
 * Captures the screen or one camera's view and hands the result to a callback. A capture reads
 * back the finished frame, draws a camera at a scaled size, or asks the engine for a file and
 * polls until it is written. The first two save under a fixed name, so a new capture replaces the
 * last one of its format. The image scale is shared by all callers and affects only the camera
 * captures.
 */
#include "framework/dormant/pictures/screen_shot.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/dormant/screen_capture.h"
#include "engine/host/host.h"
#include "engine/render/renderer.h"
#include "framework/dormant/helpers/utils.h"
#include "framework/text/number_text.h"

namespace Pelagon::ScreenShot {
namespace {

constexpr int kJpegQuality = 80;
constexpr double kNameZoneSeconds = 8 * 3600;  // files are named in UTC+8
// At one look every 0.05 s this allows about 100 looks.
constexpr double kFileTimeoutSeconds = 5;
constexpr float kFilePollSeconds = 0.05f;

struct Settings {
  Vec2 imageScale{1, 1};
};

std::string DefaultPath(const std::string& suffix) {
  return Utils::GetDefaultFilePath() + GenerateFilename(suffix);
}

std::string DatedPath() {
  // The shift comes before the split, so the date rolls over too: 20:30 UTC is named 04-30 of the
  // next day. Dashes part the time because Windows allows no colons in file names.
  const DateTime::Parts now = CurrentHost().UtcNow().PlusSeconds(kNameZoneSeconds).Split();
  return fmt::format("{}{:04}-{:02}-{:02} {:02}-{:02}-{:02}.png", Utils::GetDefaultFilePath(), now.year,
                     now.month, now.day, now.hour, now.minute, now.second);
}

void WriteJpeg(const std::string& path, const Bitmap& picture) {
  CurrentHost().Files().Replace(path, picture.EncodeJpeg(kJpegQuality));
}

void WritePng(const std::string& path, const Bitmap& picture) {
  CurrentHost().Files().Replace(path, picture.EncodePng());
}

// Drawing and reading it back, then encoding, go in frames of their own to spread the cost.
Routine Photograph(Ref<Camera> camera, bool save, Callback<void(Asset<Texture>)> callback) {
  co_await EndOfFrame();
  // The scale is read after the wait, so a change made before the frame ends still counts.
  // Fractions are dropped: a width of 1125 at 0.5 gives 562.
  const Vec2i size(CurrentHost().ScreenSize() * ImageScale());
  Bitmap picture = ScreenCapture::OfCamera(camera, size);
  co_await EndOfFrame();
  co_await EndOfFrame();
  // Written before the callback line, which moves the picture into the texture and leaves nothing
  // to encode.
  if (save) WritePng(DefaultPath("png"), picture);
  callback(std::make_shared<Texture>(std::move(picture)));
}

}  // namespace

Vec2& ImageScale() { return Service<Settings>().imageScale; }

std::string GenerateFilename(const std::string& suffix) { return "LastScreenShot." + suffix; }

Routine CaptureByReadPixels(FileCallback callback) {
  co_await EndOfFrame();
  const std::string path = DefaultPath("jpg");
  Bitmap picture = Renderer::Capture();
  // The file has to be written while `picture` still holds the pixels; the next line moves them
  // away.
  WriteJpeg(path, picture);
  callback(path, std::make_shared<Texture>(std::move(picture)));
}

Routine CaptureByCamera(Ref<Camera> camera, FileCallback callback) {
  // The path is bound as the callback's first argument, which leaves the texture for Photograph to
  // supply. It must be the same path that Photograph writes to. The owner is passed on, so the
  // wrapped callback keeps the original's owner.
  return Photograph(camera, true, {callback.Owner(), std::bind_front(callback, DefaultPath("png"))});
}

Routine CaptureByCamera(Ref<Camera> camera, Callback<void(Asset<Texture>)> callback, std::string savePath) {
  return Photograph(camera, !savePath.empty(), std::move(callback));
}

Routine CaptureByEngine(std::string fullPath, Callback<void(const std::string&)> callback) {
  if (fullPath.empty()) fullPath = DatedPath();
  // Real time, like the unscaled wait below, so the timeout still runs out while game time is
  // slowed or stopped.
  const double start = CurrentHost().RealSeconds();
  const auto elapsed = [start] { return static_cast<float>(CurrentHost().RealSeconds() - start); };
  // That a file is there proves nothing: it may be an older capture.
  const std::shared_ptr<const bool> written = ScreenCapture::RequestFile(fullPath);
  while (!*written && elapsed() < kFileTimeoutSeconds) co_await UnscaledSeconds(kFilePollSeconds);

  // The flag decides, not the clock, so a file finished during the last wait still counts.
  if (*written) {
    Log::Info("ScreenCapture done，total time：" + FloatText(elapsed()) + "s  Path===" + fullPath);
    callback(fullPath);
  } else {
    Log::Error("ScreenCapture timeout!!!Path===" + fullPath);
    callback("");
  }
}

}  // namespace Pelagon::ScreenShot
