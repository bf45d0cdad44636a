/*
 * Builds small element trees from JSON, lets frames run and checks the widgets by their visible
 * results: which element a touch would hit, sizes, parents, sprites, tints and material values.
 * The keys under "components" choose the widgets and their values set the fields. Many widgets
 * react only when a frame passes, so a change is usually followed by `Frames` or `Wait` before the
 * check. Expected numbers follow from the sizes, rates and orders given in the JSON.
 */
#include <gmock/gmock.h>

#include "engine/core/frame.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/event_system.h"
#include "support/ui_test.h"
#include "ui/decoration/particle_order_auto_sorter.h"
#include "ui/decoration/shaded_pictures.h"
#include "ui/decoration/sprite_asset.h"
#include "ui/decoration/widget_sprite_animation.h"
#include "ui/language/my_text.h"
#include "ui/layout/screen_fit.h"
#include "ui/widgets/custom_slider.h"
#include "ui/widgets/event_trigger_listener.h"
#include "ui/widgets/loading_blocker.h"
#include "ui/widgets/red_dot.h"
#include "ui/widgets/ui_depth.h"

namespace Pelagon {
namespace {

using Widgets = UiTest;

TEST_F(Widgets, ADepthLiftsAnElementAboveLaterOnesButNotAboveTheBlocker) {
  const Ref<SceneObject> button = MakeUi(R"({"include": "Prefabs/UI/Common/Button"})");
  const Ref<SceneObject> dim = MakeUi(R"({"include": "Prefabs/UI/Common/Dim"})");
  // The dim is made after the button and so covers it by default. A frame runs first so that
  // changes of depth have taken hold before the hit is looked up.
  const auto touched = [&] {
    Frames();
    return EventSystem::TopmostAt(CenterOf(button));
  };
  const auto depth = button->AddComponent<UIFramework::UIDepth>();
  depth->SetDepth(UIDepthType::UIPopup);
  depth->SetSortingOrder(15);
  EXPECT_EQ(button->GetComponent<Canvas>()->SortingOrder(), 15);
  // Removed and wanted again within a frame, as between two steps of a guide.
  depth->RemoveAll();
  // An order of 15 was used as given, but -1 is not taken literally: the canvas ends up at 30.
  depth->SetSortingOrder(-1);
  depth->SetNeedRaycaster(true);
  EXPECT_EQ(touched(), button);
  EXPECT_EQ(button->GetComponent<Canvas>()->SortingOrder(), 30);
  ui->ShowBlocker();
  EXPECT_EQ(touched()->Name(), "UIBlocker");
  ui->HideBlocker();
  depth->RemoveAll();
  EXPECT_EQ(touched(), dim);
}

TEST_F(Widgets, AListenerRelaysTouchesToTheLastHandlerOfEachSlot) {
  const Ref<SceneObject> object = MakeUi(R"({"rect": {"size": [400, 400]}, "components": {"Image": {}}})");
  const auto listener = EventTriggerListener::Get(object);
  std::string heard;
  // The letter is bound to the slot by `SetHandle` and handed back in `args`, so the string
  // records which slots fired and in what order.
  const OnTouchEventHandle note{&owner, [&](Ref<SceneObject> sender, UiEvent&, const TouchArgs& args) {
                                  if (sender == object) heard += std::any_cast<char>(args.at(0));
                                }};
  listener->onClick.SetHandle(note, {'x'});
  // A slot holds one handler, so this replaces the one above and its 'x' is never heard.
  listener->onClick.SetHandle(note, {'c'});
  listener->SetEventHandle(EnumTouchEventType::OnDown, note, {'d'});
  listener->SetEventHandle(EnumTouchEventType::OnUp, note, {'u'});
  listener->SetEventHandle(EnumTouchEventType::OnDragEnd, note, {'e'});
  // The cast passes a raw value for which no call is expected; its 'x' must not turn up either.
  listener->SetEventHandle(static_cast<EnumTouchEventType>(14), note, {'x'});
  TapOn(object);
  EXPECT_EQ(heard, "duc");
  // The drag adds down, up and drag end, but no click, because the finger has moved away.
  Drag(CenterOf(object), CenterOf(object) + Vec2(400, 0));
  EXPECT_EQ(heard, "ducdue");
  listener->RemoveAllHandle();
  TapOn(object);
  EXPECT_EQ(heard, "ducdue");
}

TEST_F(Widgets, AnIrregularButtonIgnoresItsTransparentCorners) {
  const Ref<SceneObject> button = MakeUi(R"({"rect": {"size": [400, 400]},
      "components": {"Image": {"sprite": "Textures/UI/circle"}, "IrregulaButton": {}, "ClickObject": {}}})");
  // `Vec2(190)` sets both coordinates. Each is within the half side of 200, but the point is about
  // 269 from the centre, so it lies in the corner that the circle leaves empty.
  Tap(CenterOf(button) + Vec2(190));
  EXPECT_EQ(log.Count("Test Click"), 0);
  TapOn(button);
  EXPECT_EQ(log.Count("Test Click"), 1);
}

TEST_F(Widgets, ASliderKeepsUnderItsCapAndFollowersShowTheirToggle) {
  const auto slider = MakeUi(R"({"components": {"CustomSlider": {}}})")->GetComponent<CustomSlider>();
  slider->SetEnableMaxValue(0.6f);
  slider->SetNormalizedValue(0.9f);
  EXPECT_EQ(slider->GetValue(), 0.6f);

  // The first entry of `colorGraphics` names no graphic and must be skipped without harm to the
  // second.
  const Ref<SceneObject> toggle = MakeUi(R"({"include": "Prefabs/UI/Common/Toggle", "components": {
      "ToggleEx": {"colorGraphics": [{}, {"graphic": "a", "activeColor": "#000000"}]},
      "WidgetToggleObjects": {"activate": ["a"], "deactivate": ["b"]}},
      "children": [{"name": "a", "components": {"Image": {}}}, {"name": "b"}]})");
  // The toggle starts on, and the tap at the end of a pass flips it for the next. The tint of "a"
  // is checked even while "a" is inactive.
  for (const bool on : {true, false}) {
    EXPECT_EQ(toggle->Find("a")->GetComponent<Image>()->Tint(), on ? Color::Black() : Color::White());
    EXPECT_EQ(toggle->Find("a")->ActiveSelf(), on);
    EXPECT_EQ(toggle->Find("b")->ActiveSelf(), !on);
    TapOn(toggle);
  }
}

