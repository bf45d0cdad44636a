#pragma once

#include "engine/widgets/controls/selectable.h"
#include "engine/widgets/layout/layout.h"

namespace Pelagon {

// A value along a track, rising rightwards or upwards. The fill and the handle move within their parents.
class TrackControl : public Selectable, public DragHandler {
 public:
  void Fields(FieldVisitor& field) override;
  void OnPointerDown(UiEvent& event) override;
  void OnInitializePotentialDrag(UiEvent& event) override { event.useDragThreshold = false; }
  void OnDrag(UiEvent& event) override;
  void OnMove(UiEvent& event) override;

  float GetValue() const { return _value; }
  // Every change comes through here, the player's too.
  virtual void SetValue(float value, Notify notify = Notify::Yes);
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction) { SetValue(Lerp(_min, _max, fraction)); }
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  void SetRange(float min, float max);
  Axis GetAxis() const { return _axis; }

  Signal<float> onValueChanged;

 protected:
  void OnCreate() override;
  void Show();

  float _handleSpan = 0;  // the part of the track that the handle covers

 private:
  float FractionAt(const UiEvent& event) const;

  float _value = 0;
  float _min = 0;
  float _max = 1;
  bool _wholeNumbers = false;
  Axis _axis = Axis::Horizontal;
  Ref<SceneObject> _fill;
  Ref<SceneObject> _handle;
  float _grabOffset = 0;
};

// Without a handle it is a progress bar, which takes no touches.
class Slider : public TrackControl {};

// Its handle shows how much of a scroll view's content is in sight.
class Scrollbar : public TrackControl {
 public:
  float HandleSize() const { return _handleSpan; }
  void SetHandleSize(float fraction);
};

}  // namespace Pelagon
