/*
 * Fingers, keys, wheel and text are sent through the host to real widgets on a canvas, and the
 * tests check which widget answers, in what order and with what result. Recorder takes down every
 * notice it gets, while WidgetInput counts button clicks in one shared counter. Its Send runs a
 * frame after each event, so that event has been handled before the next is sent. The first tests
 * cover the routing of touches, and the later ones take the controls in turn: buttons, toggles,
 * sliders, lists, dropdowns and text fields.
 */
#include <gmock/gmock.h>

#include "engine/core/frame.h"
#include "engine/render/renderer.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/widget_test.h"

namespace Pelagon {
namespace {

using testing::ElementsAre;
using Kind = HostEvent::Kind;

// A widget added without a position lies under this point.
const Vec2 kCenter(540, 960);
constexpr const char* kButton =
    R"({"rect": {"size": [200, 200]}, "components": {"Image": {}, "Button": {}}})";
constexpr const char* kCover = R"({"rect": {"anchors": "fill"}, "components": {"TouchArea": {}}})";

// All the notices go into one string, so their order can be checked across the different handler
// interfaces.
class Recorder : public Component,
                 public PressHandler,
                 public ClickHandler,
                 public HoverHandler,
                 public DragHandler,
                 public DropHandler,
                 public SelectionHandler {
 public:
  void OnPointerDown(UiEvent&) override { heard += "down "; }
  void OnPointerUp(UiEvent&) override { heard += "up "; }
  void OnPointerClick(UiEvent&) override { heard += "click "; }
  void OnPointerEnter(UiEvent&) override { heard += "enter "; }
  void OnPointerExit(UiEvent&) override { heard += "exit "; }
  void OnBeginDrag(UiEvent&) override { heard += "begin "; }
  void OnDrag(UiEvent&) override { heard += "drag "; }
  void OnEndDrag(UiEvent&) override { heard += "end "; }
  void OnDrop(UiEvent&) override { heard += "drop "; }
  void OnSelect(UiEvent&) override { heard += "select "; }
  void OnDeselect(UiEvent&) override { heard += "deselect "; }
  void OnMove(UiEvent&) override { heard += "move "; }
  void OnSubmit(UiEvent&) override { heard += "submit "; }

  std::string heard;
};

class WidgetInput : public WidgetTest {
 protected:
  // Every button made here adds to the same counter. A test with several tells them apart by when
  // each is tapped.
  Ref<Button> AddButton(Ref<SceneObject> parent) {
    const Ref<Button> button = Make(kButton, parent)->GetComponent<Button>();
    button->onClick.Add(&owner, [this] { ++clicks; });
    return button;
  }

  // The content is 3000 high against a visible height of 576, so there is plenty to scroll. A
  // width delta of 0 keeps it as wide as its parent.
  Ref<ScrollView> AddList() {
    const Ref<ScrollView> view =
        Instantiate("Prefabs/Widgets/ScrollView", canvas)->GetComponent<ScrollView>();
    view->Content()->SetSizeDelta({0, 3000});
    return view;
  }

  void Send(HostEvent event) {
    host.Send(std::move(event));
    Frames();
  }
  void Type(std::string text) { Send({.kind = Kind::Text, .text = std::move(text)}); }
  void Hit(Key key) { Send({.kind = Kind::KeyDown, .key = key}); }

