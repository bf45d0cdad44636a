#pragma once

#include "engine/render/drawable.h"

namespace Pelagon {

// Something in a canvas that fills its object's rectangle. Overrides of its hooks call them too.
class Graphic : public Drawable {
 public:
  void Fields(FieldVisitor& field) override;

  // Off unless it is asked for. One that can't be seen catches them all the same.
  bool CatchesTouches() const { return _catchesTouches; }
  void SetCatchesTouches(bool catches);
  virtual bool IsHitAt(Vec2 localPoint) const;

  // The live ones that catch touches, in no order.
  static const std::vector<Ref<Graphic>>& Catchers();
  // Makes the object's graphic catch touches; an object without one gets a TouchArea.
  static Ref<Graphic> CatchTouchesOn(Ref<SceneObject> object);

 protected:
  explicit Graphic(bool catchesTouches = false) : _catchesTouches(catchesTouches) {}

  void OnEnable() override { Relist(); }
  void OnDisable() override { Relist(); }

 private:
  void Relist();

  bool _catchesTouches;
  bool _listed = false;
  Vec2 _touchMargin{0};
};

// Catches touches and draws nothing.
class TouchArea : public Graphic {
 public:
  TouchArea() : Graphic(true) {}
  void Draw(Painter&) override {}
};

}  // namespace Pelagon
