/*
 * Sizes an object to the sum of its children and its padding, then passes the change up the chain
 * of AutoSize parents. Layout passes are ignored until Start has run the first update.
 */
#include "ui/layout/auto_size.h"

namespace Pelagon {

void AutoSize::Fields(FieldVisitor& field) {
  field("autoVertical", autoVertical);
  field("autoHorizontal", autoHorizontal);
  field("rectTransform", rectTransform);
  field("layoutGrop", layoutGrop);
}

void AutoSize::Arrange(Axis) {
  if (init) UpdateSize();
}

void AutoSize::Init() {
  if (std::exchange(init, true)) return;
  if (!rectTransform) rectTransform = Object();
  if (!layoutGrop) layoutGrop = Object()->GetComponent<LayoutGroup>();
  if (Object()->Parent()) parentAutoSize = Object()->Parent()->GetComponent<AutoSize>();
}

Vec2 AutoSize::Measure(Ref<SceneObject> object) const {
  // The fitter runs first so that the size read below is current.
  if (const Ref<SizeFitter> fitter = object->GetComponent<SizeFitter>()) {
    if (autoHorizontal) fitter->Arrange(Axis::Horizontal);
    if (autoVertical) fitter->Arrange(Axis::Vertical);
  }
  const Ref<LayoutElement> element = object->GetComponent<LayoutElement>();
  // The height alone decides whether the preferred size counts. A child of 100 by 20 that prefers
  // -1 by 50 measures 100 by 50.
  if (!element || element->PreferredSize().y <= object->Size().y) return object->Size();
  // A negative width asks for nothing.
  const Vec2 preferred = element->PreferredSize();
  return {preferred.x < 0 ? object->Size().x : preferred.x, preferred.y};
}

void AutoSize::UpdateSize() {
  Init();
  const Vec2 padding = layoutGrop ? layoutGrop->GetPadding().Total() : Vec2(0);
  Vec2 sum = padding;
  for (const Ref<SceneObject>& child : Layouts::ChildrenOf(rectTransform)) sum += Measure(child);
  // Its own size holds the padding already; adding it again would make it grow at every rebuild.
  if (rectTransform->ChildCount() == 0) sum = glm::max(Measure(rectTransform), padding);

  const Vec2 size = rectTransform->Size();
  rectTransform->SetSize({autoHorizontal ? sum.x : size.x, autoVertical ? sum.y : size.y});
  // Comes after SetSize because the parent measures this object. The parent's UpdateSize calls
  // Init itself, so it need not have started yet.
  if (parentAutoSize) parentAutoSize->UpdateSize();
}

}  // namespace Pelagon