  int clicks = 0;
};

TEST_F(WidgetInput, NoticesOfATapADragAndTheKeysComeInOrder) {
  const auto from =
      Add(R"({"rect": {"size": [200, 200]}, "components": {"TouchArea": {}}})")->AddComponent<Recorder>();
  const auto to = Clone(from->Object(), canvas)->GetComponent<Recorder>();
  to->Object()->SetAnchoredPosition({300, 0});

  Press(kCenter);
  MoveTo(kCenter + Vec2(10, 0));  // a tremor is no drag
  Lift();
  // The tap has selected the widget, so the keys go to it: an arrow arrives as a move and Enter as
  // a submit.
  Hit(Key::Left);
  Hit(Key::Enter);
  EXPECT_EQ(std::exchange(from->heard, ""), "select enter down up click exit move submit ");

  // The widget is still selected from the tap, so this press brings no second "select".
  Press(kCenter);
  // This ends on the middle of the second widget. The first goes on getting the drag, while the
  // second gets the drop. A press that became a drag gives no click.
  MoveTo(kCenter + Vec2(300, 0));
  Lift();
  // Nothing lies here, and tapping it takes the selection away.
  Tap({10, 10});
  EXPECT_EQ(from->heard, "enter down exit begin drag up end deselect ");
  EXPECT_EQ(to->heard, "enter drop exit ");
}

TEST_F(WidgetInput, RayCastsFollowDrawingOrderMasksGroupsAndRaycasters) {
  Add(R"({"rect": {"anchors": "fill"}, "children": [
    {"name": "lifted", "include": "Prefabs/Widgets/Toggle",
     "components": {"Canvas": {"overrideSorting": true, "sortingOrder": 5}, "Raycaster": {}}},
    {"name": "first", "include": "Prefabs/Widgets/Toggle"},
    {"name": "second", "include": "Prefabs/Widgets/Toggle", "rotation": 45},
    {"name": "picture", "rect": {"anchors": "fill"}, "components": {"Image": {}}},
    {"name": "flat", "include": "Prefabs/Widgets/Toggle", "scale": 0},
    {"name": "deaf", "include": "Prefabs/Widgets/Toggle", "components": {"Canvas": {}}},
    {"name": "group", "components": {"CanvasGroup": {"blocksTouches": false}},
     "children": [{"name": "ghost", "include": "Prefabs/Widgets/Toggle"}]},
    {"name": "mask", "rect": {"size": [4, 4]}, "components": {"RectMask": {}}, "children": [
      {"name": "clipped", "include": "Prefabs/Widgets/Toggle"},
      {"name": "escaped", "include": "Prefabs/Widgets/Toggle",
       "components": {"Canvas": {"overrideSorting": true, "sortingOrder": -1}, "Raycaster": {}}}]}]})");
  std::vector<std::string> names;
  // The point is 10 beside the centre, outside the 4 by 4 mask, so "clipped" is not hit, while
  // "escaped" is free of the mask through its own sorted canvas. Of equals, the later one is drawn
  // on top and comes first. The plain picture, the toggle scaled to 0, the canvas without a
  // raycaster and the group that blocks no touches don't appear.
  for (const RaycastHit& hit : EventSystem::RaycastAll(kCenter + Vec2(10, 0)))
    names.push_back(hit.object->Name());
  EXPECT_THAT(names, ElementsAre("lifted", "second", "first", "escaped"));
}

TEST_F(WidgetInput, ClearPixelsLetTouchesThrough) {
  const Ref<SceneObject> ring = Add(R"({"components": {"Image":
      {"sprite": "Textures/UI/circle", "catchesTouches": true, "alphaHitThreshold": 0.1}}})");
  // The first point is on the drawn circle. The second, about 163 from the centre, is in the
  // sprite's corner, where the alpha is below the threshold.
  EXPECT_EQ(EventSystem::TopmostAt(kCenter + Vec2(100, 0)), ring);
  EXPECT_FALSE(EventSystem::TopmostAt(kCenter + Vec2(115, 115)));
}

TEST_F(WidgetInput, AnInterruptedPressClicksNothingAndLeavesNothingStuck) {
  // Each entry breaks off a press in its own way, given the panel that holds the pressed button.
  const std::map<std::string, std::function<void(Ref<SceneObject>)>> interruptions{
      {"blocker", [&](Ref<SceneObject> panel) { Make(kCover, panel); }},
      {"slid off",
       [&](auto) {
         MoveTo({10, 10});
       }},
      {"cancelled",
       [&](auto) {
         Send({Kind::TouchCancel, kCenter});
       }},
      {"background", [&](auto) { Send({Kind::Background}), Send({Kind::Foreground}); }},
      {"hidden", [](Ref<SceneObject> panel) { panel->SetActive(false); }},
      {"destroyed", [&](Ref<SceneObject> panel) { Destroy(panel), Frames(); }},
      {"group off",
       [](Ref<SceneObject> panel) { panel->AddComponent<CanvasGroup>()->SetInteractable(false); }},
      {"system off", [&](auto) {
         // Off and on again with no frame between, so switching off must itself drop the press.
         for (const bool on : {false, true}) canvas->GetComponent<InputModule>()->SetEnabled(on);
       }}};
  for (const auto& [name, interrupt] : interruptions) {
    SCOPED_TRACE(name);
    clicks = 0;
    const Ref<SceneObject> panel = Add(R"({"rect": {"anchors": "fill"}})");
    const Ref<Button> button = AddButton(panel);
    Press(kCenter);
    EXPECT_TRUE(button->IsPressed());
    interrupt(panel);
    Lift();
    EXPECT_EQ(clicks, 0);
    // The button may have been destroyed with its panel, so the handle is tested before it is
    // used.
    EXPECT_FALSE(button && button->IsPressed());

    // A fresh button on top must get exactly one click from a fresh tap. A finger or press left
    // over from the interruption would show here.
    const Ref<Button> next = AddButton(canvas);
    Tap(kCenter);
    EXPECT_EQ(clicks, 1);
    // In some cases the panel is already gone, so this relies on Destroy accepting a dead
    // reference.
    Destroy(panel);
    Destroy(next->Object());
    Frames();
  }
}

