/*
 * Bakes small source folders, written on the spot, and checks the files that come out. Put writes
 * a source, Run bakes them all, and the tests read the JSON and the compressed pages back from the
 * output folder. The drawings are plain shapes, so that sizes, pivots and areas can be worked out
 * by hand. The capsule test needs no bake and fits a shape drawn straight into an image.
 */
#include "bake/bake.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <zstd.h>

#include <nlohmann/json.hpp>

#include "bake/capsule.h"
#include "support/engine_test.h"

namespace Pelagon::Bake {
namespace {

namespace fs = std::filesystem;

std::string Svg(int width, int height, std::string_view attributes, std::string_view body) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" {}>{}</svg>)", width,
                     height, attributes, body);
}

std::string Block(int width, int height, std::string_view color, std::string_view attributes = "") {
  return Svg(width, height, attributes,
             fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", color));
}

// 392 wide, which is what the box holds, so one unit of the drawing is one of the skeleton.
constexpr const char* kBody =
    R"(<g id="body" data-pivot="250 150"><rect x="96" y="100" width="300" height="100"/></g>)";
// Overlaps the body by 8 units, from 96 to 104, which matters wherever areas are added up.
constexpr const char* kTail =
    R"(<g id="tail" data-pivot="100 130" data-phase="0.25"><rect x="4" y="120" width="100" height="20"/></g>)";

std::string Fish(const std::string& layers, std::string_view rig = "fish") {
  return Svg(400, 300, fmt::format(R"(data-rig="{}")", rig), layers);
}

class BakeTest : public testing::Test {
 protected:
  // The least that a bake of creatures needs here: a rig with the roles body and tail, and the
  // sizes.
  BakeTest() {
    Put("Rigs/common.json", R"({"duration": 2, "roles": {"body": []}})");
    Put("Rigs/fish.json", R"({"roles": {"tail": [{"period": 2, "rotation": [[0, 0], [2, 10]]}]}})");
    Put("Creatures/sizes.json",
        R"({"first": 0.5, "growth": 2, "modelLevels": 2, "labelGrowth": 1.5, "mainPageScale": 1})");
  }

  void Put(const std::string& name, std::string_view text) { WriteFile(source / name, text); }
  int Run() { return BakeContent(source, output); }

  Image Page(const Json& page) {
    Image image(page["width"], page["height"]);
    const std::string bytes = ReadFile(output / page["file"].get<std::string>());
    const size_t size = image.pixels.size() * sizeof(Pixel);
    // ZSTD_decompress returns the number of bytes written, or an error code. Neither equals the
    // expected size if the page's width or height in the index is wrong.
    EXPECT_EQ(ZSTD_decompress(image.pixels.data(), size, bytes.data(), bytes.size()), size);
    return image;
  }

  // Must stay above the two paths, which are initialized from it in the order of declaration.
  HeadlessHost scratch{""};  // for its temporary folder
  const Path source = Path(scratch.DataFolder()) / "source";
  const Path output = Path(scratch.DataFolder()) / "output";
};

TEST_F(BakeTest, SpritesArePremultipliedAndKeepTheirMipmapTexelsToThemselves) {
  // Neither side is a multiple of 8, so the edges of the sprite can't all fall on texel borders of
  // mipmap level 3.
  Put("Textures/red.svg", Block(13, 21, "rgba(255,0,0,0.6)", R"(data-border="1 2 3 4" data-pivot="0 1")"));
  Put("Textures/blue.svg", Block(60, 10, "#00f", R"(data-density="0.5")"));
  Put("Textures/big1.svg", Block(1500, 1500, "#0f0"));
  Put("Textures/big2.svg", Block(1500, 1500, "#fff"));
  Put("Textures/tile.svg", Block(6, 10, "#000", R"(data-wrap="repeat")"));
  Put("Textures/country/flags.json", R"(["fr", "jp"])");
  Run();

  const Json index = ReadJson(output / "sprites.json");
  const Json& sprites = index["sprites"];
  // Red at an opacity of 0.6 is stored as 0.6 * 255 = 153 in both red and alpha. Without
  // premultiplying, red would be 255.
  const std::pair<const char*, std::array<int, 4>> colors[] = {{"red", {153, 0, 0, 153}},
                                                               {"blue", {0, 0, 255, 255}},
                                                               {"big1", {0, 255, 0, 255}},
                                                               {"big2", {255, 255, 255, 255}}};
  for (const auto& [name, color] : colors) {
    const Json& sprite = sprites.at(std::string("Textures/") + name);
    const Image page = Page(index["pages"].at(sprite["page"].get<int>()));
    const auto [x, y, width, height] = sprite["rect"].get<std::array<int, 4>>();
    // Every pixel that a bilinear sample of level 3 can reach.
    int wrong = 0;
    // A texel of level 3 covers 8 pixels, and a bilinear sample at the edge reaches half a texel,
    // 4 pixels, beyond it. The range is then widened to whole texels: a sprite at y = 16 with a
    // height of 21 needs rows 8 to 47 in its own colour.
    for (int row = (y - 4) / 8 * 8; row < (y + height + 4 + 7) / 8 * 8; ++row) {
      for (int column = (x - 4) / 8 * 8; column < (x + width + 4 + 7) / 8 * 8; ++column) {
        const Pixel pixel = page.At(column, row);
        wrong += std::array<int, 4>{pixel.r, pixel.g, pixel.b, pixel.a} != color;
      }
    }
    EXPECT_EQ(wrong, 0) << name;
  }
  EXPECT_EQ(sprites["Textures/red"]["border"], Json({1, 2, 3, 4}));
  EXPECT_EQ(sprites["Textures/red"]["pivot"], Json({0, 1}));
  EXPECT_EQ(sprites["Textures/blue"]["size"], Json({60, 10}));
  // A density of 0.5 halves the pixels on the page, while the size above stays that of the
  // drawing.
  EXPECT_EQ(sprites["Textures/blue"]["rect"][2], 30);
  // Wrapping works on a whole texture, so a repeating picture starts at the corner of a page
  // marked for it.
  EXPECT_EQ(sprites["Textures/tile"]["rect"], Json({0, 0, 6, 10}));
  EXPECT_EQ(index["pages"][sprites["Textures/tile"]["page"].get<int>()]["repeat"], true);

  // Flags are numbered by their place in flags.json, from 0, so "jp" becomes country1.
  const Json& japan = sprites.at("Textures/country/country1");
  const Pixel sun = Page(index["pages"].at(japan["page"].get<int>()))
                        .At(japan["rect"][0].get<int>() + 48, japan["rect"][1].get<int>() + 36);
  // The pixel must lie in the red disc. On the white ground red and blue are equal, and the check
  // fails.
  EXPECT_GT(sun.r, 2 * sun.b);
}

TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesOnlyItsOwnLeftovers) {
  Put("Textures/a.svg", Block(8, 8, "#f00"));
  Put("JsonData/a.json", "[1]");
  Put("JsonData/b.json", "[2]");
  // Stands for a file that somebody else keeps in the output folder.
  WriteFile(output / "notes.txt", "not the bake's");
  Run();
  const std::string page = ReadFile(output / "Atlases/UI-0.tex");
  // Run returns how much it had to redo: nothing here, and one file after the edit below.
  EXPECT_EQ(Run(), 0);

  Put("JsonData/a.json", "[1, 1]");
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(ReadFile(output / "JsonData/a.json"), "[1, 1]");

  // The source hasn't changed, so only a look at the output itself can tell that the page is
  // needed again. It must come back byte for byte.
  fs::remove(output / "Atlases/UI-0.tex");
  Run();
  EXPECT_EQ(ReadFile(output / "Atlases/UI-0.tex"), page);

  // A failed bake in between must not make it forget its files, nor count as done.
  fs::remove(source / "JsonData/b.json");
  fs::remove(source / "Textures/a.svg");
  Put("JsonData/a.json", "[");
  EXPECT_THROW(Run(), SourceError);
  EXPECT_THROW(Run(), SourceError);
  Put("JsonData/a.json", "[]");
  Run();
  EXPECT_FALSE(fs::exists(output / "JsonData/b.json"));
  EXPECT_FALSE(fs::exists(output / "Atlases/UI-0.tex"));
  // The index is still written when no picture is left, with an empty list.
  EXPECT_TRUE(ReadJson(output / "sprites.json")["sprites"].empty());
  EXPECT_TRUE(fs::exists(output / "notes.txt"));
}

