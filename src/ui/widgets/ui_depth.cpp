/*
 * Gives an object its own canvas, and a raycaster if wanted, and sets the order in which it is
 * drawn. The setters store a value and apply it at once. RemoveAll drops both components, and a
 * later setter adds what it needs again.
 */
#include "ui/widgets/ui_depth.h"

#include "engine/scene/scene.h"

namespace Pelagon::UIFramework {
namespace {

// A destroyed component stays until the frame ends. Switching it off tells it from one that can be used.
template <class T>
void Discard(Ref<T>& component) {
  if (component) component->SetEnabled(false);
  Destroy(std::exchange(component, nullptr));
}

template <class T>
Ref<T> GetOrAddEnabled(SceneObject& object) {
  // Passes over disabled components, since Discard may have doomed them this very frame.
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const Ref<T> component = object.ComponentAt(i).As<T>();
    if (component && component->Enabled()) return component;
  }
  return object.AddComponent<T>();
}

}  // namespace

void UIDepth::Fields(FieldVisitor& field) {
  field("depth", _depth);
  field("sortingOrder", _sortingOrder);
  field("needRaycaster", _needRaycaster);
}

void UIDepth::OnCreate() {
  ApplyOrder();
  SetNeedRaycaster(_needRaycaster);
}

void UIDepth::SetDepth(UIDepthType depth) {
  _depth = depth;
  ApplyOrder();
}

void UIDepth::SetSortingOrder(int order) {
  _sortingOrder = order;
  ApplyOrder();
}

void UIDepth::SetNeedRaycaster(bool need) {
  _needRaycaster = need;
  if (!need) return Discard(_rayCaster);
  if (!_rayCaster) _rayCaster = GetOrAddEnabled<Raycaster>(*Object());
}

void UIDepth::RemoveAll() {
  Discard(_rayCaster);
  Discard(_canvas);
}

void UIDepth::ApplyOrder() {
  if (!_canvas) _canvas = GetOrAddEnabled<Canvas>(*Object());
  _canvas->SetOverrideSorting(true);
  // Zero is a real order: with UIPopup, -1 gives 30, 0 gives 0 and 5 gives 5.
  _canvas->SetSortingOrder(_sortingOrder >= 0 ? _sortingOrder : static_cast<int>(_depth));
}

}  // namespace Pelagon::UIFramework
