/*
 * Tracks which component serves as the single instance of its type. Constructors announce
 * components, and Resolve later settles on one or creates it; destroying the chosen one blocks
 * Resolve for good, unless the engine is ending.
 */
#include "framework/mono_singleton.h"

#include "engine/engine.h"

namespace Pelagon {

Ref<Component> SingletonSlot::Resolve(const std::string& name, Component::Factory factory) {
  if (_applicationIsQuit) return nullptr;
  if ((_settled && _Instance) || Engine::Current().IsEnding()) return _Instance;

  std::erase_if(_known, [](const Ref<Component>& component) { return !component || !component->Object(); });
  if (_known.size() > 1) {
    // With several candidates none is kept: all their objects are destroyed and a fresh one is
    // made below.
    for (const Ref<Component>& surplus : std::exchange(_known, {})) Destroy(surplus->Object());
  }
  _Instance = nullptr;
  _Instance = _known.empty() ? Scene::Create(name)->AddComponent(factory) : _known.front();
  _Instance->Object()->SetName(name);
  _Instance->Object()->KeepAcrossScenes();
  // Set last, because constructing a component announces it and clears this flag.
  _settled = true;
  return _Instance;
}

void SingletonSlot::Announce(Ref<Component> component) {
  _known.push_back(component);
  _settled = false;
}

void SingletonSlot::OnCreated(Ref<Component> component) {
  if (!_Instance) _Instance = component;
  component->Object()->KeepAcrossScenes();
}

void SingletonSlot::OnDestroyed(Ref<Component> component) {
  if (component != _Instance || Engine::Current().IsEnding()) return;
  _applicationIsQuit = true;
  _Instance = nullptr;
}

Ref<SceneObject> SharedSingletonObject() {
  constexpr std::string_view kName = "DDOLGameObject";
  if (const Ref<SceneObject> found = Scene::Find(kName)) return found;
  const Ref<SceneObject> object = Scene::Create(kName);
  object->KeepAcrossScenes();
  return object;
}

}  // namespace Pelagon
