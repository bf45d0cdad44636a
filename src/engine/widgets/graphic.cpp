#include "engine/widgets/graphic.h"

#include "engine/core/service.h"

namespace Pelagon {
namespace {

// Ray casts look at these few instead of walking the scene.
struct CatcherList {
  std::vector<Ref<Graphic>> graphics;
};

}  // namespace

void Graphic::Fields(FieldVisitor& field) {
  Drawable::Fields(field);
  field("catchesTouches", _catchesTouches);
  field("touchMargin", _touchMargin);
}

void Graphic::SetCatchesTouches(bool catches) {
  _catchesTouches = catches;
  Relist();
}

bool Graphic::IsHitAt(Vec2 localPoint) const {
  const Rect rect = Object()->LocalRect();
  return Rect::Between(rect.Min() - _touchMargin, rect.Max() + _touchMargin).Contains(localPoint);
}

const std::vector<Ref<Graphic>>& Graphic::Catchers() { return Service<CatcherList>().graphics; }

Ref<Graphic> Graphic::CatchTouchesOn(Ref<SceneObject> object) {
  const Ref<Graphic> graphic = object->GetComponent<Graphic>();
  if (!graphic) return object->AddComponent<TouchArea>();
  graphic->SetCatchesTouches(true);
  return graphic;
}

void Graphic::Relist() {
  const bool listed = _catchesTouches && IsLive();
  if (std::exchange(_listed, listed) == listed) return;
  std::vector<Ref<Graphic>>& graphics = Service<CatcherList>().graphics;
  if (listed) {
    graphics.emplace_back(this);
  } else {
    std::erase(graphics, this);
  }
}

}  // namespace Pelagon
