/*
 * Draws small scenes and compares single pixels and draw statistics with values worked out by
 * hand, then checks text layout and particle emission by their numbers. In the drawing tests a
 * fixture sets up a square screen and a camera, helpers add boxes or custom drawables, and Seen
 * captures a fresh frame for one pixel, so a change to the scene shows in the next call. Scope and
 * Sketch let a test inject its own draw state or painting as a function. The text tests lay out
 * strings without a scene, and the particle tests build emitters from JSON and let time pass.
 */
#include <gmock/gmock.h>

#include "engine/animation/particle_emitter.h"
#include "engine/core/frame.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "support/engine_test.h"

namespace Pelagon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

MATCHER_P(IsNear, color, "") {
  *result_listener << "is " << arg.r << " " << arg.g << " " << arg.b;
  return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.03f;
}

// Stands where a canvas, a group or a mask would.
struct Scope : Component {
  // An empty std::function throws when called, so alter must be set before the next frame is
  // drawn.
  void AlterDrawState(DrawState& state) const override { alter(state); }
  std::function<void(DrawState&)> alter;
};

struct Sketch : Drawable {
  void Draw(Painter& painter) override { draw(painter); }
  std::function<void(Painter&)> draw;
};

// A screen of 100 by 100 pixels, each a world unit, drawn through the real GL path.
class RenderTest : public EngineTest {
 protected:
  RenderTest() {
    // The size is set before any frame is drawn. With 100 pixels of height and a half height of
    // 50, one world unit is one pixel, and the camera at (50, 50) puts world (0, 0) in the bottom
    // left corner.
    host.screenSize = {100, 100};
    camera = MakeCamera();
  }

  static Ref<Camera> MakeCamera() {
    return Make(
               R"({"position": [50, 50, -10], "components": {"Camera": {"orthographic": true, "halfHeight": 50}}})")
        ->GetComponent<Camera>();
  }

  static Ref<SpriteRenderer> Box(Rect rect, Color color, Ref<SceneObject> parent = nullptr) {
    const auto box = Scene::Create("box", parent)->AddComponent<SpriteRenderer>();
    // The position is local and names the middle of the box, so rect is in world units only while
    // the parent, if there is one, stays at the origin.
    box->Object()->SetLocalPosition({rect.Center(), 0});
    box->SetSize(rect.Size());
    box->SetTint(color);
    return box;
  }

  static Ref<Sketch> Draws(std::function<void(Painter&)> draw) {
    const auto sketch = Scene::Create("sketch")->AddComponent<Sketch>();
    sketch->draw = std::move(draw);
    return sketch;
  }

  // Red at the bottom left, green at the bottom right, blue above.
  static Asset<Sprite> Quarters() {
    Bitmap bitmap = Bitmap::Filled(20, 20, kBlue);
    // The 200 steps fill the lower 10 rows of 20 pixels; i % 20 is the column and i / 20 the row,
    // counted from the bottom. The border of 8 given below leaves a middle of 4 by 4 pixels for
    // slicing.
    for (int i = 0; i < 200; ++i) bitmap.Set(i % 20, i / 20, i % 20 < 10 ? kRed : kGreen);
    return std::make_shared<Sprite>(std::make_shared<Texture>(bitmap), Rect{0, 0, 20, 20}, Vec2(0.5f),
                                    Vec4(8));
  }

  static Color Seen(int x, int y) { return Renderer::Capture().At(x, y); }

  Ref<Camera> camera;
};

TEST_F(RenderTest, OrderIsCameraThenSortingOrderThenTree) {
  const auto first = Box({0, 0, 20, 20}, kRed);
  const auto second = Box({0, 0, 20, 20}, kGreen);
  EXPECT_THAT(Seen(10, 10), IsNear(kGreen));
  first->SetSortingOrder(1);
  EXPECT_THAT(Seen(10, 10), IsNear(kRed));

  const Ref<Camera> later = MakeCamera();
  later->SetLayerMask(0);
  // The second camera's empty layer mask keeps it from picking up boxes by itself, so it draws
  // just the one sent to it here. Equal in order but made later, it draws on top, even over a box
  // with a higher sorting order.
  second->Object()->AddComponent<Scope>()->alter = [&](DrawState& state) { state = {true, later}; };
  EXPECT_THAT(Seen(10, 10), IsNear(kGreen));
  EXPECT_THAT(Renderer::Capture(camera).At(10, 10), IsNear(kRed));
  // Order -1 puts the second camera first, so the red box covers the green one again.
  later->SetOrder(-1);
  EXPECT_THAT(Seen(10, 10), IsNear(kRed));
}

