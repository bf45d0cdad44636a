/*
 * Fetches pictures, decodes them and puts them into a texture that the caller already holds. Load
 * runs LoadTexture2D as a routine of its own and wraps the result in a sprite; LoadTexture2D tries
 * the cached copy first, then the given address. Cache files are named by a hash of the address,
 * so the same address finds its copy again in a later run.
 */
#include "framework/dormant/pictures/async_load_image.h"

#include <system_error>

#include "engine/dormant/web_request.h"
#include "engine/host/host.h"
#include "framework/logging/debug_util.h"

namespace Pelagon {
namespace {

// FNV-1a: unlike std::hash, it is the same in every run and build.
std::string CacheName(std::string_view url) {
  // The product is meant to wrap at 32 bits. The result is printed as signed, so a name can start
  // with a minus; another format would leave the existing copies unfound.
  std::uint32_t hash = 2166136261u;
  for (const unsigned char c : url) hash = (hash ^ c) * 16777619u;
  return std::to_string(static_cast<std::int32_t>(hash));
}

std::string AsAddress(std::string path) {
  for (const char* scheme : {"file://", "http://", "https://"}) {
    if (path.find(scheme) != std::string::npos) return path;
  }
  return "file:///" + EscapeUrlPath(path.erase(0, path.find_first_not_of('/')));
}

// Hands its result out through `picture`, which must be empty on entry, because a filled one
// counts as success, and must outlive the routine.
Routine Fetch(std::string filepath, std::optional<Bitmap>* picture) {
  DebugUtil::Info("filePath:" + filepath);
  WebRequest request(filepath);
  co_await request.Finish();
  if (request.Error().empty()) *picture = Bitmap::Decode(request.Bytes());
  if (*picture) co_return;
  const std::string error = request.Error().empty() ? "not a PNG or JPEG picture" : request.Error();
  DebugUtil::Error("LoadFileError:" + error + ", URL:" + filepath);
}

void Keep(const std::string& cacheFile, const Bitmap& picture) {
  try {
    CurrentHost().Files().Replace(cacheFile, picture.EncodePng());
  } catch (const std::system_error& error) {
    DebugUtil::Warning(error.what());  // the picture is here all the same
  }
}

}  // namespace

std::string AsyncLoadImage::DefaultCachePath() { return CurrentHost().DataFolder() + "/ImageCache/"; }

void AsyncLoadImage::Init() { CurrentHost().Files().CreateFolders(_imageCachePath); }

Routine AsyncLoadImage::Load(Ref<Component> mono, std::string url, Ref<Image> image, Action callback) {
  if (url.empty() || !image) co_return;
  // If the load fails, the image shows this white pixel.
  const auto texture = std::make_shared<Texture>(Bitmap::Filled(1, 1, Color::White()));
  const RoutineHandle download = mono->StartRoutine(LoadTexture2D(mono, url, texture, {}));
  while (download.Running()) co_await NextFrame();
  // Checked again, since the image may have been destroyed during the download.
  if (image)
    image->SetSprite(std::make_shared<Sprite>(texture, Rect::Between(Vec2(0), texture->Size()), Vec2(0)));
  co_await NextFrame();
  callback();
}

Routine AsyncLoadImage::LoadTexture2D(Ref<Component>, std::string url, Asset<Texture> tex2d,
                                      Action callback) {
  if (url.empty() || !tex2d) co_return;
  const std::string cacheFile = _imageCachePath + CacheName(url);
  std::optional<Bitmap> picture;
  if (CurrentHost().Files().Exists(cacheFile)) co_await Fetch(AsAddress(cacheFile), &picture);
  // A damaged copy is as good as none.
  if (!picture) {
    co_await Fetch(AsAddress(url), &picture);
    // Only a picture that decoded is kept, and it replaces a damaged copy.
    if (picture) Keep(cacheFile, *picture);
  }
  // Assigned into the existing texture, so its other holders see the picture too; the repeat
  // setting is carried over.
  if (picture) *tex2d = Texture(std::move(*picture), tex2d->Repeats());
  co_await NextFrame();
  callback();
}

// Needs no request or cache, as the bytes are at hand, but waits a frame before calling back like
// the overload for addresses.
Routine AsyncLoadImage::LoadTexture2D(Ref<Component>, std::vector<std::uint8_t> data, Asset<Texture> tex2d,
                                      Action callback) {
  if (data.empty() || !tex2d) co_return;
  if (std::optional<Bitmap> picture = Bitmap::Decode(std::string(data.begin(), data.end()))) {
    *tex2d = Texture(std::move(*picture), tex2d->Repeats());
  }
  co_await NextFrame();
  callback();
}

}  // namespace Pelagon
