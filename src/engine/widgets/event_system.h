#pragma once

#include "engine/widgets/ui_event.h"

namespace Pelagon {

struct Touch;

// A graphic under a screen point.
struct RaycastHit {
  Ref<SceneObject> object;
  Ref<Camera> camera;
  int sortingOrder = 0;
};

// Keeps the selection. The UI gets input while the scene has one; it adds its own InputModule.
class EventSystem : public Component {
 public:
  static Ref<EventSystem> Current();  // empty when there is none

  // The graphics that catch touches at a point, topmost first. These work without an event system.
  static std::vector<RaycastHit> RaycastAll(Vec2 screenPoint);
  static Ref<SceneObject> TopmostAt(Vec2 screenPoint);

  Ref<SceneObject> Selected() const { return _selected; }
  void SetSelected(Ref<SceneObject> object);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<SceneObject> _selected;
};

// Beside the event system: turns each frame's touches, wheel and keys into notices for the handlers.
class InputModule : public Component {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Gesture {
    UiEvent event;
    Ref<SceneObject> clickable;
  };

  bool IsInCharge() const;
  void Process();
  void Follow(const Touch& touch);
  void Begin(int finger, Vec2 position);
  void Move(Gesture& gesture);
  void End(Gesture gesture);
  void CancelAll();
  void TrackMouse();
  void Hover(UiEvent event);
  void SendKeys();
  bool IsHeld(Ref<SceneObject> object) const;
  bool PassedThreshold(const UiEvent& event) const;

  float _dragThreshold = 20;  // layout units
  std::vector<Gesture> _gestures;
  std::vector<Ref<SceneObject>> _hovered;
  Vec2 _lastPointer{0};
};

}  // namespace Pelagon