TEST_F(RenderTest, GroupsFadeAndMasksClipWhatIsBelowThem) {
  const Ref<SceneObject> group = Scene::Create("group");
  group->AddComponent<Scope>()->alter = [&](DrawState& state) {
    state.alpha = 0.5f;
    state.ClipTo(*group, {0, 0, 50, 100});
  };
  const auto diamond = Box({20, 20, 60, 60}, kRed, group);
  // Turned by 45 degrees, the square reaches 30 * sqrt(2) = 42.4 from its middle along the axes.
  // So (49, 85) lies inside, though the upright square ends at 80, and (22, 22) falls outside,
  // though the upright square covers it.
  diamond->Object()->SetLocalEulerAngles({0, 0, 45});

  EXPECT_THAT(Seen(49, 85), IsNear(Color{0.5f, 0, 0}));
  EXPECT_THAT(Seen(50, 85), IsNear(Color::Black()));
  EXPECT_THAT(Seen(22, 22), IsNear(Color::Black()));
  // A sorting order of its own lifts the box out of the group's clip, but the group's alpha still
  // applies.
  diamond->SetSortingOrder(1);
  EXPECT_THAT(Seen(50, 85), IsNear(Color{0.5f, 0, 0}));
}

TEST_F(RenderTest, AdditiveLightSharesABatchWithPaint) {
  Box({0, 0, 20, 20}, kRed);
  Box({0, 0, 20, 20}, kGreen.WithAlpha(0.5f))->SetAdditive(true);
  // Red stays whole and half of the green is added; ordinary blending would have halved the red.
  EXPECT_THAT(Seen(10, 10), IsNear(Color{1, 0.5f, 0}));
  EXPECT_EQ(Renderer::DrawFrame().drawCalls, 1);
}

TEST_F(RenderTest, BatchesGatherAcrossTheTreeButNeverThroughAnOverlap) {
  const Asset<Sprite> sprite = Quarters();
  for (float x = 0; x < 100; x += 20) {
    Box({x, 0, 16, 16}, kGreen);
    Box({x, 0, 16, 16}, Color::White())->SetSprite(sprite);
  }
  // Ten boxes alternate between plain and textured, yet take two calls: a plain box may move ahead
  // of earlier sprites because it touches none of them.
  EXPECT_EQ(Renderer::DrawFrame().drawCalls, 2);

  // This box overlaps the first sprite between y = 10 and 16, so joining the earlier plain batch
  // would put it underneath. It needs a third call, and (4, 13) shows it on top.
  Box({0, 10, 16, 16}, kGreen);
  EXPECT_EQ(Renderer::DrawFrame().drawCalls, 3);
  EXPECT_THAT(Seen(4, 13), IsNear(kGreen));
  EXPECT_THAT(Seen(24, 13), IsNear(kBlue));
}

TEST_F(RenderTest, WhatIsOffScreenOrCoveredCostsNothing) {
  Box({200, 0, 20, 20}, kRed);
  Box({0, 0, 20, 20}, kRed);
  const auto page = Box({-5, -5, 110, 110}, Color::White());
  page->SetSprite(Quarters());
  // One box is off screen and the other lies wholly under the opaque page, so the page alone is
  // left.
  EXPECT_EQ(Renderer::DrawFrame().quads, 1);

  page->SetSprite(
      std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap::Filled(8, 8, kBlue.WithAlpha(0.5f)))));
  // Once the page is half transparent, the box below it must be drawn again: half red, half blue.
  EXPECT_THAT(Seen(10, 10), IsNear(Color{0.5f, 0, 0.5f}));
}