TEST_F(WidgetInput, ASecondFingerWorksElsewhereButNotOnAHeldButton) {
  const Ref<Button> held = AddButton(canvas);
  AddButton(canvas)->Object()->SetAnchoredPosition({300, 0});
  Press(kCenter);
  // A second finger on the same button neither clicks it nor releases it for the first.
  Press(kCenter, 1);
  Lift(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(held->IsPressed());
  // The second finger clicks the other button while the first is still down, and lifting the first
  // then gives the second click.
  Press(kCenter + Vec2(300, 0), 1);
  Lift(1);
  Lift();
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetInput, AButtonSinksAndGreysOnlyInTheDrawing) {
  const Ref<Button> button = AddButton(canvas);
  button->Object()->GetComponent<Image>()->SetTint({1, 0, 0, 1});
  // The button reaches 100 to each side, so this pixel is 3 inside its edge. When the button is
  // drawn slightly smaller the pixel is uncovered and its red drops to 0.
  const auto rim = [] { return Renderer::Capture().At(540 + 97, 960); };
  Time::SetScale(0);
  Press(kCenter);
  Frames(3);
  EXPECT_EQ(rim().r, 0);
  // The object's own scale stays 1, so layout and hit tests don't change with the press. All this
  // happens at time scale 0, as it must in a paused game.
  EXPECT_EQ(button->Object()->LocalScale(), Vec3(1));
  Lift();
  Frames(5);
  EXPECT_EQ(rim().r, 1);

  button->SetInteractable(false);
  Tap(kCenter);
  EXPECT_EQ(clicks, 1);
  // Red and green come out nearly equal although the tint is pure red, which is the greying of a
  // disabled button.
  EXPECT_NEAR(rim().r, rim().g, 0.1);
}

TEST_F(WidgetInput, AGroupKeepsExactlyOneToggleOn) {
  const Ref<SceneObject> group = Add(R"({"name": "group", "components": {"ToggleGroup": {}}, "children": [
    {"include": "Prefabs/Widgets/Toggle", "components": {"Toggle": {"group": "group", "isOn": true}}},
    {"include": "Prefabs/Widgets/Toggle", "components": {"Toggle": {"group": "group"}}, "rect": {"position": [300, 0]}}]})");
  const auto toggles = group->GetComponentsInChildren<Toggle>();
  std::vector<bool> heard;
  for (const auto& toggle : toggles)
    toggle->onValueChanged.Add(&owner, [&](bool on) { heard.push_back(on); });
  Tap(CenterOf(toggles[1]->Object()));
  // Tapping the chosen toggle again must not switch it off, since the group would then have none.
  Tap(CenterOf(toggles[1]->Object()));
  // The old toggle reports going off before the new one reports coming on, and the second tap
  // reports nothing.
  EXPECT_THAT(heard, ElementsAre(false, true));
  EXPECT_EQ(group->GetComponent<ToggleGroup>()->Chosen(), toggles[1]);
  EXPECT_FALSE(toggles[0]->Object()->Find("on")->ActiveSelf());
}

