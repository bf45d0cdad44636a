/*
 * Builds small widget trees from JSON on the fixture's canvas, lets layout run, and checks the
 * rectangles, glyphs or pixels that come out. Geometry cases read child positions through PlaceOf,
 * once Frames or an immediate rebuild has applied the layout. The picture cases capture a rendered
 * frame instead, and sample one pixel that must be lit and one that must stay dark.
 */
#include "engine/render/renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/text.h"
#include "support/widget_test.h"

namespace Pelagon {
namespace {

using WidgetLayout = WidgetTest;

// From the parent's top left corner, with y running down.
Vec4 PlaceOf(Ref<SceneObject> child) {
  // Screen rectangles have y running up, so the distance from the top is the parent's upper edge
  // minus the child's. Rounding lets the tests compare whole numbers exactly.
  const Rect parent = ScreenRect(child->Parent());
  const Rect rect = ScreenRect(child);
  return glm::round(Vec4(rect.x - parent.x, parent.Max().y - rect.Max().y, rect.width, rect.height));
}

TEST_F(WidgetLayout, TheCanvasSpansItsCameraOnAnyScreen) {
  EXPECT_EQ(canvas->Size(), Vec2(1080, 1920));
  // Match 0 keeps the width of 1080, so 540 x 1170 has scale 0.5 and a height of 2340. Match 1
  // keeps the height of 1920, so 1536 x 2048 gives 1536 * 1920 / 2048 = 1440.
  const std::tuple<Vec2, float, Vec2> cases[] = {
      {{540, 1170}, 0, {1080, 2340}}, {{1536, 2048}, 1, {1440, 1920}}, {{540, 960}, 1, {1080, 1920}}};
  for (const auto& [screen, match, size] : cases) {
    canvas->GetComponent<CanvasScaler>()->SetMatch(match);
    host.screenSize = screen;
    Frames();
    EXPECT_LT(glm::distance(canvas->Size(), size), 0.01);
    // The canvas stays 10 world units high on every screen, and its local origin is its centre, so
    // the far screen corner lands at half its size.
    EXPECT_NEAR(canvas->Size().y * canvas->WorldScale().y, 10, 1e-4);
    EXPECT_LT(glm::distance(ScreenToLocal(canvas, screen), size / 2.0f), 0.1);
  }
}

TEST_F(WidgetLayout, ALineSharesItsRoomAndClosesGaps) {
  const Ref<SceneObject> line = Add(R"({"rect": {"size": [640, 100]},
    "components": {"HorizontalLayout": {"padding": [10, 0, 10, 0], "spacing": 10, "align": "Center", "controlWidth": true}},
    "children": [
      {"rect": {"size": [0, 40]}, "components": {"LayoutElement": {"minSize": [50, -1], "preferredSize": [100, -1]}}},
      {"rect": {"size": [0, 60], "pivot": [0, 0]}, "components": {"LayoutElement": {"flexibleSize": [1, -1]}}},
      {"rect": {"size": [200, 100]}},
      {"rect": {"size": [10, 10]}, "components": {"LayoutElement": {"ignoreLayout": true}}}]})");
  Frames();
  // Padding leaves 620 and two gaps leave 600. The fixed widths 100 and 200 are served first, and
  // the flexible child takes the other 300. The child that ignores layout stays centred: (640 -
  // 10) / 2 = 315.
  EXPECT_EQ(PlaceOf(line->Child(0)), Vec4(10, 30, 100, 40));
  EXPECT_EQ(PlaceOf(line->Child(1)), Vec4(120, 20, 300, 60));
  EXPECT_EQ(PlaceOf(line->Child(2)), Vec4(430, 0, 200, 100));
  EXPECT_EQ(PlaceOf(line->Child(3)), Vec4(315, 45, 10, 10));

  line->Child(1)->SetActive(false);
  Frames();
  // Without the flexible child the line needs 100 + 10 + 200 = 310 of its 620, so half the slack,
  // 155, goes before it, after the padding of 10.
  EXPECT_EQ(PlaceOf(line->Child(0)), Vec4(165, 30, 100, 40));
  EXPECT_EQ(PlaceOf(line->Child(2)), Vec4(275, 0, 200, 100));
}

TEST_F(WidgetLayout, NestedFittersFollowATextWithinTheFrameAndThenRest) {
  struct Counter : LayoutController {
    // Counts layout passes over the box, so that a layout which never settles shows up as notices
    // in idle frames.
    void Arrange(Axis) override { ++notices; }
    int notices = 0;
  };
  const Ref<SceneObject> box = Add(R"({"rect": {"size": [300, 0]},
    "components": {"VerticalLayout": {"spacing": 10}, "SizeFitter": {"vertical": "Preferred"}},
    "children": [{"rect": {"size": [300, 0]}, "components": {"Text": {"text": "a"}, "SizeFitter": {"vertical": "Preferred"}}},
                 {"rect": {"size": [300, 50]}}]})");
  const Ref<Counter> counter = box->AddComponent<Counter>();
  const Ref<Text> text = box->GetComponentInChildren<Text>();
  Layouts::RebuildNow(box);
  const float oneLine = text->PreferredHeight();
  // The 60 is the spacing of 10 plus the second child's fixed height of 50.
  EXPECT_EQ(box->Size().y, oneLine + 60);