TEST_F(RenderTest, SpritesStretchSliceTileAndFillBySector) {
  const Asset<Sprite> sprite = Quarters();
  const Rect all{0, 0, 100, 100};
  const struct {
    const char* name;
    std::function<void(Painter&)> draw;
    std::vector<std::pair<Vec2i, Color>> pixels;
  } cases[] = {
      {"stretched",
       [&](Painter& p) { p.DrawSprite(sprite.get(), all); },
       {{{20, 20}, kRed}, {{80, 20}, kGreen}, {{20, 80}, kBlue}}},
      {"frame",
       [&](Painter& p) { p.DrawSliced(sprite.get(), all, 1, false); },
       {{{6, 6}, kRed}, {{93, 6}, kGreen}, {{9, 9}, Color::Black()}}},
      {"tiled",
       [&](Painter& p) {
         // Tiles of 40 are shifted by half a tile. At x = 10 that gives 10 / 40 + 0.5 = 0.75, the
         // right half, so green; at x = 70 it gives 2.25, a quarter into a tile, so red.
         p.DrawTiled(sprite.get(), all, {40, 40}, {0.5f, 0});
       },
       {{{10, 10}, kGreen}, {{70, 50}, kRed}, {{30, 70}, kBlue}}},
      {"sector",
       [&](Painter& p) { p.DrawRadial(sprite.get(), all, 0.375f); },
       {{{97, 97}, kBlue}, {{90, 20}, kGreen}, {{80, 10}, Color::Black()}, {{40, 90}, Color::Black()}}},
  };
  // The sketch starts without a function, so the loop must assign one before it captures a frame.
  // The sector case covers 0.375 of a turn, 135 degrees clockwise from the top: (90, 20) lies at
  // about 127 degrees and is drawn, (80, 10) at about 143 and is not.
  const Ref<Sketch> sketch = Draws(nullptr);
  for (const auto& [name, draw, pixels] : cases) {
    sketch->draw = draw;
    const Bitmap picture = Renderer::Capture();
    for (const auto& [at, color] : pixels)
      EXPECT_THAT(picture.At(at.x, at.y), IsNear(color)) << name << " " << at.x << " " << at.y;
  }
}

TEST_F(RenderTest, MaterialsShadeByTheirProperties) {
  const Ref<Sketch> sketch = Draws([](Painter& painter) {
    painter.DrawSprite(nullptr, {-50, -50, 100, 100});
  });
  sketch->Object()->SetSizeDelta({100, 100});
  sketch->Object()->SetPosition({50, 50, 0});

  sketch->SetMaterial(Material::FromShader("Custom/GradientRamp"));
  sketch->GetMaterial()->Set("_Color1", kRed);
  sketch->GetMaterial()->Set("_Color2", kBlue);
  sketch->GetMaterial()->Set("_Angle", 90.0f);
  // At 90 degrees the ramp runs upwards from the first color, so three quarters of the way up is a
  // quarter red and three quarters blue.
  EXPECT_THAT(Seen(10, 75), IsNear(Color{0.25f, 0, 0.75f}));

  sketch->SetTint(kGreen);
  sketch->SetMaterial(Material::FromShader("Custom/RoundedRect"));
  sketch->GetMaterial()->Set("_RoundedRadius", 30.0f);
  // The corner circle has its middle at (30, 30). Pixel (6, 6) is about 33 away, beyond the radius
  // of 30, while (11, 11) is about 26 away and inside it.
  EXPECT_THAT(Seen(6, 6), IsNear(Color::Black()));
  EXPECT_THAT(Seen(11, 11), IsNear(kGreen));

  sketch->SetMaterial(Assets::Load<Material>("Materials/Grey"));
  // Green weighs about 0.59 in the grey value. The corner pixel is filled again because the new
  // material replaces the rounded one.
  EXPECT_THAT(Seen(6, 6), IsNear(Color{0.59f, 0.59f, 0.59f}));
}

