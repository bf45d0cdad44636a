#pragma once

#include "engine/scene/scene_object.h"

// Components by the path of their object. A miss is logged and gives an empty reference.
namespace Pelagon::MethodExtension {

Ref<SceneObject> FindOrLog(Ref<SceneObject> object, std::string_view path, std::string_view complaint);
void LogMissingComponent(const std::type_info& type, std::string_view path);

template <class T>
Ref<T> GetComponentByPath(Ref<SceneObject> object, std::string_view path) {
  const Ref<SceneObject> found = FindOrLog(object, path, "GetComponentByPath not Find GameObject at Path: ");
  if (!found) return nullptr;
  const Ref<T> component = found->GetComponent<T>();
  if (!component) LogMissingComponent(typeid(T), path);
  return component;
}

// An empty path means the object itself.
template <class T>
Ref<T> GetOrAddComponent(Ref<SceneObject> object, std::string_view path = "") {
  const Ref<SceneObject> found = FindOrLog(object, path, "GetOrAddComponent not Find GameObject at Path:");
  return found ? found->GetOrAddComponent<T>() : nullptr;
}

template <class T>
Ref<T> GetComponentByPath(const Component& component, std::string_view path) {
  return GetComponentByPath<T>(component.Object(), path);
}

template <class T>
Ref<T> GetOrAddComponent(const Component& component, std::string_view path = "") {
  return GetOrAddComponent<T>(component.Object(), path);
}

}  // namespace Pelagon::MethodExtension
