#pragma once

#include "engine/core/fields.h"
#include "engine/core/signal.h"
#include "engine/scene/routine.h"

namespace Pelagon {

class Drawable;
class SceneObject;
struct DrawState;

// A piece of behaviour on a scene object. Its hooks run only while the object is active, and what
// they throw is logged. Constructors only set values: the object is not known before OnCreate.
class Component : public Tracked {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  // The fields that templates set and copies take. Overrides call their base's.
  virtual void Fields(FieldVisitor&) {}

  Ref<SceneObject> Object() const { return _object; }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object, and past OnCreate: between OnEnable and OnDisable.
  bool IsLive() const { return _live; }

  // It ends when the component does, or when the object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Changes how the object and all below it are drawn: canvases, groups and masks do.
  virtual void AlterDrawState(DrawState&) const {}
  virtual Drawable* AsDrawable() { return nullptr; }

 protected:
  // Once, when the object is first active, with all fields set. In a tree, children go first.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only after OnCreate. In a tree, parents go first, while all of it can still be used.
  virtual void OnDestroy() {}

  // The size or pivot of the object's rectangle changed.
  virtual void OnRectChanged() {}
  virtual void OnBackground(bool /*inBackground*/) {}
  virtual void OnQuit() {}

 private:
  friend class Scene;
  friend class SceneObject;

  enum Pass { kFixedUpdate, kUpdate, kAnimate, kLateUpdate, kPassCount };

  // The per-frame hooks, in frame order. The defaults take the component off that pass's list.
  virtual void FixedUpdate() { _skips[kFixedUpdate] = true; }
  virtual void Update() { _skips[kUpdate] = true; }
  virtual void Animate() { _skips[kAnimate] = true; }  // after the tweens: skeletons and particles
  virtual void LateUpdate() { _skips[kLateUpdate] = true; }

  void Refresh();
  void End();

  Ref<SceneObject> _object;
  Factory _factory = nullptr;
  std::array<bool, kPassCount> _skips{};
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _started = false;
  bool _ended = false;
  bool _hasRoutines = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

// The component types that templates can name.
namespace ComponentTypes {

void Add(std::string_view name, Component::Factory factory);
Component::Factory Find(std::string_view name);  // null when unknown

template <class T>
void Add(std::string_view name) {
  Add(name, &MakeComponent<T>);
}

}  // namespace ComponentTypes
}  // namespace Pelagon
