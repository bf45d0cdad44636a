/*
 * Turns a finger or four keys into an axis of length 1 at most, and reports it through
 * onValueChange. Drags and keys both end in MoveKnob, which stores the raw axis and places the
 * knob; JoystickAxis shapes the output from it. While pressed, Update repeats the output each
 * frame unless a drag has just sent it. After release, LateUpdate eases the axis back to the
 * centre and reports each step.
 */
#include "gameplay/input/virtual_joystick.h"

#include "engine/core/frame.h"
#include "engine/host/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"

namespace Pelagon {
namespace {

// The square of 0.01: an axis no longer than that counts as centred.
constexpr float kRestSquared = 0.0001f;

}  // namespace

void VirtualJoystick::Fields(FieldVisitor& field) {
  field("isRelocation", _isRelocation);
  field("isAutoHide", _isAutoHide);
  field("joystickGroup", _joystickGroup);
  field("joystickGraphic", _joystickGraphic);
  field("joystickBackUI", _joystickBackUI);
  field("spring", _spring);
  field("deadZone", _deadZone);
  field("outputCurve", outputCurve);
}

Vec2 VirtualJoystick::JoystickAxis() const {
  const float magnitude = glm::length(_axis);
  // The curve's value multiplies the axis, which keeps its own length: where the length is 0.5 and
  // the curve gives 0.5, the output's length is 0.25.
  return magnitude > _deadZone ? _axis * outputCurve.Evaluate(magnitude) : Vec2(0);
}

void VirtualJoystick::SetAxis(Vec2 axis) {
  MoveKnob(axis);
  if (!dontCallEvent) onValueChange.Raise(JoystickAxis());
}

void VirtualJoystick::MoveKnob(Vec2 axis) {
  // Only an axis longer than 1 is shortened: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4) is
  // divided by 1. The lower limit also keeps a zero axis from dividing by zero.
  _axis = axis / std::max(glm::length(axis), 1.0f);
  if (!_joystickGraphic) return;
  const Vec2 size = RectTransform()->Size();
  _joystickGraphic->SetLocalPosition(Vec3(_axis * std::max(size.x, size.y) / 2.0f, 0));
}

void VirtualJoystick::SetHotkey(Key left, Key up, Key right, Key down, int modifier) {
  _hotkeyLeft = left;
  _hotkeyUp = up;
  _hotkeyRight = right;
  _hotkeyDown = down;
  _hotkeyModifier = modifier;
}

void VirtualJoystick::OnPointerDown(UiEvent& event) {
  if (!IsLive() || IsPressed()) return;
  if (_isRelocation && _joystickGroup) {
    // The group has to move before Follow, which measures the finger from the group's place.
    const Vec2 point = ScreenToLocal(_joystickGroup, event.position, event.pressCamera);
    _joystickGroup->SetPosition(_joystickGroup->ToWorld(Vec3(point, 0)));
  }
  if (const Ref<EventSystem> events = EventSystem::Current()) events->SetSelected(Object());
  Follow(event);
  _draggingPointerId = event.finger;
  BeginControl(ControlType::ByDrag);
}

void VirtualJoystick::OnPointerUp(UiEvent& event) {
  if (_isDragging && event.finger == _draggingPointerId) EndControl();
}

void VirtualJoystick::OnDrag(UiEvent& event) {
  if (_isDragging && event.finger == _draggingPointerId) Follow(event);
}

void VirtualJoystick::Follow(const UiEvent& event) {
  const Ref<SceneObject> rect = RectTransform();
  // At least 1, so a rectangle without size can't divide by zero. In one of 200 by 100, the local
  // point (50, 25) gives the axis (0.5, 0.5).
  const Vec2 halfSize = glm::max(rect->Size() / 2.0f, Vec2(1));
  SetAxis(ScreenToLocal(rect, event.position, event.pressCamera) / halfSize);
  // Set after SetAxis, which it would silence; until LateUpdate clears it, Update and further
  // drags send nothing.
  dontCallEvent = true;
}

void VirtualJoystick::BeginControl(ControlType type) {
  (type == ControlType::ByDrag ? _isDragging : _isControlledByHotkey) = true;
  onPress.Raise(true);
  if (!_isAutoHide || !_joystickGroup) return;
  _joystickGroup->SetActive(true);
  if (_joystickBackUI) _joystickBackUI->SetActive(false);
}

void VirtualJoystick::EndControl() {
  // OnEnable and OnDisable come here too, so listeners can get a false with no true before it. The
  // axis is left for LateUpdate to ease back.
  _isDragging = _isControlledByHotkey = false;
  onPress.Raise(false);
  if (!_isAutoHide || !_joystickGroup) return;
  _joystickGroup->SetActive(false);
  if (!_joystickBackUI) return;
  _joystickGroup->SetLocalPosition(_joystickBackUI->LocalPosition());
  _joystickBackUI->SetActive(true);
}

void VirtualJoystick::Update() {
  SetHotkey(Key::A, Key::W, Key::D, Key::S, 0);
  ReadHotkeys();
  if (IsPressed() && !dontCallEvent) onValueChange.Raise(JoystickAxis());
}

bool VirtualJoystick::AreModifiersHeld() const {
  const auto met = [this](Modifier modifier, Key left, Key right) {
    // A modifier that isn't asked for is always met; for one that is, either of its two keys will
    // do.
    return !(_hotkeyModifier & modifier) || Input::IsHeld(left) || Input::IsHeld(right);
  };
  return met(Shift, Key::LeftShift, Key::RightShift) && met(Control, Key::LeftControl, Key::RightControl) &&
         met(Alt, Key::LeftAlt, Key::RightAlt);
}

void VirtualJoystick::ReadHotkeys() {
  if (_isDragging || !AreModifiersHeld()) return;
  const bool left = Input::IsHeld(_hotkeyLeft), right = Input::IsHeld(_hotkeyRight);
  const bool up = Input::IsHeld(_hotkeyUp), down = Input::IsHeld(_hotkeyDown);
  const bool any = left || right || up || down;
  if (any && !_isControlledByHotkey) BeginControl(ControlType::ByHotkey);
  if (!_isControlledByHotkey) return;
  // Opposite keys cancel out. Right and up together give (1, 1), which MoveKnob shortens to about
  // (0.71, 0.71).
  MoveKnob(Vec2(right - left, up - down));
  if (!any) EndControl();
}

void VirtualJoystick::LateUpdate() {
  if (!IsPressed() && _axis != Vec2(0)) {
    // Clamped, or a long frame would fling the knob to the other side.
    const Vec2 axis = _axis * (1 - Clamp01(Time::UnscaledDelta() * _spring));
    // Easing by a fraction may never arrive at zero, so a short rest is snapped to it, which also
    // ends the events. With a spring of 25, a frame of 0.02 s leaves half the axis.
    SetAxis(glm::dot(axis, axis) <= kRestSquared ? Vec2(0) : axis);
  }
  dontCallEvent = false;
}

}  // namespace Pelagon
