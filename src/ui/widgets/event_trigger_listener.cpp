#include "ui/widgets/event_trigger_listener.h"

#include "engine/widgets/graphic.h"

namespace Pelagon {

void TouchHandle::SetHandle(OnTouchEventHandle handler, TouchArgs args) {
  eventHandle = std::move(handler);
  handleParams = std::move(args);
}

void TouchHandle::CallEventHandle(Ref<SceneObject> sender, UiEvent& eventData) const {
  // A copy of the arguments: the handler may set another.
  if (eventHandle) eventHandle(sender, eventData, TouchArgs(handleParams));
}

Ref<EventTriggerListener> EventTriggerListener::Get(Ref<SceneObject> object) {
  return object->GetOrAddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnCreate() { Graphic::CatchTouchesOn(Object()); }

std::array<TouchHandle*, 14> EventTriggerListener::Slots() {
  return {&onClick,        &onDoubleClick, &onDown, &onUp,      &onEnter, &onExit,   &onSelect,
          &onUpdateSelect, &onDeSelect,    &onDrag, &onDragEnd, &onDrop,  &onScroll, &onMove};
}

void EventTriggerListener::SetEventHandle(EnumTouchEventType type, OnTouchEventHandle handler,
                                          TouchArgs args) {
  const auto slots = Slots();
  const auto index = static_cast<std::size_t>(type);
  if (index < slots.size()) slots[index]->SetHandle(std::move(handler), std::move(args));
}

void EventTriggerListener::RemoveAllHandle() {
  for (TouchHandle* slot : Slots()) slot->DestoryHandle();
}

}  // namespace Pelagon