TEST_F(BakeTest, ABadSourceIsNamed) {
  // Defines no instruments, which makes the kazoo below an unknown one.
  Put("Audio/instruments.json", "{}");
  const std::string body = kBody;
  // Each case is a file, its text and a part of the expected message. The creatures fail in turn
  // for having no body, an unknown rig, a layer that the rig has no role for, and a tail that is
  // its own parent.
  const std::array<std::string, 3> cases[] = {
      {"Textures/a.svg", "<svg>\n<g></svg>", "line 2"},
      {"Textures/a.svg", "<svg/>", "viewBox"},
      {"Textures/a.svg", Block(3000, 8, "#000"), "pixels"},
      {"Textures/a.svg", Block(8, 8, "#000", R"(data-border="1 2")"), "data-border"},
      {"Textures/country/flags.json", "[7]", "string"},
      {"Audio/a.score", "voice kazoo\nC4", "kazoo"},
      {"Creatures/Sea/01-a.svg", Fish(kTail), "one body"},
      {"Creatures/Sea/01-a.svg", Fish(body, "hover"), "hover"},
      {"Creatures/Sea/01-a.svg", Fish(body + R"(<g id="wing"><circle cx="99" cy="99" r="9"/></g>)"), "wing"},
      {"Creatures/Sea/01-a.svg",
       Fish(body + R"(<g id="tail" data-parent="tail"><circle cx="99" cy="99" r="9"/></g>)"), "circle"},
      {"Fonts/Main.otf", "", "both"},
  };
  for (const auto& [file, text, problem] : cases) {
    Put(file, text);
    using testing::HasSubstr;
    EXPECT_THAT([&] { Run(); },
                testing::ThrowsMessage<SourceError>(testing::AllOf(HasSubstr(file), HasSubstr(problem))));
    // Otherwise the next case could fail because of this file instead of its own.
    fs::remove(source / file);
  }
}