TEST_F(WidgetInput, ASliderFollowsTheFingerAndAProgressBarTakesNoTouch) {
  const Ref<Slider> slider = Instantiate("Prefabs/Widgets/Slider", canvas)->GetComponent<Slider>();
  // The bar is added later and lies over the slider at the centre, so the taps below reach the
  // slider only if the bar lets them through.
  Instantiate("Prefabs/Widgets/ProgressBar", canvas);
  slider->SetRange(10, 20);
  Tap(kCenter);
  EXPECT_NEAR(slider->GetValue(), 15, 0.01);
  EXPECT_NEAR(slider->Object()->FindDescendant("fill")->Size().x, 294, 0.1);
  // A touch on the handle takes hold of it without moving it to the finger, so the value stays at
  // 15.
  Tap(kCenter + Vec2(30, 0));  // on the handle
  EXPECT_NEAR(slider->GetValue(), 15, 0.01);
  // The finger goes past the end and far off the track. The value stops at the limit, and only the
  // movement along the track counts.
  Drag(kCenter, {1070, 100});
  EXPECT_EQ(slider->GetValue(), 20);
}

TEST_F(WidgetInput, AFlingCoastsInAPausedGameAndDoesNotClickTheRow) {
  const Ref<ScrollView> view = AddList();
  const Ref<Button> row = AddButton(view->Content());
  // Puts the row under the finger, so the drag begins as a press on the button, which the list
  // then has to take over.
  row->Object()->SetPosition(canvas->Position());
  Time::SetScale(0);
  Drag(kCenter, kCenter + Vec2(0, 240));
  const float released = view->Content()->AnchoredPosition().y;
  Wait(4);
  EXPECT_GT(view->Content()->AnchoredPosition().y, released + 200);
  // The speed must come down to exactly 0, or the list would go on reporting changes. The frames
  // below check that it is quiet at rest.
  EXPECT_EQ(view->Velocity(), Vec2(0));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(row->IsPressed());

  int changes = 0;
  view->onValueChanged.Add(&owner, [&](Vec2) { ++changes; });
  Frames(5);
  EXPECT_EQ(changes, 0);
}

TEST_F(WidgetInput, AListSpringsBackToItsEndsAndObeysWheelAndScrollbar) {
  const Ref<ScrollView> view = AddList();
  const auto offset = [&] { return view->Content()->AnchoredPosition().y; };
  // The list is at its top, so pulling down by 400 moves it beyond its end against a resistance,
  // by clearly less than the finger.
  Drag(kCenter, kCenter - Vec2(0, 400));
  EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
  Wait(1);
  EXPECT_NEAR(offset(), 0, 0.01);

  Send({Kind::Wheel, {0, -2}});  // the mouse is off the list
  Send({Kind::Hover, kCenter});
  Send({Kind::Wheel, {0, -2}});
  // Two notches move 240. Had the first turn of the wheel counted, before the mouse was over the
  // list, this would be 480.
  EXPECT_NEAR(offset(), 240, 0.01);
  // Nine notches are worth 1080, far more than is left, so the list stops at its end.
  Send({Kind::Wheel, {0, 9}});
  EXPECT_NEAR(offset(), 0, 0.01);

  // Fast enough to run well past the other end, where it must settle exactly, with a normalized
  // position of 0.
  view->SetVelocity({0, 20000});
  Wait(3);
  EXPECT_NEAR(view->NormalizedPosition(Axis::Vertical), 0, 1e-4);
  // The middle of the bar stands for half of the hidden height, 3000 less the 576 in view.
  Tap(CenterOf(view->Object()->Find("scrollbar")));
  EXPECT_NEAR(offset(), (3000 - 576) / 2.0, 1);
}

TEST_F(WidgetInput, ALongDropdownRecyclesItsRowsAndStaysOnScreen) {
  const Ref<SceneObject> object = Instantiate("Prefabs/Widgets/Dropdown", canvas);
  // Near the bottom of the screen there is no room below, so the list has to open upwards.
  object->SetAnchoredPosition({0, -700});
  const Ref<Dropdown> dropdown = object->GetComponent<Dropdown>();
  std::vector<Dropdown::Option> options;
  for (int i = 0; i < 199; ++i)
    options.push_back(
        {std::to_string(i), Assets::Load<Sprite>("Textures/country/country" + std::to_string(i))});
  dropdown->SetOptions(options);
  dropdown->SetValue(100);
  std::vector<int> heard;
  dropdown->onValueChanged.Add(&owner, [&](int index) { heard.push_back(index); });
  AddButton(canvas)->Object()->SetAnchoredPosition({0, 800});

  Tap(CenterOf(object));
  const Ref<ScrollView> list = object->GetComponentInChildren<ScrollView>();
  EXPECT_GT(ScreenRect(list->Object()).y, ScreenRect(object).Max().y);
  // The list opens with the chosen row in the middle.
  EXPECT_NEAR(CenterOf(object->FindDescendant("row100")).y, CenterOf(list->Object()).y, 1);
  list->SetNormalizedPosition(Axis::Vertical, 0);
  Frames();
  // Only the rows near the view exist, fewer than 12 for 199 options. The frame before this lets
  // them be rebuilt for the new position, so row198 can then be found.
  EXPECT_LT(list->Content()->ChildCount(), 12);
  Tap(CenterOf(object->FindDescendant("row198")));
  EXPECT_EQ(object->Find("label")->GetComponent<Text>()->GetText(), "198");
  EXPECT_EQ(object->Find("picture")->GetComponent<Image>()->GetSprite(), options[198].sprite);

  // A tap outside only closes it.
  Tap(CenterOf(object));
  EXPECT_TRUE(dropdown->IsOpen());
  // The button added above lies under this tap, but closing the list uses the tap up and the
  // button is not clicked. The choice does not change either, so no second value is heard.
  Tap(kCenter + Vec2(0, 800));
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(clicks, 0);
  EXPECT_THAT(heard, ElementsAre(198));
}

