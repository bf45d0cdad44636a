#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

// What a player would see of the scene.
namespace Pelagon::Sight {

Vec2 ScreenCenterOf(Ref<SceneObject> object);
// Active, not faded or shrunk to nothing, and with its centre in view.
bool IsOnScreen(Ref<SceneObject> object);

// A path is names joined by '/', each a descendant of the one before. Empty when no match is on screen.
Ref<SceneObject> Find(std::string_view path);
// The object's own text, or the first one below it.
std::optional<std::string> TextOf(Ref<SceneObject> object);
// The objects on screen with their texts, one a line.
std::string Tree();

}  // namespace Pelagon::Sight