TEST_F(BakeTest, ACreatureBecomesBonesThatMeetAtTheirPivots) {
  // The tail comes first in the drawing, so it is bone 0 and the body is bone 1.
  Put("Creatures/Sea/01-brick.svg", Fish(std::string(kTail) + kBody));
  Run();

  const Json skeleton = ReadJson(output / "Spine/Character/Sea/1001.json");
  EXPECT_EQ(skeleton["bones"][0]["parent"], "body");
  // From the body's pivot to the tail's, with y turned upwards: 100 - 250 = -150 and 150 - 130 =
  // 20.
  EXPECT_EQ(skeleton["bones"][0]["position"], Json({-150, 20}));
  // The body has no parent and is placed from the middle of the 400 by 300 drawing: 250 - 200 = 50
  // and 150 - 150 = 0.
  EXPECT_EQ(skeleton["bones"][1]["position"], Json({50, 0}));
  // A phase of 0.25 in a cycle of 2 is a delay of 0.5.
  EXPECT_EQ(skeleton["animations"]["swim"]["tracks"][0]["delay"], 0.5);

  const Json sprites = ReadJson(output / "sprites.json")["sprites"];
  const Json& tail = sprites.at(skeleton["bones"][0]["sprite"].get<std::string>());
  EXPECT_EQ(tail["size"], Json({104, 24})) << "the layer alone, with its margin";
  // The tail starts at x = 4 and its margin at 2, so the pivot at 100 lies 98 into a sprite 104
  // wide.
  EXPECT_NEAR(tail["pivot"][0].get<double>() * 104, 98, 0.01);
  EXPECT_NEAR(tail["pivot"][1].get<double>(), 0.5, 0.001);
  EXPECT_TRUE(sprites.contains("Textures/Character/Sea/Lv1"));
}

