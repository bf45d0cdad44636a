/*
 * Finds the layout controllers whose object or children changed and arranges them again in the
 * layout phase. Each controller keeps in _arrangedFor a fingerprint of what it was last arranged
 * for; RebuildChanged compares it with the present one, climbs to the topmost connected controller
 * and has RebuildNow arrange everything from there down. Changes that a fingerprint can't show,
 * such as a new wish, must go through MarkDirty, which empties it. While arranging, controllers
 * ask WishOf for sizes and ChildrenOf for the children to place.
 */
#include "engine/widgets/layout/layout.h"

#include <bit>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace Pelagon {
namespace {

// A child that fits itself changes what its parent placed, so a rebuild may take several rounds.
constexpr int kMaxRounds = 4;

// T needn't derive from Component: the dynamic_cast also reaches an interface beside it, such as
// LayoutSource.
template <class T, class Function>
void ForEachLive(const SceneObject& object, Function function) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component* component = object.ComponentAt(i).Get();
    if (T* found = component->IsLive() ? dynamic_cast<T*>(component) : nullptr) function(*found);
  }
}

// Null gives false, which ends the climb in RebuildChanged at the root.
bool IsControlled(Ref<SceneObject> object) {
  const Ref<LayoutController> controller = object ? object->GetComponent<LayoutController>() : nullptr;
  return controller && controller->IsLive();
}

// Of all that a controller depends on and that the scene changes without telling it.
std::size_t Fingerprint(const SceneObject& object) {
  std::uint64_t hash = 0;
  // Each value is mixed into the hash so far, so order counts: swapping two children of equal size
  // still changes the result through their ids.
  const auto mix = [&hash](std::uint64_t value) {
    hash = (std::rotl(hash, 23) ^ value) * 0x9e3779b97f4a7c15;
  };
  const auto mixSize = [&mix](const SceneObject& sized) {
    mix(std::bit_cast<std::uint32_t>(sized.Size().x));
    mix(std::bit_cast<std::uint32_t>(sized.Size().y));
  };
  // Positions are left out, so a child that is merely moved causes no rebuild, and neither does a
  // controller that only moves its children.
  mixSize(object);
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Ref<SceneObject> child = object.Child(i);
    if (!child->ActiveSelf()) continue;
    mix(child.Id());
    mixSize(*child);
  }
  return hash;
}

}  // namespace

void LayoutElement::Fields(FieldVisitor& field) {
  field("ignoreLayout", _ignoreLayout);
  field("minSize", _minSize);
  field("preferredSize", _preferredSize);
  field("flexibleSize", _flexibleSize);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
  _ignoreLayout = ignore;
  Layouts::MarkDirty(Object());
}

void LayoutElement::SetMinSize(Vec2 size) {
  _minSize = size;
  Layouts::MarkDirty(Object());
}

void LayoutElement::SetPreferredSize(Vec2 size) {
  _preferredSize = size;
  Layouts::MarkDirty(Object());
}

void LayoutElement::SetFlexibleSize(Vec2 size) {
  _flexibleSize = size;
  Layouts::MarkDirty(Object());
}

void LayoutElement::OnEnable() { Layouts::MarkDirty(Object()); }
void LayoutElement::OnDisable() { Layouts::MarkDirty(Object()); }

void LayoutController::OnEnable() {
  // Without a fingerprint the controller is stale, so it is arranged in the next layout phase even
  // if nothing changed while it was off.
  MarkDirty();
  Service<Layouts>()._controllers.emplace_back(this);
}

void LayoutController::OnDisable() { std::erase(Service<Layouts>()._controllers, this); }

Layouts::Layouts() { OnPhase(Phase::Layout).Add(this, &Layouts::RebuildChanged); }

// Sources are merged by their largest values, then a LayoutElement replaces each value that it
// sets to 0 or more. A source that prefers 120 and an element with a minimum of 150 give min 150,
// preferred 150 and flexible 0, since preferred is raised to min.
SizeWish Layouts::WishOf(Ref<SceneObject> object, Axis axis) {
  const int i = IndexOf(axis);
  SizeWish wish;
  ForEachLive<LayoutSource>(*object, [&](const LayoutSource& source) {
    const SizeWish other = source.Wish(axis);
    wish = {std::max(wish.min, other.min), std::max(wish.preferred, other.preferred),
            std::max(wish.flexible, other.flexible)};
  });
  ForEachLive<LayoutElement>(*object, [&](const LayoutElement& element) {
    if (element.MinSize()[i] >= 0) wish.min = element.MinSize()[i];
    if (element.PreferredSize()[i] >= 0) wish.preferred = element.PreferredSize()[i];
    if (element.FlexibleSize()[i] >= 0) wish.flexible = element.FlexibleSize()[i];
  });
  // One set value is enough to skip this: with only flexible set to 1, min and preferred both
  // become 0, not the present size.
  if (wish.min < 0 && wish.preferred < 0 && wish.flexible < 0) wish.preferred = object->Size()[i];
  const float min = std::max(wish.min, 0.0f);
  return {min, std::max(wish.preferred, min), std::max(wish.flexible, 0.0f)};
}

