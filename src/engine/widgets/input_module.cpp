/*
 * Turns touches, mouse movement and pressed keys into calls on the handlers of canvas objects.
 * Process runs in the input phase: each touch goes through Follow, which leads to Begin, Move or
 * End, and then come the mouse and the keys. _gestures holds an entry for each finger being
 * followed, and _hovered the chain of objects under the pointer that moved last. A handler may
 * switch the module off in the middle of this, so Process asks again before each step whether it
 * is still in charge.
 */
#include "engine/core/frame.h"
#include "engine/host/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/handlers.h"

namespace Pelagon {
namespace {

using Handlers::Nearest;
using Handlers::Send;

// Any other key gives (0, 0), which SendKeys takes as no move. Up is positive y, so Key::Down
// gives (0, -1).
Vec2i ArrowDirection(Key key) {
  return {(key == Key::Right) - (key == Key::Left), (key == Key::Up) - (key == Key::Down)};
}

}  // namespace

void InputModule::Fields(FieldVisitor& field) { field("dragThreshold", _dragThreshold); }

void InputModule::OnEnable() { OnPhase(Phase::Input).Add(this, &InputModule::Process); }

void InputModule::OnDisable() {
  OnPhase(Phase::Input).Remove(this, &InputModule::Process);
  CancelAll();
}

// Only a module on the current event system's own object acts, so modules on different objects
// don't both handle the same input.
bool InputModule::IsInCharge() const {
  const Ref<EventSystem> system = EventSystem::Current();
  return IsLive() && system && system->Object() == Object();
}

void InputModule::Process() {
  for (const Touch& touch : Input::Touches()) {
    if (IsInCharge()) Follow(touch);
  }
  if (IsInCharge()) TrackMouse();
  if (IsInCharge()) SendKeys();
  // Follow puts a gesture back on the list after its handlers ran, even if one of them disabled
  // the module and CancelAll has already been through. This sweep ends such a leftover.
  if (!IsInCharge()) CancelAll();
}

// A gesture is off the list while its handlers run, since they may switch this module off.
void InputModule::Follow(const Touch& touch) {
  if (touch.phase == TouchPhase::Stationary) return;
  if (touch.phase == TouchPhase::Began) return Begin(touch.finger, touch.position);
  const auto found =
      std::ranges::find(_gestures, touch.finger, [](const Gesture& g) { return g.event.finger; });
  // A finger that Begin turned away has no entry, so the rest of its touch is ignored.
  if (found == _gestures.end()) return;
  Gesture gesture = *found;
  _gestures.erase(found);

  UiEvent& event = gesture.event;
  event.position = touch.position;
  event.delta = touch.delta;
  event.cancelled = touch.phase == TouchPhase::Cancelled;
  event.over = EventSystem::TopmostAt(touch.position);
  if (touch.phase != TouchPhase::Moved) return End(gesture);
  Hover(event);
  Move(gesture);
  _gestures.push_back(gesture);
}

void InputModule::Begin(int finger, Vec2 position) {
  const std::vector<RaycastHit> hits = EventSystem::RaycastAll(position);
  const RaycastHit top = hits.empty() ? RaycastHit() : hits.front();
  Gesture gesture{.event = {.finger = finger,
                            .position = position,
                            .pressPosition = position,
                            .over = top.object,
                            .pressed = Nearest<PressHandler>(top.object),
                            .dragged = Nearest<DragHandler>(top.object),
                            .pressCamera = top.camera},
                  .clickable = Nearest<ClickHandler>(top.object)};
  UiEvent& event = gesture.event;
  // One finger to an object.
  if (IsHeld(event.pressed) || IsHeld(event.dragged) || IsHeld(gesture.clickable)) return;

  EventSystem::Current()->SetSelected(Nearest<SelectionHandler>(top.object));
  Hover(event);
  Send(event.pressed, &PressHandler::OnPointerDown, event);
  Send(event.dragged, &DragHandler::OnInitializePotentialDrag, event);
  _gestures.push_back(gesture);
}

void InputModule::Move(Gesture& gesture) {
  UiEvent& event = gesture.event;
  if (!event.dragged) return;
  // Passed once in a gesture: after that, moving back within the threshold doesn't stop the drag.
  if (!event.dragging) {
    if (event.useDragThreshold && !PassedThreshold(event)) return;
    event.dragging = true;
    // A list that starts to scroll takes the finger away from the button in it.
    if (gesture.clickable != event.dragged) gesture.clickable = nullptr;
    // The press ends before the drag begins, and clearing it keeps End from sending a second
    // OnPointerUp. An object that takes both stays pressed until the finger lifts.
    if (event.pressed != event.dragged) {
      Send(event.pressed, &PressHandler::OnPointerUp, event);
      event.pressed = nullptr;
    }
    Send(event.dragged, &DragHandler::OnBeginDrag, event);
  }
  Send(event.dragged, &DragHandler::OnDrag, event);
}

// The release comes first, then a click or a drop, then the end of the drag, so a drop target
// hears of the drop while the drag is still on. A cancelled gesture sends neither click nor drop.
void InputModule::End(Gesture gesture) {
  UiEvent& event = gesture.event;
  Send(event.pressed, &PressHandler::OnPointerUp, event);
  if (!event.cancelled) {
    // A click needs the finger to lift over the same click handler that it went down on. Sliding
    // off and back still counts, unless a drag has cleared clickable.
    if (gesture.clickable && gesture.clickable == Nearest<ClickHandler>(event.over)) {
      Send(gesture.clickable, &ClickHandler::OnPointerClick, event);
    } else if (event.dragging) {
      Send(Nearest<DropHandler>(event.over), &DropHandler::OnDrop, event);
    }
  }
  if (event.dragging) Send(event.dragged, &DragHandler::OnEndDrag, event);
  event.over = nullptr;
  Hover(event);
}

// The list is emptied before any handler runs, so one that leads back here can't end a gesture
// twice. The last Hover also clears a chain that came from the mouse, with no gesture under way.
void InputModule::CancelAll() {
  for (Gesture& gesture : std::exchange(_gestures, {})) {
    gesture.event.cancelled = true;
    End(gesture);
  }
  Hover({});
}

void InputModule::TrackMouse() {
  UiEvent event{.position = Input::PointerPosition(), .scroll = Input::Wheel()};
  // _lastPointer is updated before the early return, so movement during a touch doesn't turn up
  // later as one large delta.
  event.delta = event.position - std::exchange(_lastPointer, event.position);
  if (!Input::Touches().empty() || (event.delta == Vec2(0) && event.scroll == Vec2(0))) return;
  event.over = EventSystem::TopmostAt(event.position);
  Hover(event);
  if (event.scroll != Vec2(0)) Send(Nearest<ScrollHandler>(event.over), &ScrollHandler::OnScroll, event);
}

// There is one hovered chain of objects; it belongs to whichever finger moved last.
void InputModule::Hover(UiEvent event) {
  // Ancestors count as hovered too. Going from one button to its neighbour in a panel sends an
  // exit to the first and an enter to the second, while the panel hears nothing. _hovered is
  // replaced before the calls, so a handler that leads back here compares with the new chain.
  std::vector<Ref<SceneObject>> now;
  for (Ref<SceneObject> object = event.over; object; object = object->Parent()) now.push_back(object);
  const std::vector<Ref<SceneObject>> before = std::exchange(_hovered, now);
  for (const Ref<SceneObject>& object : before) {
    if (std::ranges::count(now, object) == 0) Send(object, &HoverHandler::OnPointerExit, event);
  }
  for (const Ref<SceneObject>& object : now) {
    if (std::ranges::count(before, object) == 0) Send(object, &HoverHandler::OnPointerEnter, event);
  }
}

void InputModule::SendKeys() {
  const Ref<EventSystem> system = EventSystem::Current();
  if (!system->Selected()) return;
  if (!system->Selected()->ActiveInHierarchy()) return system->SetSelected(nullptr);

  UiEvent event;
  // Selected() is asked again for each call, since a handler may move the selection; later keys
  // then go to the new object.
  Send(system->Selected(), &SelectionHandler::OnUpdateSelected, event);
  for (const Key key : Input::PressedKeys()) {
    event.move = ArrowDirection(key);
    if (event.move != Vec2i(0)) Send(system->Selected(), &SelectionHandler::OnMove, event);
    if (key == Key::Enter) Send(system->Selected(), &SelectionHandler::OnSubmit, event);
    if (key == Key::Escape) Send(system->Selected(), &SelectionHandler::OnCancel, event);
  }
}

// Compares all three roles. A second finger on another button of the same scrolling list is
// refused, because both would have the list as their drag target. Null is never held, so fingers
// on empty space don't block each other.
bool InputModule::IsHeld(Ref<SceneObject> object) const {
  return object && std::ranges::any_of(_gestures, [object](const Gesture& held) {
           return held.event.pressed == object || held.event.dragged == object || held.clickable == object;
         });
}

// Measures the straight distance from the press, not the path. The threshold grows with the
// canvas: 10 at a scale factor of 2 needs a distance of 20.
bool InputModule::PassedThreshold(const UiEvent& event) const {
  const Ref<Canvas> canvas = Canvas::RootOf(event.dragged);
  return glm::distance(event.position, event.pressPosition) >=
         _dragThreshold * (canvas ? canvas->ScaleFactor() : 1);
}

}  // namespace Pelagon