TEST_F(RenderTest, BrokenContentIsNamedAndTheRestIsDrawn) {
  host.content["Shaders/Bad.glsl"] = "nonsense";
  host.content["sprites.json"] = R"({"pages": [{"file": "bad.tex", "width": 8, "height": 8}],
                                     "sprites": {"bad": {"rect": [0, 0, 8, 8], "size": 8}}})";
  host.content["bad.tex"] = "nonsense";
  Box({0, 0, 20, 20}, kRed)->SetMaterial(Material::FromShader("Bad"));
  Box({0, 0, 20, 20}, kGreen)->SetSprite(Assets::Load<Sprite>("bad"));
  EXPECT_THAT(log.TakeFaults(), ElementsAre());  // nothing is read before it is drawn

  // The green box was made later and would hide the red one, so red shows two things: a broken
  // shader still leaves its box drawn, and a box whose texture page is broken is left out.
  EXPECT_THAT(Seen(10, 10), IsNear(kRed));
  EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("Shaders/Bad.glsl"), HasSubstr("bad.tex")));
}

TEST_F(RenderTest, DrawingSurvivesANewScreenSizeAndANewEngine) {
  const Asset<Sprite> sprite = Quarters();
  for (const int side : {100, 300}) {
    host.screenSize = Vec2(side);
    // The sprite outlives the engine that first drew it, so its texture has to work in the next
    // one as well. Camera and box belong to the scene and are made anew.
    Restart();
    MakeCamera();
    Box({0, 0, 100, 100}, Color::White())->SetSprite(sprite);
    EXPECT_THAT(Seen(side - 5, 5), IsNear(kGreen));
  }
}

TEST_F(RenderTest, TextIsWholeInTheFrameThatOverflowsTheGlyphAtlas) {
  host.screenSize = {1000, 1000};
  Make(R"({"position": [50, 50], "scale": 100, "components": {"TextLabel": {
      "text": "ABCD\nEFGH\nJKLM\nNOPQ", "fontSize": 20, "outline": 1}}})");
  // Sixteen different letters with an outline take two quads apiece. A smaller count would mean
  // that glyphs went missing when the atlas filled up in mid-frame.
  EXPECT_EQ(Renderer::DrawFrame().quads, 32);
}

TEST_F(RenderTest, AtlasSpritesKnowWhereTheyAreClear) {
  const Asset<Sprite> ring = Assets::Load<Sprite>("Textures/UI/circle");
  EXPECT_EQ(ring->AlphaAt({0.5f, 0.5f}), 1);
  EXPECT_EQ(ring->AlphaAt({0.02f, 0.98f}), 0);
}

TEST_F(RenderTest, ScreenAndWorldPointsAgreeWithThePicture) {
  host.screenSize = {100, 200};
  camera->SetOrthographic(false);
  camera->SetFieldOfView(90);
  camera->SetViewport({0, 0.5f, 1, 0.5f});
  camera->SetBackground(kBlue);
  Box({54, 44, 2, 2}, kRed);

  const Vec3 screen = camera->WorldToScreen({55, 45, 0});
  // The viewport is the upper 100 by 100 pixels, with its middle at (50, 150). At depth 10 a 90
  // degree view is 20 units high, so a unit is 5 pixels and the offset (5, -5) lands on (75, 125).
  // The third value is the depth, which ScreenToWorld needs for the way back.
  EXPECT_LT(glm::distance(screen, Vec3(75, 125, 10)), 0.001f);
  EXPECT_THAT(Seen(75, 125), IsNear(kRed));
  EXPECT_THAT(Seen(75, 105), IsNear(kBlue));
  EXPECT_THAT(Seen(75, 95), IsNear(Color::Black()));

  camera->Object()->SetLocalEulerAngles({10, 20, 30});
  EXPECT_LT(glm::distance(camera->WorldToScreen(camera->ScreenToWorld(screen)), screen), 0.01f);
}

