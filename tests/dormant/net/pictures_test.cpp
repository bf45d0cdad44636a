/*
 * Loads pictures over the web, from disk and from memory into textures and images, and captures
 * the screen to files and textures. The web tests run a server process over a folder of the test,
 * write PNGs of different widths there, and tell by the width of the loaded texture which picture
 * came through. Loads are routines that Finish drives frame by frame on the real clock. The
 * screenshot tests draw two coloured cameras, then read the picture back from disk and reduce it
 * to one short line of format, size and colours.
 */
#include <filesystem>

#include "dormant/net/peer_test.h"
#include "engine/core/frame.h"
#include "engine/dormant/web_request.h"
#include "engine/scene/scene.h"
#include "framework/dormant/pictures/async_load_image.h"
#include "framework/dormant/pictures/screen_shot.h"
#include "framework/logging/debug_util.h"

namespace Pelagon {
namespace {

using testing::HasSubstr;

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

std::string Png(int width) { return Bitmap::Filled(width, 2, kRed).EncodePng(); }

class WebPictures : public PeerTest {
 protected:
  WebPictures() {
    loader.Init();
    files.Write(served + "/fish.png", Png(3));
  }

  // 1 when the texture was left alone.
  int LoadedWidth(const std::string& url) {
    const auto texture = std::make_shared<Texture>(Bitmap::Filled(1, 1, kBlue));
    // Counted anew for every load, because a failed load must report exactly once, just like a
    // good one.
    calls = 0;
    Finish(loader.LoadTexture2D(nullptr, url, texture, count));
    EXPECT_EQ(calls, 1);
    return texture->Width();
  }

  std::vector<std::filesystem::path> Cached() const {
    // The empty braces are the end iterator, so the vector takes in the whole folder. A folder
    // that doesn't exist would throw here.
    return {std::filesystem::directory_iterator(loader.ImageCachePath()), {}};
  }

  // Peer creates the served folder before the constructor body writes into it. The address below
  // needs the port, so it has to stay after the server.
  Peer server{"http", served};
  const std::string fish = server.address + "/fish.png";
  AsyncLoadImage& loader = AsyncLoadImage::Instance();
  int calls = 0;
  const Action count{&owner, [this] { ++calls; }};
};

TEST_F(WebPictures, RequestsFollowRedirectsButNotToFilesOrUntrustedServers) {
  const auto get = [](const std::string& url) {
    WebRequest request(url);
    request.BlockUntilFinished();
    // An error takes the place of the bytes, so one call can be checked for either.
    return request.Error().empty() ? request.Bytes() : request.Error();
  };
  const Peer selfSigned("https", served);
  EXPECT_EQ(get(server.address + "/redirect?/fish.png"), Png(3));
  // The file exists and holds a picture, so an error that names the scheme shows that the redirect
  // itself was refused.
  EXPECT_THAT(get(server.address + "/redirect?file://" + served + "/fish.png"), HasSubstr("\"file\""));
  EXPECT_THAT(get(selfSigned.address + "/fish.png"), HasSubstr("certificate"));
  EXPECT_THAT(get("dict://127.0.0.1:1/"), HasSubstr("\"dict\""));
}

TEST_F(WebPictures, TheCacheServesUntilItsFileIsDamaged) {
  EXPECT_EQ(LoadedWidth(fish), 3);
  // The server now offers width 4, so the 3 of the next load can only have come from the cache.
  files.Write(served + "/fish.png", Png(4));
  EXPECT_EQ(LoadedWidth(fish), 3);

  ASSERT_EQ(Cached().size(), 1u);
  // A PNG's signature and header chunk take 33 bytes, so the first 30 can't be decoded. The loader
  // has to fetch again, gets width 4 and stores the new bytes in place of the damaged ones.
  files.Write(Cached()[0], Png(3).substr(0, 30));
  EXPECT_EQ(LoadedWidth(fish), 4);
  EXPECT_EQ(files.Read(Cached()[0]), Png(4));
}

TEST_F(WebPictures, AWriteThatIsCutShortLeavesNoCacheFile) {
  // Leaves the first 30 bytes on disk and then throws, as a disk that fills up midway would.
  struct FullDisk : FileSystem {
    void Write(const std::string& path, std::string_view bytes) override {
      FileSystem::Write(path, bytes.substr(0, 30));
      throw std::system_error(std::make_error_code(std::errc::no_space_on_device), path);
    }
  };
  host.files = std::make_unique<FullDisk>();
  // A picture that can't be stored must still reach its texture.
  EXPECT_EQ(LoadedWidth(fish), 3);
  for (const auto& file : Cached()) EXPECT_EQ(file.extension(), ".tmp");
}

TEST_F(WebPictures, FailuresAreLoggedAndNothingOfThemIsKept) {
  files.Write(served + "/page.html", "no picture");
  // A load fails here in three ways: the server has no such file, the bytes it sends are no
  // picture, or a local path leads nowhere.
  for (const std::string& url :
       {server.address + "/missing.png", server.address + "/page.html", served + "/none"}) {
    EXPECT_EQ(LoadedWidth(url), 1) << url;
  }
  DebugUtil::Flush();
  EXPECT_EQ(log.Count("LoadFileError:"), 3);
  EXPECT_TRUE(Cached().empty());
}

TEST_F(WebPictures, LocalPathsAndBytesLoadToo) {
  // In a URL the # would begin a fragment and %41 would mean A, so the file is found only if the
  // path is taken literally.
  files.Write(served + "/a #1%41.png", Png(5));
  EXPECT_EQ(LoadedWidth("/" + served + "/a #1%41.png"), 5);

  const auto texture = std::make_shared<Texture>(Bitmap::Filled(1, 1, kBlue));
  const std::string png = Png(6);
  Finish(loader.LoadTexture2D(nullptr, std::vector<std::uint8_t>(png.begin(), png.end()), texture, count));
  Finish(loader.LoadTexture2D(nullptr, "", texture, count));
  EXPECT_EQ(texture->Width(), 6);
  // LoadedWidth left the count at 1, so 2 means that just one of the two loads after it reported.
  EXPECT_EQ(calls, 2);
}

TEST_F(WebPictures, AnImageGetsTheWholePictureAndItsCallerHearsOnceItHasIt) {
  const Ref<Image> image = Scene::Create("portrait")->AddComponent<Image>();
  std::vector<bool> shown;
  // Notes at the moment of the call whether the sprite is set. A single true means one call, made
  // after the picture was in place.
  Finish(loader.Load(image, fish, image, {&owner, [&] { shown.push_back(image->GetSprite() != nullptr); }}));
  ASSERT_TRUE(image->GetSprite());
  EXPECT_EQ(image->GetSprite()->Size(), Vec2(3, 2));
  EXPECT_EQ(image->GetSprite()->Pivot(), Vec2(0));
  EXPECT_THAT(shown, testing::ElementsAre(true));
}

// A red camera, and a blue one over its upper half.
class Screenshots : public PeerTest {
 protected:
  Screenshots() {
    host.screenSize = {64, 96};
    red->SetBackground(kRed);
    const Ref<Camera> blue = Scene::Create("blue")->AddComponent<Camera>();
    blue->SetBackground(kBlue);
    blue->SetViewport({0, 0.5f, 1, 0.5f});
    blue->SetOrder(1);
  }