TEST_F(Widgets, TheLoadingBlockerCounts) {
  const Ref<SceneObject> cover =
      MakeUi(R"({"components": {"LoadingBlocker": {"blocker": "cover"}}, "children": [{"name": "cover"}]})")
          ->Child(0);
  const auto blocker = Ovt::LoadingBlocker::Instance();
  std::string states;
  // 's' shows, 'h' hides and 'f' hides by force. The first 'h' must not take the count below zero,
  // or the next 's' would not show the cover. Two shows then need two hides, while the final 'f'
  // clears two shows at once.
  for (const char call : std::string_view("hsshhssf")) {
    call == 's' ? blocker->Show() : blocker->Hide(call == 'f');
    states += cover->ActiveSelf() ? '1' : '0';
  }
  EXPECT_EQ(states, "01110110");
}

TEST_F(Widgets, ARedDotShowsWhileAnyOfItsConditionsHolds) {
  // Answers with whatever the notice carries. `at` throws when there are no arguments, which makes
  // this a condition that can fail.
  struct FirstArgument : RedDotBase {
    bool ShowRedDot(const RedDotArgs& objs, const RedDotArgs&) override {
      return std::any_cast<bool>(objs.at(0));
    }
  };
  RedDotCtrl& dots = RedDotCtrl::Instance();
  dots.RedDotConditionDict[RedDotType::SkinTab] = std::make_unique<FirstArgument>();
  const Ref<SceneObject> item = MakeUi(R"({"children": [{"name": "dot"}], "components": {
      "RedDotItem": {"RedDot": "dot", "isStartCheck": true, "redDotTypes": ["SkinBtn", "SkinTab"]}}})");
  Frames();  // the first check has no argument, so the condition throws
  EXPECT_FALSE(item->Child(0)->ActiveSelf());
  // The item does not list this type, so the notice must leave it alone even though it carries
  // true.
  dots.NotifyAll(RedDotType::MoneyAd, {true});
  EXPECT_FALSE(item->Child(0)->ActiveSelf());
  // The notice is for one listed type while the condition set above belongs to the other; the dot
  // must show all the same.
  dots.NotifyAll(RedDotType::SkinBtn, {true});
  EXPECT_TRUE(item->Child(0)->ActiveSelf());
  // A destroyed item must no longer be reached by notices, even for a type it listed.
  Destroy(item);
  Frames();
  EXPECT_NO_THROW(dots.NotifyAll(RedDotType::SkinTab, {false}));
}

