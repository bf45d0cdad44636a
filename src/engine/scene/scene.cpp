/*
 * Runs the life of scene objects and their components, from creation through the frame's hooks to
 * their end. Everything hangs below one root. Components wait in a list until RunStarts starts
 * them and enters them in every pass; RunPass then calls one hook on those that are live. Destroy
 * only queues its target, and DestroyDoomed deletes it later, so a hook can call Destroy in the
 * middle of a walk.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace Pelagon {

Scene::Scene() : _root(ObjectState()) {
  // Both are set by hand: activity otherwise comes from a parent, and the root has none.
  _root._isSceneRoot = true;
  _root._activeInHierarchy = true;
}

Scene& Scene::Current() { return Service<Scene>(); }

Ref<SceneObject> Scene::Create(std::string_view name, Ref<SceneObject> parent) {
  auto owned = std::make_unique<SceneObject>(ObjectState());
  const Ref<SceneObject> object = owned.get();
  object->SetName(name);
  (parent ? *parent : Current()._root).Adopt(std::move(owned));
  // Has to follow Adopt, as an object without a parent counts as inactive.
  object->RefreshActivity();
  return object;
}

Ref<SceneObject> Scene::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  for (const Ref<SceneObject>& object : Current()._root.Tree(Inactive::Skip)) {
    if (object->_isSceneRoot || object->Name() != path.substr(0, slash)) continue;
    // The rest of the path may lead to an inactive child, hence the check below. A failed match
    // goes on to the next object of that name.
    const Ref<SceneObject> found =
        slash == std::string_view::npos ? object : object->Find(path.substr(slash + 1));
    if (found && found->ActiveInHierarchy()) return found;
  }
  return nullptr;
}

void Scene::Enlist(Component& component) { _unstarted.emplace_back(&component); }

void Scene::RunStarts() {
  // By index: what a start hook creates starts in this same walk.
  for (std::size_t i = 0; i < _unstarted.size(); ++i) {  // NOLINT(modernize-loop-convert)
    // A plain pointer, because Enlist may grow the list during Start and move its elements.
    // Components that aren't live stay listed for a later call.
    Component* component = _unstarted[i].Get();
    if (!component || !component->_live) continue;
    component->_started = true;
    for (auto& pass : _passes) pass.emplace_back(component);
    Guarded([component] { component->Start(); });
  }
  std::erase_if(_unstarted,
                [](const Ref<Component>& component) { return !component || component->_started; });
}

void Scene::RunPass(Component::Pass pass, void (Component::*hook)()) {
  auto& components = _passes.at(pass);
  std::erase_if(components,
                [pass](const Ref<Component>& component) { return !component || component->_skips[pass]; });
  for (const Ref<Component>& component : components) {
    if (component->_live) Guarded([&] { (*component.*hook)(); });
  }
}

void Scene::Doom(SceneObject& object) {
  if (!std::exchange(object._doomed, true)) _doomedObjects.emplace_back(&object);
}

void Scene::DestroyNow(SceneObject& object) {
  for (const Ref<Component>& component : object.ComponentsInTree()) {
    // A hook may have moved part of the tree to safety, as when it gives a child back to a pool.
    if (component->Object()->IsWithin(&object)) component->End();
  }
  // The returned owner is dropped at once, which deletes the object and its subtree.
  object.Detach();
}

void Scene::DestroyNow(Component& component) {
  component.End();
  auto& components = component.Object()->_components;
  const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  // Taken out first, so that the component is deleted only after the list is whole again.
  const std::unique_ptr<Component> last = std::move(*place);
  components.erase(place);
}

void Scene::DestroyDoomed() {
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    // The list is swapped for an empty one, so hooks can queue more during the walk, and the outer
    // loop picks that up. What was queued twice, or went with its parent, is an empty reference by
    // its turn.
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
      if (object) DestroyNow(*object);
    }
  }
}

void Scene::DestroyEverything() {
  DestroyDoomed();
  // All hooks run before anything goes, so none of them meets a half-dismantled scene.
  for (const Ref<Component>& component : _root.ComponentsInTree()) component->End();
  while (_root.ChildCount() > 0) {
    Doom(*_root._children.back());
    DestroyDoomed();
  }
}

void Scene::NotifyBackground(bool inBackground) {
  for (const Ref<Component>& component : _root.ComponentsInTree(Inactive::Skip)) {
    Guarded([&] { component->OnBackground(inBackground); });
  }
}

void Scene::NotifyQuit() {
  for (const Ref<Component>& component : _root.ComponentsInTree(Inactive::Skip)) {
    Guarded([&] { component->OnQuit(); });
  }
}

void Destroy(Ref<SceneObject> object) {
  if (object) Scene::Current().Doom(*object);
}

void Destroy(Ref<Component> component) {
  if (component) Scene::Current()._doomedComponents.push_back(component);
}

}  // namespace Pelagon
