#include "engine/widgets/controls/slider.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace Pelagon {
namespace {

constexpr float kKeyStep = 0.1f;
constexpr float kLeastHandleSize = 0.08f;

void Span(SceneObject& object, Axis axis, float from, float to) {
  RectLayout layout = object.Layout();
  layout.anchorMin[IndexOf(axis)] = from;
  layout.anchorMax[IndexOf(axis)] = to;
  object.SetLayout(layout);
}

}  // namespace

void TrackControl::Fields(FieldVisitor& field) {
  Selectable::Fields(field);
  field("value", _value);
  field("min", _min);
  field("max", _max);
  field("wholeNumbers", _wholeNumbers);
  field("axis", _axis);
  field("fill", _fill);
  field("handle", _handle);
}

void TrackControl::OnCreate() {
  if (_handle) {
    Selectable::OnCreate();
    Graphic::CatchTouchesOn(_handle);
  } else {
    _greys = false;
  }
  Show();
}

void TrackControl::SetValue(float value, Notify notify) {
  if (std::isnan(value)) value = _min;
  value = std::max(_min, std::min(_wholeNumbers ? std::round(value) : value, _max));
  if (std::exchange(_value, value) == value) return;
  Show();
  if (notify == Notify::Yes) onValueChanged.Raise(value);
}

float TrackControl::NormalizedValue() const {
  return _max > _min ? Clamp01((_value - _min) / (_max - _min)) : 0;
}

void TrackControl::SetRange(float min, float max) {
  _min = min;
  _max = max;
  SetValue(_value);
  Show();
}

void TrackControl::Show() {
  const float fraction = NormalizedValue();
  const float handleStart = fraction * (1 - _handleSpan);
  if (_handle) Span(*_handle, _axis, handleStart, handleStart + _handleSpan);
  if (!_fill) return;
  const Ref<Image> image = _fill->GetComponent<Image>();
  if (image && image->IsFilled()) return image->SetFillAmount(fraction);
  Span(*_fill, _axis, 0, fraction);
}

float TrackControl::FractionAt(const UiEvent& event) const {
  const Ref<SceneObject> track = _handle->Parent();
  const int i = IndexOf(_axis);
  const float length = track->Size()[i];
  const float place = (ScreenToLocal(track, event.position) - track->LocalRect().Min())[i];
  const float travel = length * (1 - _handleSpan);
  return travel > 0 ? (place - length * _handleSpan / 2) / travel : 0;
}

void TrackControl::OnPointerDown(UiEvent& event) {
  Selectable::OnPointerDown(event);
  if (!_handle) return;
  // A handle that is taken off centre doesn't jump.
  _grabOffset = ContainsScreenPoint(_handle, event.position) ? FractionAt(event) - NormalizedValue() : 0;
  if (_grabOffset == 0) OnDrag(event);
}

void TrackControl::OnDrag(UiEvent& event) {
  if (_handle && AcceptsInput()) SetNormalizedValue(FractionAt(event) - _grabOffset);
}

void TrackControl::OnMove(UiEvent& event) {
  const float step = _wholeNumbers ? 1 : (_max - _min) * kKeyStep;
  if (_handle && AcceptsInput()) SetValue(_value + step * static_cast<float>(event.move[IndexOf(_axis)]));
}

void Scrollbar::SetHandleSize(float fraction) {
  _handleSpan = std::clamp(fraction, kLeastHandleSize, 1.0f);
  Show();
}

}  // namespace Pelagon
