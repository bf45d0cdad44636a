#pragma once

#include "engine/render/camera.h"

namespace Pelagon {

// What a handler is told. The notices of the selection fill only `move`.
struct UiEvent {
  int finger = 0;
  Vec2 position{0};  // screen pixels
  Vec2 delta{0};     // since the last frame
  Vec2 pressPosition{0};
  Vec2 scroll{0};            // notches of the wheel, positive up and right
  Vec2i move{0};             // the arrow key's direction
  Ref<SceneObject> over;     // the topmost graphic under the finger
  Ref<SceneObject> pressed;  // the object that got the press
  Ref<SceneObject> dragged;  // the object that gets the drag
  Ref<Camera> pressCamera;
  bool dragging = false;
  bool cancelled = false;        // the touch was taken away, not lifted
  bool useDragThreshold = true;  // OnInitializePotentialDrag may switch it off
};

// A component takes part in input by deriving from some of these. A notice goes to the nearest object, from
// the touched graphic upwards, that has a live handler of its kind, and there to all of them.

// Up follows every down: also when the touch is cancelled, or turns into a drag of another object.
class PressHandler {
 public:
  virtual void OnPointerDown(UiEvent&) {}
  virtual void OnPointerUp(UiEvent&) {}

 protected:
  ~PressHandler() = default;
};

// The finger went down and up on the same object.
class ClickHandler {
 public:
  virtual void OnPointerClick(UiEvent&) = 0;

 protected:
  ~ClickHandler() = default;
};

// These go to every object from the graphic upwards.
class HoverHandler {
 public:
  virtual void OnPointerEnter(UiEvent&) {}
  virtual void OnPointerExit(UiEvent&) {}

 protected:
  ~HoverHandler() = default;
};

class DragHandler {
 public:
  virtual void OnInitializePotentialDrag(UiEvent&) {}
  virtual void OnBeginDrag(UiEvent&) {}
  virtual void OnDrag(UiEvent&) {}
  virtual void OnEndDrag(UiEvent&) {}

 protected:
  ~DragHandler() = default;
};

// A drag ended over this object.
class DropHandler {
 public:
  virtual void OnDrop(UiEvent&) = 0;

 protected:
  ~DropHandler() = default;
};

class ScrollHandler {
 public:
  virtual void OnScroll(UiEvent&) = 0;

 protected:
  ~ScrollHandler() = default;
};

// A press selects the object; while it is selected it gets the keys.
class SelectionHandler {
 public:
  virtual void OnSelect(UiEvent&) {}
  virtual void OnDeselect(UiEvent&) {}
  virtual void OnUpdateSelected(UiEvent&) {}  // every frame
  virtual void OnMove(UiEvent&) {}            // arrows
  virtual void OnSubmit(UiEvent&) {}          // enter
  virtual void OnCancel(UiEvent&) {}          // escape

 protected:
  ~SelectionHandler() = default;
};

}  // namespace Pelagon
