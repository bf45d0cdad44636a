/*
 * Answers what is visible in the current scene, by walking its object tree. Find and Tree both
 * rest on IsOnScreen, which judges an object by its state, its ancestors' fading and the place of
 * its centre. Nothing is cached, so an answer holds only until the scene changes.
 */
#include "playtest/sight.h"

#include <fmt/core.h>

#include "engine/host/host.h"
#include "engine/render/text_label.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"

namespace Pelagon {
namespace {

bool IsFadedOut(Ref<SceneObject> object) {
  // One ancestor with zero alpha hides all below it. A partly faded one does not.
  for (; object; object = object->Parent()) {
    const auto group = object->GetComponent<CanvasGroup>();
    if (group && group->Alpha() <= 0) return true;
  }
  return false;
}

Ref<SceneObject> FindBelow(SceneObject& scope, std::string_view path) {
  const std::size_t slash = path.find('/');
  for (const Ref<SceneObject>& object : scope.Tree(Inactive::Skip)) {
    // The scope itself is skipped, or "A/A" would be met by a single A.
    if (object == &scope || object->Name() != path.substr(0, slash)) continue;
    const bool last = slash == std::string_view::npos;
    if (last && Sight::IsOnScreen(object)) return object;
    // When the rest of the path isn't found below this match, the search goes on to the next one
    // of the same name. For "Window/Close" the first Window may lack a Close and the second have
    // it. Only the last name has to be on screen.
    if (const auto found = last ? nullptr : FindBelow(*object, path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::optional<std::string> OwnText(const SceneObject& object) {
  if (const auto text = object.GetComponent<Text>()) return text->GetText();
  if (const auto label = object.GetComponent<TextLabel>(); label && label->Alpha() > 0) return label->Text();
  return std::nullopt;
}

// Nothing for a branch that shows nothing.
std::string Describe(Ref<SceneObject> object, int depth) {
  if (!object->ActiveInHierarchy()) return "";
  std::string below;
  // The children come first, because an object that shows nothing itself is still listed, without
  // text, when something below it shows.
  for (const Ref<SceneObject>& child : object->Children()) below += Describe(child, depth + 1);
  const bool shows = object->GetComponent<Drawable>() && Sight::IsOnScreen(object);
  if (!shows && below.empty()) return "";
  const std::optional<std::string> text = shows ? OwnText(*object) : std::nullopt;
  // The empty string is padded to twice the depth, so depth 2 is indented by 4 spaces.
  return fmt::format("{:{}}{}{}\n{}", "", depth * 2, object->Name(), text ? " \"" + *text + "\"" : "", below);
}

}  // namespace

Vec2 Sight::ScreenCenterOf(Ref<SceneObject> object) {
  // Under a canvas the centre is that of the rectangle, which need not be the object's position.
  // Other objects are placed by the main camera.
  if (Canvas::RootOf(object)) return LocalToScreen(object, object->LocalRect().Center());
  return Camera::Main()->WorldToScreen(object->Position());
}

bool Sight::IsOnScreen(Ref<SceneObject> object) {
  if (!object || !object->ActiveInHierarchy() || object->WorldScale().x == 0 || IsFadedOut(object))
    return false;
  // Only the centre counts: an object half out of view passes while its centre is inside.
  return Rect::Between(Vec2(0), CurrentHost().ScreenSize()).Contains(ScreenCenterOf(object));
}

Ref<SceneObject> Sight::Find(std::string_view path) { return FindBelow(Scene::Current().Root(), path); }

std::optional<std::string> Sight::TextOf(Ref<SceneObject> object) {
  for (const Ref<SceneObject>& part : object->Tree(Inactive::Skip)) {
    if (auto text = OwnText(*part)) return text;
  }
  return std::nullopt;
}

std::string Sight::Tree() {
  std::string lines;
  for (const Ref<SceneObject>& object : Scene::Current().Root().Children()) lines += Describe(object, 0);
  return lines;
}

}  // namespace Pelagon
