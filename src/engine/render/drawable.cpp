/*
 * Narrows the clip that drawables inherit, and passes their common fields to a visitor.
 */
#include "engine/render/drawable.h"

#include "engine/render/bounds.h"

namespace Pelagon {

void DrawState::ClipTo(const SceneObject& object, Rect local) {
  // The clip is upright, so a turned rectangle is clipped to the box around its corners.
  const Rect world = BoundsOf(CornersOf(local), [&](Vec2 corner) {
    return Vec2(object.ToWorld({corner, 0}));
  });
  clip = clip ? Intersection(*clip, world) : world;
}

void Drawable::Fields(FieldVisitor& field) {
  field("color", _color);
  field("sortingOrder", _sortingOrder);
  field("material", _material);
}

}  // namespace Pelagon
