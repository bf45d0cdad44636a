/*
 * Works out where objects are, both in space and as UI rectangles. Setters change the local state
 * and mark the subtree stale, and WorldMatrix recomputes on demand. For an object with a
 * rectangle, the layout decides the x and y of the local position, and ApplyLayout carries a
 * change of size down to the children. The rectangle setters change a copy from Layout and give it
 * to SetLayout, which is how an object gets its first rectangle.
 */
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Pelagon {

void SceneObject::MarkMoved() {
  // Below a stale object everything is stale already.
  if (std::exchange(_worldStale, true)) return;
  for (const auto& child : _children) child->MarkMoved();
}

const Mat4& SceneObject::WorldMatrix() const {
  // Asking the parent below makes it fresh before this object is, which keeps the rule that
  // MarkMoved relies on: a stale object has no fresh descendants.
  if (!_worldStale) return _world;
  Mat4 local = glm::mat4_cast(_state.rotation);
  // Scaling the columns of the rotation applies scale first, then rotation; the fourth column adds
  // the position.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= _state.scale[axis];
  local[3] = Vec4(_state.position, 1);
  _world = _parent ? _parent->WorldMatrix() * local : local;
  _worldStale = false;
  return _world;
}

void SceneObject::SetLocalPosition(Vec3 position) {
  _state.position = position;
  // Keeps the layout in step, or the next ApplyLayout would move the object back. With the anchor
  // point at (50, 0), position (60, 10) gives an anchored position of (10, 10).
  if (_state.rect) _state.rect->anchoredPosition = Vec2(position) - AnchorPoint(*_state.rect);
  MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  _state.rotation = rotation;
  MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  _state.scale = scale;
  MarkMoved();
}

void SceneObject::ResetLocalPlacement() {
  SetLocalPosition(Vec3(0));
  SetLocalRotation(Quat(1, 0, 0, 0));
  SetLocalScale(1);
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

// Multiplied up the tree rather than taken from the world matrix, where scale is mixed in.
Quat SceneObject::Rotation() const {
  return _parent ? _parent->Rotation() * _state.rotation : _state.rotation;
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _state.scale : _state.scale; }

void SceneObject::Rotate(Vec3 axis, float degrees) {
  // A zero axis has no direction and can't be normalized.
  if (axis == Vec3(0)) return;
  SetLocalRotation(
      glm::normalize(_state.rotation * glm::angleAxis(glm::radians(degrees), glm::normalize(axis))));
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  // Step by step instead of by the inverse matrix, which a scale of zero doesn't have.
  const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
  // Undoes position, rotation and scale in that order. The conjugate is the inverse only for a
  // rotation of unit length. Unturned at position 10 with scale 2, the parent's 14 becomes 2.
  Vec3 point = glm::conjugate(_state.rotation) * (inParent - _state.position);
  for (int axis = 0; axis < 3; ++axis)
    point[axis] = _state.scale[axis] == 0 ? 0 : point[axis] / _state.scale[axis];
  return point;
}

Vec2 SceneObject::AnchorPoint(const RectLayout& layout) const {
  if (!_parent) return Vec2(0);
  const Rect area = _parent->LocalRect();
  // With anchors 0 and 1 and pivot 0.5, a parent running from -50 to 50 gives -50 + 100 * 0.5 = 0.
  return area.Min() + area.Size() * glm::mix(layout.anchorMin, layout.anchorMax, layout.pivot);
}

void SceneObject::ApplyLayout(bool pivotChanged) {
  if (!_state.rect) return;
  const RectLayout& layout = *_state.rect;
  const Vec3 position(AnchorPoint(layout) + layout.anchoredPosition, _state.position.z);
  if (position != _state.position) {
    _state.position = position;
    MarkMoved();
  }

  const Vec2 parentSize = _parent ? _parent->_size : Vec2(0);
  // Below a parent 200 wide, anchors 0 and 1 with a size delta of -20 give 180.
  const Vec2 size = parentSize * (layout.anchorMax - layout.anchorMin) + layout.sizeDelta;
  // Children depend on this object's size and pivot, not on its position, so a mere move ends
  // here. A new pivot counts even at the same size, because it shifts the corner that children are
  // placed from.
  if (size == _size && !pivotChanged) return;
  _size = size;
  // By index: the hooks may add children and components.
  for (int i = 0; i < ChildCount(); ++i) _children[i]->ApplyLayout();
  for (int i = 0; i < ComponentCount(); ++i) {
    Component& component = *_components[i];
    if (component._live) Guarded([&] { component.OnRectChanged(); });
  }
}

RectLayout SceneObject::Layout() const {
  if (_state.rect) return *_state.rect;
  RectLayout layout;
  // Chosen so that the object stays where it is when a setter gives it its first rectangle.
  layout.anchoredPosition = Vec2(_state.position) - AnchorPoint(layout);
  return layout;
}

void SceneObject::SetLayout(const RectLayout& layout) {
  // Compared before the assignment, while Pivot still returns the old value.
  const bool pivotChanged = layout.pivot != Pivot();
  _state.rect = layout;
  ApplyLayout(pivotChanged);
}

Rect SceneObject::LocalRect() const {
  // A size of 100 by 40 with pivot (0.5, 0) puts the corner at (-50, 0).
  const Vec2 corner = _state.rect ? -_size * _state.rect->pivot : Vec2(0);
  return {corner.x, corner.y, _size.x, _size.y};
}

void SceneObject::SetSize(Vec2 size) {
  const RectLayout layout = Layout();
  // The reverse of the sum in ApplyLayout: 150 inside a parent 200 wide with anchors 0 and 1 needs
  // a delta of -50.
  SetSizeDelta(size - (_parent ? _parent->_size : Vec2(0)) * (layout.anchorMax - layout.anchorMin));
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
  RectLayout layout = Layout();
  layout.anchoredPosition = position;
  SetLayout(layout);
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
  RectLayout layout = Layout();
  layout.sizeDelta = sizeDelta;
  SetLayout(layout);
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
  RectLayout layout = Layout();
  layout.anchorMin = min;
  layout.anchorMax = max;
  SetLayout(layout);
}

void SceneObject::SetPivot(Vec2 pivot) {
  RectLayout layout = Layout();
  layout.pivot = pivot;
  SetLayout(layout);
}

// An anchored position of 10, a size delta of 100 and pivot 0.5 give offsets of -40 and 60.
// WithOffsets turns these back into the same layout.
Vec2 SceneObject::OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
Vec2 SceneObject::OffsetMax() const { return OffsetMin() + SizeDelta(); }

void SceneObject::SetOffsetMin(Vec2 offset) { SetLayout(Layout().WithOffsets(offset, OffsetMax())); }
void SceneObject::SetOffsetMax(Vec2 offset) { SetLayout(Layout().WithOffsets(OffsetMin(), offset)); }

RectLayout RectLayout::WithOffsets(Vec2 min, Vec2 max) const {
  RectLayout layout = *this;
  layout.sizeDelta = max - min;
  layout.anchoredPosition = min + layout.sizeDelta * pivot;
  return layout;
}

}  // namespace Pelagon