// Set PELAGON_SAMPLER to a file name to look at it.
TEST_F(RenderTest, ASceneOfRealContentTakesFewDrawCalls) {
  host.screenSize = {540, 960};
  // The scene below brings its own camera; the fixture's would draw as well and add to the counts.
  Destroy(camera->Object());
  Make(R"({"children": [
    {"position": [0, 0, -16.6], "components": {"Camera": {}}},
    {"components": {"SpriteRenderer": {"sprite": "Textures/Backdrop/Sea/water", "size": [11, 19.4]}}},
    {"position": [0, 6], "components": {"SpriteRenderer": {"sprite": "Textures/UI/panel", "fill": "Slice", "size": [9, 5]}}},
    {"position": [0, 6], "components": {"TextLabel": {"fontSize": 64, "outline": 7,
        "text": "Eat <color=#ffd040>smaller</color> fish!\n吃掉比你小的鱼 さかな\n작은 물고기 Ação ¡Sí!"}}},
    {"position": [0, 2.8], "components": {"TextLabel": {"text": "Lv 12 at the smallest size", "fontSize": 30, "outline": 4}}},
    {"position": [-2.5, 0], "components": {"SpriteRenderer": {"sprite": "Textures/Character/Sea/Lv7"}}},
    {"position": [2.5, 0], "components": {"SpriteRenderer": {"sprite": "Textures/Character/Sea/Lv7", "material": "Materials/Grey"}}},
    {"position": [0, -5], "components": {"ParticleEmitter": {"sprite": "Textures/Fx/star", "additive": true, "rate": 40,
        "speed": [2, 4], "size": [0.3, 0.8], "spin": [-90, 90], "colors": ["#ffd040", "#ff70a0"], "alphaOverLife": [[0.6, 1], [1, 0]]}}}]})");
  Wait(0.9f);
  const FrameStats stats = Renderer::DrawFrame();
  EXPECT_GT(stats.quads, 120);
  EXPECT_LE(stats.drawCalls, 8);
  if (const char* file = std::getenv("PELAGON_SAMPLER")) Renderer::SaveScreenshot(file);
}

class TextTest : public EngineTest {
 protected:
  static std::vector<std::u32string> Lines(const TextLayout& layout) {
    // Sizing by lineCount keeps lines without glyphs, so blank lines show up as empty strings.
    std::vector<std::u32string> lines(layout.lineCount);
    for (const PlacedGlyph& glyph : layout.glyphs) lines[glyph.line] += glyph.code;
    return lines;
  }
};

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
  // Three wide characters fit in a line. Chinese may break between characters, but a full stop
  // must not start a line and so takes its neighbour along; Korean breaks at the space. A word
  // wider than the line is cut, and an invalid byte becomes U+FFFD.
  const std::pair<const char*, std::vector<std::u32string>> cases[] = {
      {"big fish eat", {U"big", U"fish", U"eat"}},
      {"a\n\nb\n", {U"a", U"", U"b", U""}},
      {"大鱼吃小鱼", {U"大鱼吃", U"小鱼"}},
      {"大鱼吃。小", {U"大鱼", U"吃。小"}},
      {"큰 물고기", {U"큰", U"물고기"}},
      {"WWWW", {U"WWW", U"W"}},
      {"a\xff!", {U"a\uFFFD!"}},
      {"", {U""}},
  };
  for (const auto& [text, lines] : cases)
    EXPECT_EQ(Lines(LayOutText(text, {}, {0, 0, 121, 500})), lines) << text;
}

TEST_F(TextTest, ColorTagsNestAndCanBeSwitchedOff) {
  const char* text = "<color=red>a<color=#0000ff>b</color>c</color>d<color=x>";
  const TextLayout tagged = LayOutText(text, {.wrap = false}, {});
  // The closing tag returns to the enclosing color, so c is red again. A tag with an unknown color
  // stays visible as text.
  EXPECT_THAT(Lines(tagged), ElementsAre(U"abcd<color=x>"));
  EXPECT_EQ(tagged.glyphs[1].colors[0], kBlue);
  EXPECT_EQ(tagged.glyphs[2].colors[0], kRed);
  EXPECT_FALSE(tagged.glyphs[3].tagged);
  EXPECT_EQ(LayOutText(text, {.colorTags = false}, {}).glyphs.size(), std::strlen(text));
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatCutsNoWord) {
  const Rect box{0, 0, 200, 300};
  const TextLayout fitted = LayOutText("Configurações do jogo", {.fontSize = 80, .bestFit = true}, box);
  EXPECT_TRUE(fitted.fits);
  EXPECT_EQ(Lines(fitted)[0], U"Configurações");
  // One size larger no longer fits, which proves the chosen size is the largest; the requested 80
  // is the upper limit, as the single letter shows.
  EXPECT_FALSE(LayOutText("Configurações do jogo", {.fontSize = fitted.fontSize + 1}, box).fits);
  EXPECT_EQ(LayOutText("a", {.fontSize = 80, .bestFit = true}, box).fontSize, 80);
}