TEST_F(Widgets, TheReferenceLayoutFitsEveryScreen) {
  // Holds the screen, the expected canvas and the scale between them. The scale is the smaller of
  // width / 1080 and height / 1920, so the reference area always fits. For 1536 x 2048 these are
  // 1.42 and 1.07; the height decides, and the canvas becomes 1440 x 1920.
  const std::tuple<Vec2, Vec2, float> cases[] = {{{1080, 2340}, {1080, 2340}, 1},
                                                 {{1536, 2048}, {1440, 1920}, 2048 / 1920.0f},
                                                 {{540, 960}, {1080, 1920}, 0.5f}};
  for (const auto& [screen, canvas, fit] : cases) {
    host.screenSize = screen;
    // The canvas must take up the new screen size before the background is made, and the
    // background then needs a frame of its own to adapt.
    Frames();
    const Ref<SceneObject> background = MakeUi(R"({"components": {"BackgroundAdapter": {}}})");
    Frames();
    EXPECT_LT(glm::distance(ui->GetSizeDelta(), canvas), 0.01f);
    EXPECT_LT(glm::distance(ScreenRect(ui->UIContent()).Size(), screen), 0.5f);
    EXPECT_FLOAT_EQ(RootCanvas::Instance()->AdapterFit(), fit);
    // The background takes the larger ratio so that it covers the canvas: 1440 / 1080 = 1.33 in
    // the second case.
    EXPECT_NEAR(background->LocalScale().x, std::max(canvas.x / 1080, canvas.y / 1920), 0.001f);
  }

  host.screenSize = {1080, 1920};
  const Ref<SceneObject> safe = MakeUi(
      R"({"rect": {"anchors": "fill"}, "components": {"ViewAdapter": {"isTopAdapter": true, "isDownAdapter": true}}})");
  // Leaves out 40 pixels on one side and 1920 - 40 - 1780 = 100 on the other. At this screen size
  // the scale is 1, so the expected values equal the area's own.
  host.safeArea = Rect{0, 40, 1080, 1780};
  Frames();
  EXPECT_NEAR(ScreenRect(safe).y, 40, 0.5f);
  EXPECT_NEAR(ScreenRect(safe).height, 1780, 0.5f);
}

TEST_F(Widgets, AutoSizesAddUpThroughTheirParents) {
  const Ref<SceneObject> outer = MakeUi(R"({"rect": {"size": [500, 1]},
      "components": {"VerticalLayout": {"padding": [0, 5, 0, 10]}, "AutoSize": {"autoHorizontal": false}}, "children": [
        {"name": "inner", "rect": {}, "components": {"AutoSize": {}}, "children": [
          {"rect": {"size": [10, 100]}}, {"rect": {"size": [20, 30]}}]},
        {"rect": {"size": [10, 10]}, "components": {"LayoutElement": {"preferredSize": [10, 50]}}},
        {"rect": {"size": [10, 999]}, "components": {"LayoutElement": {"ignoreLayout": true}}}]})");
  // The inner element sums its children to 30 x 130. The outer height is 130 + 50 preferred + 15
  // padding = 195; the ignored child adds nothing, and the width stays 500 because
  // `autoHorizontal` is off.
  Frames(2);
  EXPECT_EQ(outer->Child(0)->Size(), Vec2(30, 130));
  EXPECT_EQ(outer->Size(), Vec2(500, 195));
  outer->Child(0)->Child(0)->SetActive(false);
  // Without the hidden child the inner height drops to 30, so the outer one becomes 30 + 50 + 15 =
  // 95. The second frame gives the inner change time to reach the outer element.
  Frames(2);
  EXPECT_EQ(outer->Size(), Vec2(500, 95));
}

TEST_F(Widgets, AHeaderSticksWhileItsListIsPastIt) {
  const Ref<SceneObject> root = Make(R"({"rect": {}, "children": [
      {"name": "top", "rect": {}, "components": {"AutoStickToTop": {"target": "header"}}},
      {"name": "list", "rect": {}, "children": [{"name": "header", "rect": {"position": [0, 150], "size": [10, 100]}}]}]})");
  const Ref<SceneObject> header = root->FindDescendant("header");
  // The cases run in order on the same objects. The header changes parent between 99 and 100, and
  // the last case checks that it also goes back to the list after having been stuck.
  const std::pair<float, const char*> cases[] = {{0, "list"}, {99, "list"}, {100, "top"}, {50, "list"}};
  for (const auto& [y, parent] : cases) {
    root->Find("list")->SetAnchoredPosition({0, y});
    Frames(3);
    EXPECT_EQ(header->Parent()->Name(), parent) << y;
  }
}

TEST_F(Widgets, TextSpacingCountsBlanksAndStartsOverOnEachLine) {
  const Ref<SceneObject> object =
      MakeUi(R"({"rect": {"size": [900, 300]}, "components": {"MyText": {"text": "a語 c\nd\u00a0e"}}})");
  // This is a copy, so it keeps the positions from before the spacing is added.
  const auto before = object->GetComponent<MyText>()->Glyphs().glyphs;
  object->AddComponent(ComponentTypes::Find("MyTextSpacing"));
  const auto after = object->GetComponent<MyText>()->Glyphs().glyphs;
  std::vector<long> shifts;
  for (std::size_t i = 0; i < after.size(); ++i)
    shifts.push_back(std::lround(after[i].quad.x - before[i].quad.x));
  // Blanks have no glyph of their own but still count as steps. On the first line "a", "語" and "c"
  // are characters 0, 1 and 3; after the line break the count restarts, and "e" follows "d" and a
  // no-break space, so it moves by 2.
  EXPECT_THAT(shifts, testing::ElementsAre(0, 1, 3, 0, 2));
}

