/*
 * Checks how touches and value changes on widgets reach the handlers that a panel registers. A
 * message handler is attached to a widget tree and passes on what happens there as named notices,
 * clicks and values, which the tests write down as lines of text. Taps and drags go through the
 * real input path of the engine. Most checks empty the lines as they read them, so the next step
 * starts with none. The last test uses the static helper instead, which puts handlers on a single
 * object.
 */
#include <gmock/gmock.h>

#include "app/dormant/components.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/slider.h"
#include "support/widget_test.h"
#include "ui/dormant/relay/touch_helper.h"
#include "ui/dormant/relay/widget_msg_handler.h"

namespace Pelagon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using Lines = std::vector<std::string>;

class WidgetRelayTest : public WidgetTest {
 protected:
  // Comes before the first widget is built, because the JSON of the tests names components that
  // are registered here.
  WidgetRelayTest() { RegisterDormantComponents(); }

  // A handler whose notices, clicks and presses go to `heard`.
  Ref<WidgetMsgHandler> Listen(Ref<SceneObject> panel, Lines& heard) {
    const Ref<WidgetMsgHandler> handler = panel->AddComponent<WidgetMsgHandler>();
    handler->onEvent.Add(handler, [&heard](const std::string& notice) {
      // Left out, so that the exact lists below don't depend on how often it comes.
      if (notice != "onUpdateSelected") heard.push_back(notice);
    });
    handler->onClick.Add(&owner, [&heard](const std::string& name) { heard.push_back("click " + name); });
    handler->onDownDetail.Add(&owner, [&heard](const std::string& name, Vec2, Vec2 position) {
      // Rounded, so that the position can be compared as text.
      heard.push_back(name + " at " + std::to_string(std::lround(position.x)));
    });
    handler->AttachListener(panel);
    return handler;
  }

  // Ends the widgets while the lists that hear of it still exist.
  void TearDown() override { engine.reset(); }

  // Hands the lines over and leaves the list empty for the next step.
  Lines Take() { return std::exchange(lines, {}); }

  const Vec2 kCenter{540, 960};
  static constexpr const char* kButton =
      R"({"name": "ok", "rect": {"size": [600, 600]}, "components": {"Button": {}}})";
  Lines lines, otherLines;
};