std::vector<Ref<SceneObject>> Layouts::ChildrenOf(Ref<SceneObject> object) {
  std::vector<Ref<SceneObject>> children = object->Children();
  std::erase_if(children, [](Ref<SceneObject> child) {
    const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
    return !child->ActiveSelf() || !child->HasRect() ||
           (element && element->Enabled() && element->IgnoreLayout());
  });
  return children;
}

// The parent is marked too, since it places the object by these wishes. Controllers further up
// need no mark: RebuildChanged starts at the top of the unbroken chain of controlled objects.
void Layouts::MarkDirty(Ref<SceneObject> object) {
  if (!object) return;
  for (const Ref<SceneObject> concerned : {object, object->Parent()}) {
    if (!concerned) continue;
    ForEachLive<LayoutController>(*concerned, [](LayoutController& controller) { controller.MarkDirty(); });
  }
}

// An empty _arrangedFor equals no fingerprint, so a live controller that was marked dirty is
// stale. One that is switched off never is.
bool Layouts::IsStale(const LayoutController& controller) {
  return controller.IsLive() && controller._arrangedFor != Fingerprint(*controller.Object());
}

// Widths are done for the whole tree before heights, because a height may depend on the width, as
// with wrapped text. Rounds go on while a controller is stale, up to kMaxRounds; then the present
// state is recorded as arranged, and only a further change starts a rebuild.
void Layouts::RebuildNow(Ref<SceneObject> object) {
  const auto controllers = object->GetComponentsInChildren<LayoutController>(Inactive::Skip);
  for (int round = 0; round < kMaxRounds; ++round) {
    Arrange(*object, Axis::Horizontal);
    Arrange(*object, Axis::Vertical);
    if (std::ranges::none_of(controllers, [](const auto& controller) { return IsStale(*controller); }))
      return;
  }
  // Controllers that fight each other must not do so in every frame.
  for (const auto& controller : controllers) controller->_arrangedFor = Fingerprint(*controller->Object());
}

void Layouts::Arrange(SceneObject& object, Axis axis) {
  // Its own size first, then its children's places.
  for (const bool fitters : {true, false}) {
    ForEachLive<LayoutController>(object, [&](LayoutController& controller) {
      if ((dynamic_cast<SizeFitter*>(&controller) != nullptr) == fitters)
        Guarded([&] { controller.Arrange(axis); });
    });
  }
  if (axis == Axis::Vertical) {
    ForEachLive<LayoutController>(
        object, [&](LayoutController& controller) { controller._arrangedFor = Fingerprint(object); });
  }
  // Children follow their parent, so they arrange themselves within the size it has just given
  // them on this axis.
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i)->ActiveSelf()) Arrange(*object.Child(i), axis);
  }
}

void Layouts::RebuildChanged() {
  // By index: a rebuild notice may switch controllers on and off.
  for (std::size_t i = 0; i < _controllers.size(); ++i) {
    if (!IsStale(*_controllers[i])) continue;
    Ref<SceneObject> top = _controllers[i]->Object();
    while (IsControlled(top->Parent())) top = top->Parent();
    RebuildNow(top);
  }
}

void SizeFitter::Fields(FieldVisitor& field) {
  field("horizontal", _fit[0]);
  field("vertical", _fit[1]);
}

void SizeFitter::SetFit(Axis axis, Fit fit) {
  _fit[IndexOf(axis)] = fit;
  MarkDirty();
}

// On an object with a layout group the wish comes from the children, so the object wraps itself
// round them. Only the given axis is changed. With no wish at all, Preferred keeps the present
// size, but Min gives 0.
void SizeFitter::Arrange(Axis axis) {
  if (GetFit(axis) == Fit::Unconstrained) return;
  const SizeWish wish = Layouts::WishOf(Object(), axis);
  Vec2 size = Object()->Size();
  size[IndexOf(axis)] = GetFit(axis) == Fit::Min ? wish.min : wish.preferred;
  Object()->SetSize(size);
}

}  // namespace Pelagon
