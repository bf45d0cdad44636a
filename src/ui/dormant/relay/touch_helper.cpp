/*
 * Puts single handlers on scene objects through the listener components that relay widget notices.
 * The adding functions share Listen, which prepares the object and swaps the handler; the removing
 * ones clear one signal and leave the component in place.
 */
#include "ui/dormant/relay/touch_helper.h"

namespace Pelagon::TouchHelper {
namespace {

// Handlers is deduced from the signal member alone, while the caller names the Listener, which
// decides whether the object takes drags too.
template <class Listener, class Handlers>
void Listen(Ref<SceneObject> object, Handlers WidgetSignals::*signal, typename Handlers::Handler handler) {
  if (!object) return;
  Graphic::CatchTouchesOn(object);
  Listener& listener = *object->GetOrAddComponent<Listener>();
  // With the check on, a listener without a control stays silent, so a plain object would never
  // report anything.
  listener.isNeedCheckHideEvent = false;
  (listener.*signal).Clear();
  (listener.*signal).Add(std::move(handler));
}

}  // namespace

void AddClickListener(Ref<SceneObject> object, UIEventHandler::Handler handler) {
  Listen<WidgetEventListener>(object, &WidgetSignals::onClick, std::move(handler));
}

void AddDragListener(Ref<SceneObject> object, UIDragEventHandlerDetail::Handler handler) {
  Listen<WidgetDragEventListenner>(object, &WidgetSignals::onDrag, std::move(handler));
}

void AddEndDragListener(Ref<SceneObject> object, UIDragEventHandlerDetail::Handler handler) {
  Listen<WidgetDragEventListenner>(object, &WidgetSignals::onEndDrag, std::move(handler));
}

void RemoveClickListener(Ref<SceneObject> object) {
  const Ref<WidgetEventListener> listener = object ? object->GetComponent<WidgetEventListener>() : nullptr;
  if (listener) listener->onClick.Clear();
}

// Clears onDrag alone; a handler for the end of the drag stays.
void RemoveDragListener(Ref<SceneObject> object) {
  if (object) object->GetOrAddComponent<WidgetDragEventListenner>()->onDrag.Clear();
}

void RemoveEndDragListener(Ref<SceneObject> object) {
  if (object) object->GetOrAddComponent<WidgetDragEventListenner>()->onEndDrag.Clear();
}

}  // namespace Pelagon::TouchHelper