  text->SetText("a text that is far too long for one line");
  Frames();
  // The inner fitter must grow with the wrapped text before the outer one can measure it, and a
  // single Frames call has to be enough for both.
  EXPECT_GT(text->PreferredHeight(), 2 * oneLine);
  EXPECT_EQ(box->Size().y, text->PreferredHeight() + 60);
  EXPECT_EQ(PlaceOf(box->Child(1)).y, text->PreferredHeight() + 10);
  counter->notices = 0;
  Frames(3);
  EXPECT_EQ(counter->notices, 0);
}

TEST_F(WidgetLayout, AGridFillsAlongItsStartAxisAndFollowsReordering) {
  const Ref<SceneObject> object = Add(R"({"rect": {"size": [320, 0]},
    "components": {"GridLayout": {"cellSize": [100, 50], "spacing": 10}, "SizeFitter": {"vertical": "Preferred"}}})");
  for (int i = 0; i < 7; ++i) Make(R"({"rect": {}})", object);
  const Ref<SceneObject> first = object->Child(0);
  Frames();
  // Three cells of 100 with two gaps of 10 fill the 320 exactly, so seven children make three
  // rows: 3 * 50 + 2 * 10 = 170.
  EXPECT_EQ(object->Size().y, 170);
  EXPECT_EQ(PlaceOf(object->Child(5)), Vec4(220, 60, 100, 50));
  first->SetAsLastSibling();
  Frames();
  EXPECT_EQ(PlaceOf(first), Vec4(0, 120, 100, 50));

  const Ref<GridLayout> grid = object->GetComponent<GridLayout>();
  grid->SetStartAxis(Axis::Vertical);
  grid->SetConstraint(GridLayout::Constraint::Rows, 2);
  Frames();
  EXPECT_EQ(object->Size().y, 110);
  // Columns of two now fill downwards, so index 3 is the second cell of the second column.
  EXPECT_EQ(PlaceOf(object->Child(3)), Vec4(110, 60, 100, 50));
}

TEST_F(WidgetLayout, AnEffectChangesTheGlyphsOnceAndOnlyWhileEnabled) {
  struct Shift : TextEffect {
    void Modify(TextLayout& text) override { text.glyphs[0].quad.x += 7; }
  };
  const Ref<Text> text =
      Add(R"({"rect": {"size": [200, 80]}, "components": {"Text": {"text": "a"}}})")->GetComponent<Text>();
  const auto left = [&] { return text->Glyphs().glyphs[0].quad.x; };
  const float plain = left();
  const Ref<Shift> shift = text->Object()->AddComponent<Shift>();
  // An extra read before the check: an effect applied again on each read would give plain + 14.
  left();
  EXPECT_FLOAT_EQ(left(), plain + 7);
  shift->SetEnabled(false);
  EXPECT_FLOAT_EQ(left(), plain);
}

TEST_F(WidgetLayout, EachKindOfPictureCoversWhatItShould) {
  struct Case {
    const char* components;
    Vec2i lit, dark;
  };
  // Offsets are from the centre of a 400 x 200 picture. A quarter fill covers x from -200 to -100,
  // so -150 is lit and -50 dark. With its aspect kept the circle has a radius of 100, so 80 is
  // inside and 120 outside.
  const Case cases[] = {
      {R"("Image": {"mode": "FillHorizontal", "fillAmount": 0.25})", {-150, 0}, {-50, 0}},
      {R"("Image": {"mode": "FillVertical", "fillAmount": 0.25, "fillReversed": true})", {0, 80}, {0, 20}},
      {R"("Image": {"mode": "FillRadial", "fillAmount": 0.25})", {50, 50}, {-50, 50}},
      {R"("Image": {"sprite": "Textures/UI/circle", "keepAspect": true})", {80, 0}, {120, 0}},
      {R"("Image": {"sprite": "Textures/UI/rounded"})", {180, 80}, {198, 98}},
      {R"("Image": {"sprite": "Textures/UI/circle", "mode": "Tiled"})", {170, 28}, {56, -90}},
      {R"("RawImage": {"texture": "Textures/UI/circle", "textureRect": [0.5, 0.5, 0.5, 0.5]})",
       {-190, -90},
       {190, 90}},
  };
  for (const Case& shape : cases) {
    SCOPED_TRACE(shape.components);
    const auto object =
        Add(std::string(R"({"rect": {"size": [400, 200]}, "components": {)") + shape.components + "}}");
    // At half alpha a pixel covered once reads 0.5, while one covered twice would read 0.75 and
    // fail.
    object->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    const Bitmap shot = Renderer::Capture();
    EXPECT_NEAR(shot.At(540 + shape.lit.x, 960 + shape.lit.y).r, 0.5, 0.02);
    EXPECT_EQ(shot.At(540 + shape.dark.x, 960 + shape.dark.y).r, 0);
    // Hidden so that it can't show through in the next case's capture.
    object->SetActive(false);
  }
}

}  // namespace
}  // namespace Pelagon
