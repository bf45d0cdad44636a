#pragma once

#include "ui/dormant/relay/widget_event_listener.h"

// One handler of each kind on any object, control or not: a new one replaces the last. An empty object is
// ignored.
namespace Pelagon::TouchHelper {

void AddClickListener(Ref<SceneObject> object, UIEventHandler::Handler handler);
void AddDragListener(Ref<SceneObject> object, UIDragEventHandlerDetail::Handler handler);
void AddEndDragListener(Ref<SceneObject> object, UIDragEventHandlerDetail::Handler handler);
void RemoveClickListener(Ref<SceneObject> object);
void RemoveDragListener(Ref<SceneObject> object);
void RemoveEndDragListener(Ref<SceneObject> object);

}  // namespace Pelagon::TouchHelper
