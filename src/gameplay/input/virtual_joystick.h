#pragma once

#include "engine/core/curve.h"
#include "engine/host/host_event.h"
#include "engine/widgets/ui_event.h"

namespace Pelagon {

// A joystick on a screen, worked by a finger or by W, A, S and D. Its knob springs back when let go.
class VirtualJoystick : public Component, public PressHandler, public DragHandler {
 public:
  using JoystickMoveEvent = Signal<Vec2>;
  using JoystickPressEvent = Signal<bool>;
  enum class ControlType { ByDrag, ByHotkey };
  enum Modifier { Shift = 1, Control = 2, Alt = 4 };

  void Fields(FieldVisitor& field) override;

  // A press moves the group under the finger.
  bool IsRelocation() const { return _isRelocation; }
  void SetIsRelocation(bool isRelocation) { _isRelocation = isRelocation; }
  // The group shows only while pressed, the back picture only while not.
  bool IsAutoHide() const { return _isAutoHide; }
  void SetIsAutoHide(bool isAutoHide) { _isAutoHide = isAutoHide; }
  Ref<SceneObject> JoystickGroup() const { return _joystickGroup; }
  void SetJoystickGroup(Ref<SceneObject> group) { _joystickGroup = group; }
  Ref<SceneObject> JoystickGraphic() const { return _joystickGraphic; }
  void SetJoystickGraphic(Ref<SceneObject> knob) { _joystickGraphic = knob; }
  Ref<SceneObject> JoystickBack() const { return _joystickBackUI; }
  void SetJoystickBack(Ref<SceneObject> back) { _joystickBackUI = back; }
  float Spring() const { return _spring; }
  void SetSpring(float spring) { _spring = spring; }
  float DeadZone() const { return _deadZone; }
  void SetDeadZone(float deadZone) { _deadZone = deadZone; }

  bool IsPressed() const { return _isDragging || _isControlledByHotkey; }
  // The output: the axis after the dead zone and the curve.
  Vec2 JoystickAxis() const;
  void SetJoystickAxis(Vec2 axis) { SetAxis(axis); }
  void SetAxis(Vec2 axis);
  // Each frame sets W, A, S and D again.
  void SetHotkey(Key left, Key up, Key right, Key down, int modifier);

  void OnPointerDown(UiEvent& event) override;
  void OnPointerUp(UiEvent& event) override;
  void OnInitializePotentialDrag(UiEvent& event) override { event.useDragThreshold = false; }
  void OnDrag(UiEvent& event) override;

  Curve outputCurve{{{0, 0}, {1, 1}}};
  JoystickMoveEvent onValueChange;
  JoystickPressEvent onPress;

 protected:
  void OnEnable() override { EndControl(); }
  void OnDisable() override { EndControl(); }

 private:
  void Update() override;
  void LateUpdate() override;
  Ref<SceneObject> RectTransform() const { return _joystickGroup ? _joystickGroup : Object(); }
  void BeginControl(ControlType type);
  void EndControl();
  void Follow(const UiEvent& event);
  void MoveKnob(Vec2 axis);
  void ReadHotkeys();
  bool AreModifiersHeld() const;

  bool _isRelocation = false;
  bool _isAutoHide = false;
  Ref<SceneObject> _joystickGroup, _joystickGraphic, _joystickBackUI;
  Vec2 _axis{0};
  float _spring = 25;
  float _deadZone = 0.1f;
  bool _isDragging = false;
  int _draggingPointerId = 0;
  bool _isControlledByHotkey = false;
  bool dontCallEvent = false;  // this frame's output has been sent
  Key _hotkeyLeft = Key::A, _hotkeyUp = Key::W, _hotkeyRight = Key::D, _hotkeyDown = Key::S;
  int _hotkeyModifier = 0;
};

}  // namespace Pelagon