TEST_F(TextTest, CaretsFollowAlignmentAndWholeCharacters) {
  const TextLayout layout = LayOutText("é\nab", {.align = TextAlign::BottomRight}, {10, 20, 300, 300});
  // The first letter takes two bytes, so byte 1 lies inside it and the caret moves on to 2. The
  // line break is byte 2, and the second line runs from 3 to 5.
  EXPECT_EQ(layout.CaretAt(1).byte, 2);
  EXPECT_LT(glm::distance(layout.CaretAt(5).position, Vec2(310, 20)), 0.01f);
  EXPECT_EQ(layout.CaretNear({0, 25}).byte, 3);
  EXPECT_EQ(layout.CaretNear({999, 999}).byte, 2);
}

TEST_F(TextTest, TheFallbackFontIsReadOnlyWhenNeeded) {
  host.content["Fonts/Fallback.ttc"] = "broken";
  EXPECT_NO_THROW(MeasureText("Ação\n\t¡さかな!", {}));
  EXPECT_THROW(MeasureText("물", {}), ContentError);
}

class ParticleTest : public EngineTest {
 protected:
  static Ref<ParticleEmitter> Emitter(const std::string& fields) {
    // The argument is a list of bare JSON members, without the braces around them.
    return Make(R"({"components": {"ParticleEmitter": {)" + fields + "}}}")->GetComponent<ParticleEmitter>();
  }
};

TEST_F(ParticleTest, EmissionFollowsItsSchedule) {
  const struct {
    const char* fields;
    float seconds;
    int count;
  } cases[] = {
      {R"("bursts": [{"count": 5}], "delay": 0.5)", 0.4f, 0},
      {R"("bursts": [{"count": 5}], "delay": 0.5)", 0.6f, 5},
      {R"("bursts": [{"count": 5}], "lifetime": 0.5)", 0.7f, 0},
      {R"("bursts": [{"count": 5}], "lifetime": 9, "loop": true)", 2.5f, 15},
      {R"("rate": 10.5, "lifetime": 9)", 3, 10},
      {R"("rate": 100, "maxParticles": 7)", 0.5f, 7},
      {R"("rate": 1, "lifetime": 3.5, "loop": true, "prewarm": true)", 0.1f, 3},
      {R"("rate": 100, "autoPlay": false)", 0.5f, 0},
  };
  for (const auto& [fields, seconds, count] : cases) {
    const Ref<ParticleEmitter> emitter = Emitter(fields);
    Wait(seconds);
    EXPECT_EQ(emitter->ParticleCount(), count) << fields;
  }
}

TEST_F(ParticleTest, OnlyUnscaledEmittersRunInAFrozenGameAndNoneDrawsTheGamesNumbers) {
  Random::Seed(7);
  const int expected = Random::Range(0, 1000000);
  Random::Seed(7);
  Time::SetScale(0);
  const auto scaled = Emitter(R"("rate": 30)"), unscaled = Emitter(R"("rate": 30, "unscaled": true)");
  Wait(0.5f);
  EXPECT_EQ(scaled->ParticleCount(), 0);
  EXPECT_GT(unscaled->ParticleCount(), 0);
  // The unscaled emitter has spawned particles by now, so the same number as before shows that
  // emitters leave the game's random sequence alone.
  EXPECT_EQ(Random::Range(0, 1000000), expected);
}

TEST_F(RenderTest, WorldSpaceParticlesStayWhereTheyWereBorn) {
  const auto emitter = Make(R"({"position": [20, 20], "components": {"ParticleEmitter": {
      "bursts": [{"count": 1}], "size": 10, "speed": 60, "direction": 90, "worldSpace": true}}})");
  Frames(16);
  emitter->SetPosition({80, 20, 0});
  // At 60 units a second the particle climbs 30 units in half a second, and its size of 10 leaves
  // room for a frame more or less.
  EXPECT_THAT(Seen(20, 50), IsNear(Color::White()));
  // Switching the setting moves the living particle along with its emitter, without a new birth.
  emitter->GetComponent<ParticleEmitter>()->settings.worldSpace = false;
  EXPECT_THAT(Seen(80, 50), IsNear(Color::White()));
}

}  // namespace
}  // namespace Pelagon
