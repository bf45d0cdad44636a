/*
 * Keeps the tree of scene objects: who owns whom, who is active, and how objects are found and
 * copied. A parent owns its children, and moving an object hands that ownership from Detach to
 * Adopt. Neither of these updates activity, so callers finish with RefreshActivity, which first
 * sets the flags of the whole subtree and only then refreshes the components. Searches and walks
 * return references collected beforehand, so a caller may change the tree while going through
 * them.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/scene.h"

namespace Pelagon {
namespace {

constexpr std::size_t kMaxLayers = 32;

std::vector<std::string>& LayerNames() {
  static std::vector<std::string> names{"Default"};
  return names;
}

// Splits "a/b/c" into "a" and "b/c". Both "a" and "a/" leave the rest empty, which the searches
// below take as the end of the path.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

int LayerIndex(std::string_view name) {
  auto& names = LayerNames();
  const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
  // An unknown name gets the index just past the end, so 32 comes up only when layers 0 to 31 are
  // taken and none matches. Known names still work with a full table.
  if (index == kMaxLayers) throw std::length_error("too many layers");
  if (index == names.size()) names.emplace_back(name);
  return static_cast<int>(index);
}

// Throws std::out_of_range for a number that LayerIndex hasn't given out, negative ones included.
// The reference holds until LayerIndex adds another name.
const std::string& LayerName(int layer) { return LayerNames().at(layer); }

SceneObject::SceneObject(ObjectState state) : _state(std::move(state)) { ApplyLayout(); }

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  _state.active = active;
  RefreshActivity();
}

void SceneObject::RefreshActivity() {
  // One list shared as a stack by nested calls, so that switching a pooled object allocates nothing.
  static std::vector<Ref<Component>> changed;
  // A nested call works above this mark and cuts the list back to its own mark, so the entries of
  // the outer call stay in place. The loop goes by index because such a call may move the storage.
  const std::size_t first = changed.size();
  SpreadActivity(changed);
  for (std::size_t i = first; i < changed.size(); ++i) {
    if (Component* component = changed[i].Get()) component->Refresh();
  }
  changed.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& changed) {
  const bool active = _state.active && _parent && _parent->_activeInHierarchy;
  // An unchanged flag means that nothing below changes either. A child that is switched off itself
  // stops the spread here when its parent is switched on.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  // Children go first, so components deeper in the tree are refreshed before those of their
  // ancestors.
  for (const auto& child : _children) child->SpreadActivity(changed);
  for (const auto& component : _components) changed.emplace_back(component.get());
}

bool SceneObject::IsDoomed() const { return _doomed || (_parent && _parent->IsDoomed()); }

// The scene's root stays hidden: a top-level object has it as _parent but reports none.
Ref<SceneObject> SceneObject::Parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }

// The parent is set before the last two steps, since both the world matrix and the layout depend
// on it.
void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->_parent = this;
  SceneObject& adopted = *_children.emplace_back(std::move(child));
  adopted.MarkMoved();
  adopted.ApplyLayout();
}

// Needs a parent. The caller receives the only owner, so ignoring the result deletes the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  return self;
}

void SceneObject::MoveUnder(Ref<SceneObject> parent) {
  SceneObject& target = parent ? *parent : Scene::Current().Root();
  if (&target == _parent) return;
  // Checked before Detach; otherwise the object would end up owning itself, cut off from the
  // scene.
  if (target.IsWithin(this)) throw std::logic_error("can't put " + PathName() + " inside itself");
  target.Adopt(Detach());
}

void SceneObject::SetParent(Ref<SceneObject> parent) {
  MoveUnder(parent);
  RefreshActivity();
}

void SceneObject::SetParentKeepingWorld(Ref<SceneObject> parent) {
  if (parent == Parent()) return;
  // World values are read under the old parent and written back under the new one. A world scale
  // of 2 below a parent scaled by 4 becomes a local 0.5; where the parent's scale is 0, the local
  // scale stays, as no value could restore it.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  Vec3 scale = WorldScale();
  MoveUnder(parent);
  const Vec3 parentScale = _parent->WorldScale();
  for (int axis = 0; axis < 3; ++axis) {
    scale[axis] = parentScale[axis] == 0 ? _state.scale[axis] : scale[axis] / parentScale[axis];
  }
  SetPosition(position);
  SetRotation(rotation);
  SetLocalScale(scale);
  RefreshActivity();
}

Ref<SceneObject> SceneObject::Child(int index) const {
  return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(child.get());
  return children;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  SceneObject& parent = *_parent;
  // Detach clears _parent, so it is put back by hand. Adopt isn't needed, because neither
  // placement nor activity changes. The index counts without the object itself: among three
  // children, 3 is clamped to 2, the last place.
  std::unique_ptr<SceneObject> self = Detach();
  _parent = &parent;
  parent._children.insert(parent._children.begin() + std::clamp(index, 0, parent.ChildCount()),
                          std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }

bool SceneObject::IsWithin(Ref<SceneObject> ancestor) const {
  return ancestor == this || (_parent && _parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const auto [name, rest] = SplitFirst(path);
  // Siblings may share a name: if the first "a" has no "b", the next "a" is tried.
  for (const auto& child : _children) {
    if (child->Name() != name) continue;
    if (const Ref<SceneObject> found = rest.empty() ? child.get() : child->Find(rest)) return found;
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view path) const {
  const auto [name, rest] = SplitFirst(path);
  // Goes level by level, so nearer matches come first. Matching objects are queued as well, which
  // lets the search go on below them when the rest of the path isn't found there.
  std::vector<const SceneObject*> queue{this};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->_children) {
      queue.push_back(child.get());
      if (child->Name() != name) continue;
      if (const Ref<SceneObject> found = rest.empty() ? child.get() : child->FindDescendant(rest))
        return found;
    }
  }
  return nullptr;
}

std::string SceneObject::PathName() const { return Parent() ? _parent->PathName() + "/" + Name() : Name(); }

// Doesn't call Refresh, so a caller can still set the component up. The factory is kept for
// CopyWithoutFields to make another of the same type.
Component& SceneObject::Attach(Component::Factory factory) {
  Component& component = *_components.emplace_back(factory());
  component._object = this;
  component._factory = factory;
  return component;
}

Ref<Component> SceneObject::AddComponent(Component::Factory factory) {
  Component& component = Attach(factory);
  component.Refresh();
  return &component;
}

// Copies state, component types and enabled flags, in the same order as in the original. The copy
// has no parent and stays inactive until it is adopted and refreshed.
std::unique_ptr<SceneObject> SceneObject::CopyWithoutFields() const {
  auto copy = std::make_unique<SceneObject>(_state);
  for (const auto& component : _components) copy->Attach(component->_factory)._enabled = component->_enabled;
  for (const auto& child : _children) copy->Adopt(child->CopyWithoutFields());
  return copy;
}

std::vector<Ref<SceneObject>> SceneObject::Tree(Inactive inactive) {
  std::vector<Ref<SceneObject>> tree;
  std::vector<SceneObject*> pending{this};
  while (!pending.empty()) {
    SceneObject* object = pending.back();
    pending.pop_back();
    if (inactive == Inactive::Skip && !object->_activeInHierarchy) continue;
    tree.emplace_back(object);
    // Pushed in reverse, so that the first child is popped first: a root with children A and B,
    // where A has a child C, gives root, A, C, B.
    for (int i = object->ChildCount() - 1; i >= 0; --i) pending.push_back(object->_children[i].get());
  }
  return tree;
}

std::vector<Ref<Component>> SceneObject::ComponentsInTree(Inactive inactive) const {
  std::vector<Ref<Component>> components;
  for (const Ref<SceneObject>& object : const_cast<SceneObject*>(this)->Tree(inactive)) {
    for (const auto& component : object->_components) components.emplace_back(component.get());
  }
  return components;
}

}  // namespace Pelagon
