#pragma once

#include "engine/core/log.h"
#include "engine/widgets/ui_event.h"

// How the event system and its input module reach handlers.
namespace Pelagon::Handlers {

template <class Handler>
Handler* LiveAt(const SceneObject& object, int index) {
  Component& component = *object.ComponentAt(index);
  return component.IsLive() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The object itself or its nearest ancestor that has such a handler.
template <class Handler>
Ref<SceneObject> Nearest(Ref<SceneObject> object) {
  for (; object; object = object->Parent()) {
    for (int i = 0; i < object->ComponentCount(); ++i) {
      if (LiveAt<Handler>(*object, i)) return object;
    }
  }
  return nullptr;
}

// Guarded, so that a handler that throws leaves no gesture half done.
template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*notice)(UiEvent&), UiEvent& event) {
  for (int i = 0; object && i < object->ComponentCount(); ++i) {
    if (Handler* handler = LiveAt<Handler>(*object, i)) Guarded([&] { (handler->*notice)(event); });
  }
}

}  // namespace Pelagon::Handlers
