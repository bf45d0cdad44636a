#pragma once

#include "engine/scene/scene_object.h"

namespace Pelagon {

// Owns every object and runs the components' hooks. Also the owner for callbacks that should last as
// long as the engine does.
class Scene : public Tracked {
 public:
  Scene();

  static Scene& Current();

  static Ref<SceneObject> Create(std::string_view name, Ref<SceneObject> parent = nullptr);
  // An active object by name, anywhere; "a/b" goes on to its child b.
  static Ref<SceneObject> Find(std::string_view path);
  // Searches the whole scene: not for every frame.
  template <class T>
  static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Include) {
    return Current().Root().GetComponentsInChildren<T>(inactive);
  }

  // The unseen parent of all top-level objects.
  SceneObject& Root() { return _root; }
  int ObjectCount() { return static_cast<int>(_root.Tree().size()) - 1; }

  // For the frame loop.
  void RunStarts();
  void RunFixedUpdates() { RunPass(Component::kFixedUpdate, &Component::FixedUpdate); }
  void RunUpdates() { RunPass(Component::kUpdate, &Component::Update); }
  void RunAnimation() { RunPass(Component::kAnimate, &Component::Animate); }
  void RunLateUpdates() { RunPass(Component::kLateUpdate, &Component::LateUpdate); }
  void DestroyDoomed();
  void DestroyEverything();
  void NotifyBackground(bool inBackground);
  void NotifyQuit();

 private:
  friend class Component;
  friend void Destroy(Ref<SceneObject> object);
  friend void Destroy(Ref<Component> component);

  void Enlist(Component& component);
  void RunPass(Component::Pass pass, void (Component::*hook)());
  void Doom(SceneObject& object);
  static void DestroyNow(SceneObject& object);
  static void DestroyNow(Component& component);

  SceneObject _root;
  std::vector<Ref<Component>> _unstarted;
  std::array<std::vector<Ref<Component>>, Component::kPassCount> _passes;
  std::vector<Ref<SceneObject>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
};

// Takes effect at the end of the frame. Nothing happens for an empty reference.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Component> component);

}  // namespace Pelagon