TEST_F(WidgetRelayTest, ATapArrivesOnceAndInOrderUnlessTheControlIsOff) {
  const Ref<SceneObject> button = Add(kButton);
  // Listen has attached the button already. The second time must not make anything arrive twice.
  Listen(button, lines)->AttachListener(button);
  Tap(kCenter);
  // These three are dropped, so that the exact order is checked for the press, its details and the
  // click alone.
  std::erase_if(lines,
                [](auto& line) { return line == "onEnter" || line == "onExit" || line == "onSelect"; });
  EXPECT_THAT(Take(), ElementsAre("onDown", "onDownDetail", "ok at 540", "onInitializePotentialDrag", "onUp",
                                  "onUpDetail", "onClick", "click ok"));

  // The button reaches 300 to either side of its centre, so the whole drag stays on it. It remains
  // selected, which lets the Enter key submit it.
  Drag(kCenter, kCenter + Vec2(200, 0));
  host.Send({.kind = HostEvent::Kind::KeyDown, .key = Key::Enter, .text = ""});
  Frames(2);
  EXPECT_THAT(Take(), IsSupersetOf({"onEnter", "onBeginDrag", "onDrag", "onEndDrag", "onSubmit"}));

  // A second object that can be dragged, 600 above the button, and let go over it. The button
  // hears of the drop, under a name with a capital O.
  EndDragListener::Get(Add(R"({"rect": {"position": [0, 600], "size": [100, 100]}})"));
  Drag(kCenter + Vec2(0, 600), kCenter);
  EXPECT_THAT(Take(), Contains("OnDrop"));

  // A control that is switched off gives no notices at all, not even those of the press.
  button->GetComponent<Button>()->SetInteractable(false);
  Tap(kCenter);
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(WidgetRelayTest, DetachingKeepsOnlyThePressDetailsAndCanBeUndone) {
  const Ref<SceneObject> button = Add(kButton);
  const Ref<WidgetMsgHandler> first = Listen(button, lines);
  first->UnAttachListener(button);
  Tap(kCenter);
  // The press details outlast the detaching, while the click and the plain notices stop.
  EXPECT_THAT(Take(), ElementsAre("ok at 540"));

  first->AttachListener(button);
  Tap(kCenter);
  // Since the press details were still connected, attaching again could easily double them.
  EXPECT_THAT(lines, Contains("click ok").Times(1));
  EXPECT_THAT(Take(), Contains("ok at 540").Times(1));

  // A second handler takes the widget over.
  Listen(button, otherLines);
  // The widget reports to the handler attached last, and the first one no longer hears the click.
  Tap(kCenter);
  EXPECT_THAT(otherLines, Contains("click ok"));
  EXPECT_THAT(Take(), Not(Contains("click ok")));
}

TEST_F(WidgetRelayTest, ValuesArriveWithTheirWidgetsNameEvenFromOneThatWasHidden) {
  // The toggle is inactive while the handler is attached, so the search for widgets must include
  // hidden ones.
  const Ref<SceneObject> panel = Add(R"({"rect": {}, "children": [
    {"name": "sound", "active": false, "rect": {"size": [200, 200]}, "components": {"Toggle": {}}},
    {"name": "volume", "rect": {}, "components": {"Slider": {}}},
    {"name": "bar", "rect": {}, "components": {"Scrollbar": {}}}]})");
  const Ref<WidgetMsgHandler> handler = Listen(panel, lines);
  std::map<std::string, float> values;
  // Takes both bool and float. A toggle that is switched on is stored as 1.
  const auto store = [&](const std::string& name, auto value) { values[name] = value; };
  handler->onBoolValueChange.Add(&owner, store);
  handler->onFloatValueChange.Add(&owner, store);

  panel->Find("sound")->SetActive(true);
  Tap(kCenter + Vec2(50));
  panel->Find("volume")->GetComponent<Slider>()->SetValue(0.25f);
  panel->Find("bar")->GetComponent<Scrollbar>()->SetValue(0.5f);
  handler->UnAttachListener(panel);
  // Comes after the detaching, so the volume in the map has to stay at 0.25.
  panel->Find("volume")->GetComponent<Slider>()->SetValue(1);
  EXPECT_EQ(values, (std::map<std::string, float>{{"sound", 1}, {"volume", 0.25f}, {"bar", 0.5f}}));
  EXPECT_THAT(lines, IsSupersetOf({"onBoolValueChange", "onFloatValueChange"}));
}

TEST_F(WidgetRelayTest, AButtonInAScrollViewLeavesDragsToIt) {
  const Ref<SceneObject> view = Add(R"({"rect": {"size": [600, 600]},
    "components": {"ScrollView": {"content": "content"}},
    "children": [{"name": "content", "rect": {"size": [600, 3000]}, "components": {"Button": {}}}]})");
  Listen(view, lines);
  // The content moves only if the button lets the drag through to the view around it. A listener
  // that took the drag would stop the scrolling.
  Drag(kCenter, kCenter + Vec2(0, 250));
  EXPECT_GT(view->Find("content")->AnchoredPosition().y, 100);
  EXPECT_THAT(lines, Not(Contains("onDrag")));
}