TEST_F(Widgets, ASpriteAnimationPlaysOnceOrLoopsEitherWay) {
  // A positive rate without looping stops on the last frame, a negative one runs backwards and
  // wraps from 1 to 3, and 0 stays on the first frame yet still counts as playing.
  const std::pair<const char*, const char*> cases[] = {{R"("framerate": 10, "loop": false)", "123"},
                                                       {R"("framerate": -10)", "13213"},
                                                       {R"("framerate": 0)", "1"}};
  // The animations must run on even though scaled time stands still.
  Time::SetScale(0);
  for (const auto& [fields, expected] : cases) {
    const Ref<SceneObject> object = MakeUi(
        R"({"components": {"Image": {}, "WidgetSpriteAnimation": {)" + std::string(fields) +
        R"(, "frames": ["Textures/Icons/medal_1", "Textures/Icons/medal_2", "Textures/Icons/medal_3"]}}})");
    const auto shown = [&] { return object->GetComponent<Image>()->GetSprite()->Path().back(); };
    std::string seen;
    // Notes a frame only when the picture changes. The limit of 30 rounds ends the loop for
    // animations that stop or never move.
    for (int i = 0; i < 30 && seen.size() < 5; ++i) {
      Frames();
      if (!seen.ends_with(shown())) seen += shown();
    }
    EXPECT_EQ(seen, expected);
    const auto animation = object->GetComponent<WidgetSpriteAnimation>();
    ASSERT_EQ(animation->isPlaying(), seen != "123");
    if (animation->isPlaying()) continue;
    animation->Play();
    EXPECT_EQ(shown(), '1');
  }
}

TEST_F(Widgets, ParticlesKeepTheirDistanceFromTheirCanvas) {
  const Ref<SceneObject> object =
      MakeUi(R"({"components": {"UIDepth": {"depth": 10}, "ParticleOrderAutoSorter": {}},
      "children": [{"active": false, "components": {"ParticleEmitter": {"sortingOrder": 12}}}]})");
  // This frame lets the sorter see the emitter at 12 over a canvas at 10, a distance of 2. After
  // the canvas moves to 30 the emitter must be at 32, although its object is inactive.
  Frames();
  object->GetComponent<UIFramework::UIDepth>()->SetSortingOrder(30);
  Frames();
  EXPECT_EQ(object->GetComponentInChildren<ParticleEmitter>()->SortingOrder(), 32);
}

TEST_F(Widgets, DecorationsTurnShadeAndFindSprites) {
  const Ref<SceneObject> root = MakeUi(R"({"children": [
      {"components": {"UIAutoRotation": {}}}, {"components": {"SelfRotate": {"speed": 90}}},
      {"components": {"Image": {}, "GradientRampBg": {"Angle": 30}}},
      {"components": {"RawImage": {}, "RoundedCornerRect": {"RoundedRadius": 8}}}],
      "components": {"SpriteAsset": {"SpriteAssetInfos": [{"name": "ring", "sprite": "Textures/UI/ring"}]}}})");
  Wait(0.5f);
  // After half a second the default rotation has reached -100 degrees, which is 200 a second, and
  // a speed of 90 gives 45.
  EXPECT_NEAR(root->Child(0)->LocalEulerAngles().z, -100, 0.1f);
  EXPECT_NEAR(root->Child(1)->LocalEulerAngles().z, 45, 0.1f);

  const auto material = [&](int child) { return root->Child(child)->GetComponent<Graphic>()->GetMaterial(); };
  // Set after the material is in use, so the change must reach the material as well as the
  // component.
  root->GetComponentInChildren<GradientRampBg>()->SetColor2(Color::Black());
  EXPECT_EQ(material(2)->Get<float>("_Angle"), 30);
  EXPECT_EQ(material(2)->Get<Color>("_Color2"), Color::Black());
  EXPECT_EQ(material(3)->Get<float>("_RoundedRadius"), 8);

  EXPECT_TRUE(root->GetComponent<SpriteAsset>()->GetSpriteByName("ring"));
  // A name that is not in the list gives an empty result and one log line, not an exception.
  EXPECT_FALSE(root->GetComponent<SpriteAsset>()->GetSpriteByName("rung"));
  EXPECT_EQ(log.Count("没有找到Name为:rung对应的Sprite!"), 1);
}

}  // namespace
}  // namespace Pelagon
