#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace Pelagon {

class Camera;
class Painter;

// What an object hands down to its drawables and its children; see Component::AlterDrawState.
struct DrawState {
  // Outside a canvas, every camera that has the object's layer draws it. Inside, only `camera` does; a
  // canvas without one is drawn last of all, with world units as screen pixels.
  bool inCanvas = false;
  Ref<Camera> camera;
  int sortingOrder = 0;
  float alpha = 1;                     // at 0, nothing is drawn
  bool hidden = false;                 // the walk goes no deeper
  std::optional<Rect> clip;            // world x and y
  const Material* material = nullptr;  // for drawables without one of their own
  const Mat4* warp = nullptr;          // moves them in the world, for the eye only

  // Narrows the clip to a rectangle in an object's own space.
  void ClipTo(const SceneObject& object, Rect local);
};

// Something that is seen. The order is camera, then sorting order, then tree order.
class Drawable : public Component {
 public:
  // color, sortingOrder, material
  void Fields(FieldVisitor& field) override;
  Drawable* AsDrawable() final { return this; }

  Color Tint() const { return _color; }
  void SetTint(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  // Until it is given one it has its canvas's, or 0. With its own, masks don't clip it.
  int SortingOrder() const { return _sortingOrder.value_or(0); }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  bool HasOwnSortingOrder() const { return _sortingOrder.has_value(); }
  const Asset<Material>& GetMaterial() const { return _material; }
  void SetMaterial(Asset<Material> material) { _material = std::move(material); }

  // Runs only for frames that are really drawn, so it changes nothing that the game can see. The painter
  // comes with the object's matrix, the tint, the material, and the alpha and clip of the draw state.
  virtual void Draw(Painter& painter) = 0;

 private:
  Color _color;
  std::optional<int> _sortingOrder;
  Asset<Material> _material;
};

}  // namespace Pelagon
