/*
 * Makes root canvases fill the screen, and converts points between the screen and an object's own
 * space. The outermost enabled canvas decides the camera and the scale factor, so both are found
 * by walking up the tree with RootOf. FitToScreen takes the layout size from the scaler, derives
 * the object's scale from the camera's view or the screen, then places it. Setters and OnEnable
 * call it at once, and LateUpdate repeats it so that the canvas follows the screen.
 */
#include "engine/widgets/canvas.h"

#include <limits>

#include "engine/host/host.h"

namespace Pelagon {
namespace {

Ref<Camera> CameraFor(Ref<SceneObject> object, Ref<Camera> given) {
  if (given) return given;
  const Ref<Canvas> root = Canvas::RootOf(object);
  return root ? root->WorldCamera() : nullptr;
}

}  // namespace

void Canvas::Fields(FieldVisitor& field) {
  field("camera", _camera);
  field("distance", _distance);
  field("overrideSorting", _overrideSorting);
  field("sortingOrder", _sortingOrder);
}

void Canvas::AlterDrawState(DrawState& state) const {
  // A nested canvas leaves the state alone unless it overrides the sorting. The first canvas sets
  // the camera for what is below it; an overriding one inside changes just the order and drops the
  // clip, so masks above don't cut it.
  if (state.inCanvas && !_overrideSorting) return;
  if (!std::exchange(state.inCanvas, true)) state.camera = _camera;
  state.sortingOrder = _sortingOrder;
  state.clip.reset();
}

Ref<Canvas> Canvas::RootOf(Ref<SceneObject> object) {
  Ref<Canvas> root;
  for (; object; object = object->Parent()) {
    const Ref<Canvas> canvas = object->GetComponent<Canvas>();
    // The walk doesn't stop at a match, since the last one on the way up is the outermost. A
    // disabled canvas is passed over.
    if (canvas && canvas->Enabled()) root = canvas;
  }
  return root;
}

Ref<Camera> Canvas::WorldCamera() const {
  const Ref<Canvas> root = RootOf(Object());
  return root ? root->_camera : _camera;
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
  _camera = camera;
  FitToScreen();
}

int Canvas::SortingOrder() const {
  // Without an override the question goes to the next canvas above, and the outermost answers with
  // its own order.
  if (_overrideSorting && Enabled()) return _sortingOrder;
  const Ref<SceneObject> parent = Object()->Parent();
  const Ref<Canvas> outer = parent ? parent->GetComponentInParents<Canvas>() : nullptr;
  return outer ? outer->SortingOrder() : _sortingOrder;
}

float Canvas::ScaleFactor() const {
  const Ref<Canvas> root = RootOf(Object());
  const Ref<CanvasScaler> scaler = root ? root->Object()->GetComponent<CanvasScaler>() : nullptr;
  return scaler && scaler->Enabled() ? scaler->ScaleFactorFor(CurrentHost().ScreenSize()) : 1;
}

void Canvas::FitToScreen() {
  SceneObject& object = *Object();
  // A panel's canvas is a root until the panel finds its parent, and must not be resized meanwhile.
  if ((!_camera && !object.GetComponent<CanvasScaler>()) || !IsRoot()) return;
  const Vec2 screen = CurrentHost().ScreenSize();
  if (screen.x <= 0 || screen.y <= 0) return;

  // With a scale factor of 0.5, a 540 x 1920 screen gives a layout of 1080 x 3840. An overlay then
  // gets the scale 1920 / 3840 = 0.5, which brings it back to screen pixels.
  const Vec2 size = screen / ScaleFactor();
  if (object.Size() != size) object.SetLayout({.sizeDelta = size});
  // Only real changes are written, since each one makes every matrix below stale.
  const float scale = (_camera ? 2 * _camera->HalfHeight() : screen.y) / size.y;
  if (object.LocalScale() != Vec3(scale)) object.SetLocalScale(scale);

  const auto place = [](SceneObject& placed, Vec3 position) {
    constexpr float kTolerance = 1e-4f;
    if (glm::distance(placed.Position(), position) > kTolerance) placed.SetPosition(position);
  };
  const Vec3 ahead(0, 0, _distance);
  if (!_camera) {
    place(object, Vec3(screen / 2.0f, 0));
  } else if (_camera->Object()->IsWithin(&object)) {
    // Moving the canvas would take a camera below it along, so the camera steps back instead.
    place(*_camera->Object(), object.Position() - ahead);
  } else {
    place(object, _camera->Object()->Position() + ahead);
  }
}

void CanvasScaler::Fields(FieldVisitor& field) {
  field("referenceSize", _referenceSize);
  field("match", _match);
}

void CanvasScaler::SetReferenceSize(Vec2 size) {
  _referenceSize = size;
  RefitCanvas();
}

void CanvasScaler::SetMatch(float match) {
  _match = Clamp01(match);
  RefitCanvas();
}

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
  const Vec2 ratio = screenSize / _referenceSize;
  // Powers blend the ratios evenly: at match 0.5, ratios of 2 and 0.5 give 1, where a plain
  // average would give 1.25.
  return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

void CanvasScaler::RefitCanvas() {
  if (const Ref<Canvas> canvas = Object()->GetComponent<Canvas>()) canvas->FitToScreen();
}

void CanvasGroup::Fields(FieldVisitor& field) {
  field("alpha", _alpha);
  field("blocksTouches", _blocksTouches);
  field("interactable", _interactable);
}

Vec2 ScreenToLocal(Ref<SceneObject> object, Vec2 screenPoint, Ref<Camera> camera) {
  camera = CameraFor(object, camera);
  const Ray ray = camera ? camera->RayThrough(screenPoint) : Ray{Vec3(screenPoint, 0), Vec3(0, 0, 1)};
  const Vec3 normal = object->Rotation() * Vec3(0, 0, 1);
  const float slope = glm::dot(ray.direction, normal);
  // Where the ray meets the object's plane. A parallel ray has no such point, so its origin is
  // used.
  const float distance = slope == 0 ? 0 : glm::dot(object->Position() - ray.origin, normal) / slope;
  return object->ToLocal(ray.origin + ray.direction * distance);
}

Vec2 LocalToScreen(Ref<SceneObject> object, Vec2 localPoint, Ref<Camera> camera) {
  camera = CameraFor(object, camera);
  const Vec3 world = object->ToWorld(Vec3(localPoint, 0));
  return camera ? camera->WorldToScreen(world) : world;
}

Rect ScreenRect(Ref<SceneObject> object, Ref<Camera> camera) {
  camera = CameraFor(object, camera);
  const Rect rect = object->LocalRect();
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max = -min;
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Vec2 point = LocalToScreen(object, rect.Min() + rect.Size() * corner, camera);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::Between(min, max);
}

bool ContainsScreenPoint(Ref<SceneObject> object, Vec2 screenPoint, Ref<Camera> camera) {
  const Vec3 scale = object->WorldScale();
  // A zero scale leaves no area to hit and no inverse for ScreenToLocal, so it is ruled out first.
  return scale.x != 0 && scale.y != 0 &&
         object->LocalRect().Contains(ScreenToLocal(object, screenPoint, camera));
}

}  // namespace Pelagon