TEST_F(WidgetRelayTest, ATableReusesItsCellsAndReportsThemByIndex) {
  const Ref<SceneObject> view = Add(R"({"rect": {"size": [600, 400]},
    "components": {"ScrollView": {"content": "content"}, "UITableView": {"cell": "cell", "cellCount": 50}},
    "children": [{"name": "content", "rect": {"anchors": "top-edge", "pivot": [0.5, 1]}, "children": [
      {"name": "cell", "rect": {"size": [600, 100]}, "components": {"UITableViewCell": {}, "Button": {}}}]}]})");
  const Ref<WidgetMsgHandler> handler = Listen(view, lines);
  const auto note = [&](std::string what) {
    // The handlers differ in what they are given. The lambda relies only on the cell coming second
    // and ignores the rest.
    return [this, what](auto, auto cell, auto...) { lines.push_back(what + std::to_string(cell->Index())); };
  };
  handler->onTableviewCellInit.Add(&owner, note("init "));
  handler->onTableviewClick.Add(&owner, note("click "));
  handler->onTableviewPress.Add(&owner, note("press "));
  Frames(2);
  EXPECT_THAT(Take(), IsSupersetOf({"init 0", "init 1", "init 2", "init 3"}));
  // The table reports its cells itself, so attaching must not put a listener on any part of it.
  EXPECT_FALSE(view->GetComponentInChildren<WidgetEventListener>());

  // Zero is the lower end, where the last cell comes into view and is set up once.
  view->GetComponent<ScrollView>()->SetNormalizedPosition(Axis::Vertical, 0);
  Frames(2);
  EXPECT_THAT(Take(), Contains("init 49").Times(1));
  // Four cells of 100 fill the view's 400, and up to two more may be kept. With 50 rows, this
  // shows that they are reused.
  EXPECT_LE(view->Find("content")->ChildCount(), 6);

  handler->UnAttachListener(view);
  // Has the cells set up again. No "init" may follow, as the handler is detached by now.
  view->GetComponent<UITableView>()->SetCellCount(50);
  Frames();
  // The view's lower edge is 200 below the centre. Cell 49 takes the lowest 100 and cell 48 the
  // next, so 50 below the centre is the middle of 48.
  Tap(kCenter - Vec2(0, 50));
  // Clicks and presses of cells outlast the detaching. One tap gives two presses before its click.
  EXPECT_THAT(Take(), ElementsAre("press 48", "press 48", "click 48"));
}

TEST_F(WidgetRelayTest, TouchHelperHearsAPlainObjectAndKeepsOnlyTheLastHandler) {
  const Ref<SceneObject> mask = Add(R"({"name": "mask", "rect": {"anchors": "fill"}})");
  const auto note = [&](std::string what) {
    return [this, what](const std::string& name, auto...) { lines.push_back(what + name); };
  };
  // A missing object has to be tolerated without an exception.
  TouchHelper::AddClickListener(nullptr, {&owner, note("")});
  TouchHelper::AddEndDragListener(mask, {&owner, note("end ")});
  Vec2 endedAt;
  // Goes in beside the handler set through the helper, and one drag reaches both.
  EndDragListener::Get(mask)->AddHandle({&owner, [&](UiEvent& event) { endedAt = event.position; }});
  Drag(kCenter, {100, 200});
  EXPECT_THAT(Take(), ElementsAre("end mask"));
  EXPECT_EQ(endedAt, Vec2(100, 200));

  TouchHelper::AddClickListener(mask, {&owner, note("old ")});
  // Replaces the handler before it, so the tap gives a single line.
  TouchHelper::AddClickListener(mask, {&owner, note("new ")});
  Tap(kCenter);
  EXPECT_THAT(Take(), ElementsAre("new mask"));

  Vec2 moved;
  TouchHelper::AddDragListener(mask, {&owner, [&](auto&, Vec2 delta, Vec2) { moved += delta; }});
  TouchHelper::RemoveClickListener(mask);
  // The drag listener stays on the same object and still has to work once the other two are gone.
  TouchHelper::RemoveEndDragListener(mask);
  Drag(kCenter, kCenter + Vec2(400, 0));
  Tap(kCenter);
  // Asks for only half of the 400, since the first part of a movement may pass before it counts as
  // a drag.
  EXPECT_GT(moved.x, 200);
  EXPECT_THAT(Take(), IsEmpty());
}

}  // namespace
}  // namespace Pelagon
