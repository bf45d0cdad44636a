/*
 * Drives a component's hooks from a few flags. Refresh compares them with the object's state and
 * runs what is due, and End runs the closing hooks once, after which Refresh does nothing.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace Pelagon {
namespace {

auto& Factories() {
  static std::map<std::string, Component::Factory, std::less<>> factories;
  return factories;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_object->ActiveInHierarchy()) return {};
  _hasRoutines = true;
  return Routines::Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(_hasRoutines, false)) Routines::StopAll(this);
}

// Runs whichever hooks are due after a change of the object's or the component's state.
void Component::Refresh() {
  if (!_object || _ended) return;
  // Doesn't ask for _enabled: a disabled component on an active object is created too.
  if (_object->ActiveInHierarchy() && !_created) {
    _created = true;
    Scene::Current().Enlist(*this);
    Guarded([this] { OnCreate(); });
  }
  if (!_object->ActiveInHierarchy()) StopAllRoutines();
  const bool live = _enabled && _object->ActiveInHierarchy();
  if (live == _live) return;
  // Set before the hook runs, so that a hook that calls SetEnabled compares with the new state.
  _live = live;
  Guarded([this] { _live ? OnEnable() : OnDisable(); });
}

void Component::End() {
  if (std::exchange(_ended, true)) return;
  if (std::exchange(_live, false)) Guarded([this] { OnDisable(); });
  if (_created) Guarded([this] { OnDestroy(); });
  // Comes last, so that routines started by the closing hooks stop too.
  StopAllRoutines();
}

void ComponentTypes::Add(std::string_view name, Component::Factory factory) {
  Factories()[std::string(name)] = factory;
}

Component::Factory ComponentTypes::Find(std::string_view name) {
  const auto found = Factories().find(name);
  return found == Factories().end() ? nullptr : found->second;
}

}  // namespace Pelagon