TEST_F(WidgetInput, AFieldEditsWholeCharactersOnlyWhileFocused) {
  const Ref<InputField> field = Instantiate("Prefabs/Widgets/InputField", canvas)->GetComponent<InputField>();
  const Ref<Text> label = field->Object()->Find("label")->GetComponent<Text>();
  std::vector<std::string> heard;
  field->onValueChanged.Add(&owner, [&](const std::string& text) { heard.push_back(text); });
  field->onEndEdit.Add(&owner, [&](const std::string&) { heard.push_back("end"); });
  field->SetCharacterLimit(4);

  // Not focused yet, so this is ignored.
  Type("x");
  Tap(kCenter);
  EXPECT_TRUE(host.textInput);
  // The line break is dropped and leaves "a鱼b". With the caret moved before the b, Backspace takes
  // out the whole three-byte character.
  Type("a鱼\nb");
  Hit(Key::Left);
  Hit(Key::Backspace);
  // Text still being composed is shown in the label but is not part of the value, so no change is
  // heard.
  Send({.kind = Kind::Composition, .text = "yu"});
  EXPECT_EQ(label->GetText(), "ayub");
  Hit(Key::Backspace);  // the input method's
  // With a limit of 4 and "ab" in place only two characters fit, which gives "a12b".
  Type("123");
  // A tap at the label's left edge puts the caret before the first character, so Delete removes
  // the a.
  Tap({ScreenRect(label->Object()).x + 1, kCenter.y});
  Hit(Key::Delete);
  Hit(Key::Enter);
  EXPECT_FALSE(host.textInput);
  // Enter has ended the editing, so this key changes nothing.
  Hit(Key::Delete);
  EXPECT_THAT(heard, ElementsAre("a鱼b", "ab", "a12b", "12b", "end"));

  Tap(kCenter);
  EXPECT_TRUE(host.textInput);
  // A field destroyed while focused must still switch off the host's text input.
  Destroy(field->Object());
  Frames();
  EXPECT_FALSE(host.textInput);
}

TEST_F(WidgetInput, AFieldShowsTagsAsTypedAndKeepsTheCaretInSight) {
  const Ref<InputField> field = Instantiate("Prefabs/Widgets/InputField", canvas)->GetComponent<InputField>();
  const Ref<Text> label = field->Object()->Find("label")->GetComponent<Text>();
  field->SetText("<color=red>a");
  // The tag's 11 characters and the a each get a glyph, so the tag is shown and not applied.
  EXPECT_EQ(label->Glyphs().glyphs.size(), 12u);
  Tap(kCenter + Vec2(220, 0));
  // Far more than fits in the field, ending in a byte that is not valid UTF-8 and must come out as
  // the replacement character.
  Type(std::string(60, 'w') + "\xff!");
  EXPECT_THAT(label->GetText(), testing::EndsWith("w\uFFFD!"));
  // The label holds only as much of the text as fits, and since it still ends with the last
  // characters typed, it has followed the caret to the end.
  EXPECT_LE(label->PreferredWidth(), label->Object()->Size().x + 1);
  EXPECT_TRUE(ContainsScreenPoint(field->Object(), CenterOf(label->Object()->Find("caret"))));
}

}  // namespace
}  // namespace Pelagon
