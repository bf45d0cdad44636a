#pragma once

#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "framework/singleton.h"

namespace Pelagon {

// Loads pictures from web addresses and local paths, and keeps a copy of each in a cache folder.
// A load that fails is logged, leaves the texture as it was, and still calls back.
class AsyncLoadImage : public Singleton<AsyncLoadImage> {
 public:
  // Makes the cache folder; nothing is kept without it.
  void Init() override;
  const std::string& ImageCachePath() const { return _imageCachePath; }

  // Calls back once, a frame after the image has got the picture.
  Routine Load(Ref<Component> mono, std::string url, Ref<Image> image, Action callback);
  Routine LoadTexture2D(Ref<Component> mono, std::string url, Asset<Texture> tex2d, Action callback);
  // From the bytes of a PNG or JPEG file.
  Routine LoadTexture2D(Ref<Component> mono, std::vector<std::uint8_t> data, Asset<Texture> tex2d,
                        Action callback);

 private:
  static std::string DefaultCachePath();

  std::string _imageCachePath = DefaultCachePath();
};

}  // namespace Pelagon