TEST_F(BakeTest, ModelsGrowByAreaAndHoldTheColliderInTheBody) {
  Put("Creatures/Sea/01-brick.svg", Fish(std::string(kTail) + kBody));
  Put("Creatures/Sea/02-ball.svg", Fish(R"(<g id="body"><circle cx="90" cy="90" r="50"/></g>)"));
  Put("Creatures/Sea/03-legend.svg", Fish(kBody));
  Run();

  const Json brick = ReadJson(output / "Prefabs/Models/Character/Sea/lv1.json");
  // The first size, 0.5, is the side of a square with the creature's area. That area is the body
  // plus the 92 units of the tail that stick out of it, 31840 in all, so one unit of the drawing
  // becomes about 0.0028.
  const double scale = 0.5 / std::sqrt(300 * 100 + 92 * 20);
  const Json& collider = brick["components"]["CapsuleCollider"];
  EXPECT_NEAR(brick["overrides"]["skeleton"]["scale"].get<double>() / 100, scale, scale / 100);
  // The body runs from 96 to 396. Its middle, 246, is 46 to the right of the drawing's middle at
  // 200. A collider that took in the tail would sit further left.
  EXPECT_NEAR(collider["offset"][0].get<double>() / scale, 46, 1);
  // With the tolerance, the collider may fill the body's 300 by 100 but not stick out of it.
  EXPECT_NEAR(collider["size"][0].get<double>() / scale, 298, 2);
  EXPECT_NEAR(collider["size"][1].get<double>() / scale, 98, 2);
  // The body's top is 50 above the middle of the drawing, and the labels belong over it.
  EXPECT_GT(brick["overrides"]["labels"]["position"][1].get<double>() / scale, 50);

  // A disc of area 1 is 1.128 across.
  const Json ball = ReadJson(output / "Prefabs/Models/Character/Sea/lv2.json");
  // A growth of 2 takes the size from 0.5 to 1, whatever the radius in the drawing. The diameter
  // is 2 / sqrt(pi) = 1.128.
  EXPECT_NEAR(ball["components"]["CapsuleCollider"]["size"][0].get<double>(), 1.128, 0.02);
  EXPECT_TRUE(fs::exists(output / "Prefabs/Models/UIAnimCharacter/Sea/lv2.json"));
  // modelLevels is 2, so the third creature gets no model.
  EXPECT_FALSE(fs::exists(output / "Prefabs/Models/Character/Sea/lv3.json"));
}

TEST(CapsuleTest, FillsTheBulkAndLeavesOutASpike) {
  Image swordfish(300, 100);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 300; ++x) {
      // The bulk is 160 by 61 pixels. The spike is 6 rows high and runs across the whole image.
      const bool bulk = x >= 10 && x < 170 && y >= 30 && y < 91, spike = y >= 40 && y < 46;
      // The faint alpha of 60 around the shape must count as empty, or the capsule would fill the
      // image.
      swordfish.At(x, y).a = bulk || spike ? 255 : 60;
    }
  }
  const Capsule capsule = FitCapsule(swordfish);
  // The middle of the bulk alone, (10 + 170) / 2. Taking in the spike would pull it to the right.
  EXPECT_NEAR(capsule.x, 90, 1);
  EXPECT_NEAR(capsule.y, 60.5, 0.5);
  EXPECT_NEAR(capsule.width, 159, 2);
  EXPECT_NEAR(capsule.height, 60, 1);
}

}  // namespace
}  // namespace Pelagon::Bake
