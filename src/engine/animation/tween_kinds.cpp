/*
 * Builds the ready-made tweens on top of Tweens::Custom. The public functions pair a getter with a
 * setter and hand them to Property, or to the helpers Axis, Follow and Turn for one axis, a path
 * or an angle. The start value is read when the tween first moves, and the stepper made there
 * writes the values from then on, so a tween late in a sequence starts from where the object is by
 * then. Number has no getter: its caller fixes both ends.
 */
#include "engine/animation/tween.h"

namespace Pelagon {
namespace {

// Moves one axis and leaves the others to whoever else moves them.
template <class Vector>
Tween Axis(Ref<SceneObject> object, Vector (SceneObject::*get)() const, void (SceneObject::*set)(Vector),
           int axis, float to, float seconds) {
  const auto getAxis = [=](const SceneObject& target) { return (target.*get)()[axis]; };
  // The whole vector is read afresh at each step, so MoveLocalX and MoveLocalY can run on one
  // object together. With a vector kept from the start, each would put back the other's axis.
  const auto setAxis = [=](SceneObject& target, float value) {
    Vector vector = (target.*get)();
    vector[axis] = value;
    (target.*set)(vector);
  };
  return Tweens::Property(object, getAxis, setAxis, to, seconds);
}

// Walks the segments until the distance to go falls inside one. Over (0,0,0), (3,0,0), (3,1,0) the
// length is 4, so progress 0.5 leaves 2 to go, and 2/3 of the first segment gives (2,0,0). Needs
// at least one point, which Follow sees to by adding the start.
Vec3 PointAlong(const std::vector<Vec3>& points, float progress) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  float rest = Clamp01(progress) * length;
  // At progress 1 or beyond the walk is skipped, so the path ends on the last point exactly,
  // whatever the rounding, and an ease that overshoots stays there.
  for (std::size_t i = 1; i < points.size() && progress < 1; ++i) {
    const float segment = glm::distance(points[i - 1], points[i]);
    // The rest isn't negative here, so a segment of no length fails this test and is not divided
    // by.
    if (rest < segment) return Lerp(points[i - 1], points[i], rest / segment);
    rest -= segment;
  }
  return points.back();
}

Tween Follow(Ref<SceneObject> object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3),
             std::vector<Vec3> points, float seconds) {
  return Tweens::Custom(object, seconds, [=, points = std::move(points)]() mutable {
    points.insert(points.begin(), (*object.*get)());
    return [=](float t) { (*object.*set)(PointAlong(points, t)); };
  });
}

// `turn` gives the angle to go from the one it starts at.
Tween Turn(Ref<SceneObject> object, float seconds, const std::function<float(float)>& turn) {
  // The lambda copies `turn`, since the reference may be to a temporary that is gone before the
  // tween first moves.
  return Tweens::Custom(object, seconds, [=] {
    const Vec3 from = object->LocalEulerAngles();
    return [=, by = Vec3(0, 0, turn(from.z))](float t) { object->SetLocalEulerAngles(from + by * t); };
  });
}

constexpr void (SceneObject::*kSetScale)(Vec3) = &SceneObject::SetLocalScale;

}  // namespace

Tween Tweens::Number(Ref<Tracked> owner, float from, float to, float seconds, Stepper set) {
  return Custom(owner, seconds,
                [=, set = std::move(set)] { return [=](float t) { set(Lerp(from, to, t)); }; });
}

Tween Tweens::Move(Ref<SceneObject> object, Vec3 to, float seconds) {
  return Property(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Tweens::MoveLocal(Ref<SceneObject> object, Vec3 to, float seconds) {
  return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tweens::MoveLocalX(Ref<SceneObject> object, float to, float seconds) {
  return Axis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 0, to, seconds);
}

Tween Tweens::MoveLocalY(Ref<SceneObject> object, float to, float seconds) {
  return Axis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1, to, seconds);
}

Tween Tweens::MoveAnchored(Ref<SceneObject> object, Vec2 to, float seconds) {
  return Property(object, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, to, seconds);
}

Tween Tweens::MoveAnchoredX(Ref<SceneObject> object, float to, float seconds) {
  return Axis(object, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, 0, to, seconds);
}

Tween Tweens::MoveAnchoredY(Ref<SceneObject> object, float to, float seconds) {
  return Axis(object, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, 1, to, seconds);
}

Tween Tweens::Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds) {
  return Follow(object, &SceneObject::Position, &SceneObject::SetPosition, std::move(points), seconds);
}

Tween Tweens::LocalPath(Ref<SceneObject> object, std::vector<Vec3> points, float seconds) {
  return Follow(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, std::move(points),
                seconds);
}

Tween Tweens::Scale(Ref<SceneObject> object, Vec3 to, float seconds) {
  return Property(object, &SceneObject::LocalScale, kSetScale, to, seconds);
}

Tween Tweens::Scale(Ref<SceneObject> object, float to, float seconds) {
  return Scale(object, Vec3(to), seconds);
}

Tween Tweens::ScaleX(Ref<SceneObject> object, float to, float seconds) {
  return Axis(object, &SceneObject::LocalScale, kSetScale, 0, to, seconds);
}

Tween Tweens::ScaleY(Ref<SceneObject> object, float to, float seconds) {
  return Axis(object, &SceneObject::LocalScale, kSetScale, 1, to, seconds);
}

Tween Tweens::Rotate(Ref<SceneObject> object, float degrees, float seconds) {
  // The remainder lies between -180 and 180: from 350 to 10 it is 20, not -340, so the object
  // turns on to 370, the same angle as 10.
  return Turn(object, seconds, [degrees](float from) { return std::remainder(degrees - from, 360.0f); });
}

Tween Tweens::RotateBy(Ref<SceneObject> object, float degrees, float seconds) {
  return Turn(object, seconds, [degrees](float) { return degrees; });
}

Tween Tweens::Resize(Ref<SceneObject> object, Vec2 sizeDelta, float seconds) {
  return Property(object, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta, sizeDelta, seconds);
}

}  // namespace Pelagon