  // The format, the size, and the colours from the bottom up.
  std::string Describe(const std::string& name) {
    const std::string bytes = files.Read(folder + name).value_or("");
    const std::optional<Bitmap> picture = Bitmap::Decode(bytes);
    if (!picture) return "none";
    // Samples one pixel in from the edge. The threshold of 0.9 leaves room for what JPEG
    // compression changes.
    const auto hue = [&](int y) {
      return picture->At(1, y).r > 0.9f ? " red" : picture->At(1, y).b > 0.9f ? " blue" : " ?";
    };
    return (bytes.starts_with("\x89PNG") ? "png " : "jpeg ") + std::to_string(picture->width) + "x" +
           std::to_string(picture->height) + hue(1) + hue(picture->height - 2);
  }

  const Ref<Camera> red = Scene::Create("red")->AddComponent<Camera>();
  const std::string folder = host.DataFolder() + "/";
  std::string heard;
};

TEST_F(Screenshots, TheScreenOrOneCameraGoesToATextureAndAFile) {
  Vec2 size;
  const ScreenShot::FileCallback note{&owner, [&](const std::string& path, Asset<Texture> texture) {
                                        heard = path;
                                        size = texture->Size();
                                      }};
  // The camera capture is scaled, 64 by 0.5 and 96 by 0.25 to 32x24, while the screen capture
  // keeps its 64x96.
  ScreenShot::ImageScale() = {0.5f, 0.25f};
  Finish(ScreenShot::CaptureByReadPixels(note));
  EXPECT_EQ(heard, folder + "LastScreenShot.jpg");
  EXPECT_EQ(Describe("LastScreenShot.jpg"), "jpeg 64x96 red blue");

  Finish(ScreenShot::CaptureByCamera(red, {&owner, [&](Asset<Texture> texture) { size = texture->Size(); }},
                                     ""));
  EXPECT_EQ(size, Vec2(32, 24));
  EXPECT_EQ(Describe("LastScreenShot.png"), "none");

  Finish(ScreenShot::CaptureByCamera(red, note));
  EXPECT_EQ(heard, folder + "LastScreenShot.png");
  // Both halves are red, since the blue camera takes no part in a capture of the red one.
  EXPECT_EQ(Describe("LastScreenShot.png"), "png 32x24 red red");
}

TEST_F(Screenshots, TheEnginesCaptureReportsItsOwnFileOrATimeout) {
  Time::SetScale(0);
  const std::string name = "2026-03-02 18-00-00.png";
  // A file of that name is there already, so its mere existence must not pass for a finished
  // capture.
  files.Write(folder + name, "an older capture");
  Routines::Start(&owner, ScreenShot::CaptureByEngine("", {&owner, [&](const std::string& path) {
                                                             heard = path + " " + Describe(name);
                                                           }}));
  Wait(0.2f);
  EXPECT_EQ(heard, folder + name + " png 64x96 red blue");

  heard.clear();
  // The folder doesn't exist, so the file can't appear. The report is due between 4.8 and 5.2
  // seconds after the start, and the brackets tell an empty path from no report at all.
  const std::string nowhere = folder + "missing/shot.png";
  Routines::Start(&owner, ScreenShot::CaptureByEngine(
                              nowhere, {&owner, [&](const std::string& path) { heard = "[" + path + "]"; }}));
  Wait(4.8f);
  EXPECT_EQ(heard, "");
  Wait(0.4f);
  EXPECT_EQ(heard, "[]");
  EXPECT_EQ(log.Count("ScreenCapture timeout!!!Path===" + nowhere), 1);
}

}  // namespace
}  // namespace Pelagon
