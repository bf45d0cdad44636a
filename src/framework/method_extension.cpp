/*
 * Holds the untemplated half of the component lookups: finding the object and reporting misses.
 */
#include "framework/method_extension.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "framework/type_name.h"

namespace Pelagon::MethodExtension {

Ref<SceneObject> FindOrLog(Ref<SceneObject> object, std::string_view path, std::string_view complaint) {
  // A null object takes the first branch too, so Find isn't called on it and the check below logs
  // it.
  const Ref<SceneObject> found = !object || path.empty() ? object : object->Find(path);
  if (!found) Log::Error(fmt::format("{}{}", complaint, path));
  return found;
}

void LogMissingComponent(const std::type_info& type, std::string_view path) {
  Log::Error(fmt::format("GetComponentByPath not Find {} at Path: {}", FullTypeName(type), path));
}

}  // namespace Pelagon::MethodExtension
