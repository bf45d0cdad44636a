#include "engine/widgets/controls/selectable.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/frame.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"

namespace Pelagon {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.1f;
// A sunk control is a little smaller, by a fraction for small ones and by layout units for large ones.
constexpr float kMaxShrink = 0.08f;
constexpr float kShrinkUnits = 22;
constexpr float kDropUnits = 4;

}  // namespace

void Selectable::Fields(FieldVisitor& field) {
  field("interactable", _interactable);
  field("sinks", _sinks);
  field("greys", _greys);
}

void Selectable::OnCreate() { Graphic::CatchTouchesOn(Object()); }

void Selectable::OnDisable() {
  _pressed = false;
  _depthAtChange = 0;
}

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  if (!interactable) SetPressed(false);
}

bool Selectable::AcceptsInput() const {
  for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    if (group && group->IsLive() && !group->Interactable()) return false;
  }
  return _interactable && IsLive();
}

void Selectable::Select() {
  if (const Ref<EventSystem> system = EventSystem::Current()) system->SetSelected(Object());
}

void Selectable::OnPointerDown(UiEvent&) { SetPressed(AcceptsInput()); }
void Selectable::OnPointerUp(UiEvent&) { SetPressed(false); }

void Selectable::SetPressed(bool pressed) {
  if (pressed == _pressed) return;
  // Even the quickest tap is seen to rise again.
  _depthAtChange = pressed ? Depth() : 1;
  _changedAt = Time::UnscaledNow();
  _pressed = pressed;
}

float Selectable::Depth() const {
  const auto elapsed = static_cast<float>(Time::UnscaledNow() - _changedAt);
  return Clamp01(_depthAtChange + (_pressed ? elapsed / kSinkSeconds : -elapsed / kRiseSeconds));
}

void Selectable::AlterDrawState(DrawState& state) const {
  if (!_interactable && _greys) {
    if (!_grey) _grey = Assets::Load<Material>("Materials/Grey");
    state.material = _grey.get();
  }
  const float depth = _sinks ? Depth() : 0;
  if (depth == 0) return;

  const SceneObject& object = *Object();
  const float longSide = std::max({object.Size().x, object.Size().y, 1.0f});
  const float scale = 1 - depth * std::min(kMaxShrink, kShrinkUnits / longSide);
  const Vec3 center(object.LocalRect().Center(), 0);
  const Vec3 sunkCenter = object.ToWorld(center - Vec3(0, depth * kDropUnits, 0));
  _warp = glm::translate(state.warp ? *state.warp : Mat4(1), sunkCenter);
  _warp = glm::translate(glm::scale(_warp, Vec3(scale, scale, 1)), -object.ToWorld(center));
  state.warp = &_warp;
}

}  // namespace Pelagon
