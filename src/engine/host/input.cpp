/*
 * Turns queued host events into the input state of one frame. Starting a frame clears what lasted
 * only for the previous one, then applies events from the front of the queue until one has to
 * wait. That event holds back everything behind it, so order is kept across frames. The static
 * readers see the result until the next frame starts.
 */
#include "engine/host/input.h"

#include "engine/core/service.h"

namespace Pelagon {
namespace {

using Kind = HostEvent::Kind;

bool IsOver(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}
bool Holds(const std::vector<Key>& keys, Key key) { return std::ranges::find(keys, key) != keys.end(); }

}  // namespace

const std::vector<Touch>& Input::Touches() { return Service<Input>()._touches; }
Vec2 Input::PointerPosition() { return Service<Input>()._pointer; }
Vec2 Input::Wheel() { return Service<Input>()._wheel; }
bool Input::IsHeld(Key key) { return Holds(Service<Input>()._held, key); }
bool Input::WasPressed(Key key) { return Holds(PressedKeys(), key); }
const std::vector<Key>& Input::PressedKeys() { return Service<Input>()._pressed; }
const std::string& Input::TypedText() { return Service<Input>()._typed; }
const std::string& Input::Composition() { return Service<Input>()._composition; }

void Input::CancelAll() {
  _queue.clear();
  _held.clear();
  // The cancels go through the queue, so touches show as cancelled in the next frame. One that has
  // already ended is gone by then, and its cancel is ignored.
  for (const Touch& touch : _touches) Queue({Kind::TouchCancel, touch.position, touch.finger});
}

void Input::BeginFrame() {
  // Ended touches go only now, after being visible for a whole frame. The survivors restart as
  // stationary with no delta.
  std::erase_if(_touches, IsOver);
  for (Touch& touch : _touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
  _wheel = Vec2(0);
  _pressed.clear();
  _typed.clear();

  while (!_queue.empty() && Apply(_queue.front())) _queue.pop_front();
  if (!_touches.empty()) _pointer = _touches.front().position;
}

// False when the event must wait for the next frame.
bool Input::Apply(const HostEvent& event) {
  switch (event.kind) {
    case Kind::Hover: _pointer = event.position; return true;
    case Kind::Wheel: _wheel += event.position; return true;
    case Kind::KeyUp: std::erase(_held, event.key); return true;
    case Kind::Composition: _composition = event.text; return true;
    // Keys and text never share a frame, which would lose their order.
    case Kind::KeyDown:
      // A key press followed by its text "a" takes two frames: the press in the first, the text in
      // the second.
      if (!_typed.empty()) return false;
      _pressed.push_back(event.key);
      // A repeat counts as another press, but the key is held only once.
      if (!Holds(_held, event.key)) _held.push_back(event.key);
      return true;
    case Kind::Text:
      if (!_pressed.empty()) return false;
      _typed += event.text;
      _composition.clear();
      return true;
    default: return ApplyTouch(event);
  }
}

bool Input::ApplyTouch(const HostEvent& event) {
  const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
  if (touch == _touches.end()) {
    // A move or release of an unknown finger is used up without effect.
    if (event.kind != Kind::TouchDown) return true;
    // A finger that lands just as another lifts is not a second finger.
    if (std::ranges::any_of(_touches, IsOver)) return false;
    _touches.push_back({event.finger, TouchPhase::Began, event.position});
    return true;
  }

  const bool lifts = event.kind == Kind::TouchUp || event.kind == Kind::TouchCancel;
  // When a press, move and release arrive together, the move waits while the touch is Began, and
  // the release waits while it is Moved. Several moves can share a frame, and their deltas add up.
  const bool free = touch->phase == TouchPhase::Stationary || (touch->phase == TouchPhase::Moved && !lifts);
  if (!free) return false;
  if (lifts) {
    touch->phase = event.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Cancelled;
  } else if (event.position != touch->position) {
    touch->phase = TouchPhase::Moved;
  }
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  return true;
}

}  // namespace Pelagon
