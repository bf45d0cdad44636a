/*
 * Treats top-level objects of the current scene as loaded worlds when their names are in the
 * content's list. Apart from the chosen active one, nothing records what is loaded: it is read
 * from the root's children at each call. Load therefore has to name its copy, and Unload finds it
 * by that name.
 */
#include "engine/dormant/named_scenes.h"

#include "engine/core/service.h"
#include "engine/io/content.h"
#include "engine/io/json.h"

namespace Pelagon::NamedScenes {
namespace {

struct SceneList {
  SceneList() {
    // Without the asset the list stays empty, and every name is then unknown.
    const Asset<TextAsset> list = Assets::Load<TextAsset>("GameData/Scenes");
    if (list) names = Decoded<std::vector<std::string>>(ParseJson(list->Text()));
  }

  std::vector<std::string> names;
  Ref<SceneObject> active;
};

int IndexOf(const std::string& name) {
  const std::vector<std::string>& names = Service<SceneList>().names;
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// The tops of the loaded scenes, oldest first.
std::vector<Ref<SceneObject>> Loaded() {
  std::vector<Ref<SceneObject>> tops = Scene::Current().Root().Children();
  std::erase_if(tops, [](Ref<SceneObject> top) { return top->IsDoomed() || IndexOf(top->Name()) < 0; });
  return tops;
}

// When a scene was added twice, the oldest copy is the one found.
Ref<SceneObject> TopOf(const std::string& name) {
  for (const Ref<SceneObject>& top : Loaded()) {
    if (top->Name() == name) return top;
  }
  throw std::invalid_argument("the scene is not loaded: " + name);
}

void RescueKept(Ref<SceneObject> object) {
  for (const Ref<SceneObject>& child : object->Children()) {
    if (child->KeptAcrossScenes()) {
      // A kept child takes its whole subtree along, so the search goes deeper only below those
      // that aren't kept.
      child->SetParentKeepingWorld(nullptr);
    } else {
      RescueKept(child);
    }
  }
}

void End(Ref<SceneObject> top) {
  // Comes first, since destroying the top would take the kept objects below it too.
  RescueKept(top);
  top->SetActive(false);  // or the next scene's searches would find it until the frame ends
  Destroy(top);
}

}  // namespace

std::string NameAt(int index) {
  const std::vector<std::string>& names = Service<SceneList>().names;
  if (index < 0 || index >= std::ssize(names)) throw ContentError("no scene " + std::to_string(index));
  return names[index];
}

Asset<Template> Source(const std::string& name) {
  Asset<Template> source = IndexOf(name) < 0 ? nullptr : Assets::Load<Template>("Scenes/" + name);
  if (!source) throw ContentError(name + ": no such scene");
  return source;
}

void Load(const std::string& name, Mode mode) {
  // Looked up before anything ends, so a wrong name throws and leaves the present world as it was.
  const Asset<Template> source = Source(name);
  if (mode == Mode::Replace) {
    for (const Ref<SceneObject>& top : Scene::Current().Root().Children()) {
      if (!top->KeptAcrossScenes()) End(top);
    }
  }
  Instantiate(*source)->SetName(name);
}

void Unload(const std::string& name) { End(TopOf(name)); }

void SetActive(const std::string& name) { Service<SceneList>().active = TopOf(name); }

Entry Active() {
  const std::vector<Ref<SceneObject>> loaded = Loaded();
  if (loaded.empty()) return {};
  // The one that was set may have been unloaded since; it is then not among the loaded, and the
  // oldest stands in.
  const auto chosen = std::ranges::find(loaded, Service<SceneList>().active);
  const std::string& name = (chosen == loaded.end() ? loaded.front() : *chosen)->Name();
  return {name, IndexOf(name)};
}

}  // namespace Pelagon::NamedScenes
