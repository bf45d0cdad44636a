#pragma once

#include <any>
#include <array>
#include <vector>

#include "engine/widgets/ui_event.h"

namespace Pelagon {

// clang-format off
enum class EnumTouchEventType {
  OnClick, OnDoubleClick, OnDown, OnUp, OnEnter, OnExit, OnSelect,
  OnUpdateSelect, OnDeSelect, OnDrag, OnDragEnd, OnDrop, OnScroll, OnMove,
};
// clang-format on

using TouchArgs = std::vector<std::any>;
using OnTouchEventHandle = Callback<void(Ref<SceneObject> sender, UiEvent& eventData, const TouchArgs& args)>;

// One handler, with the arguments that it is handed back on every call.
class TouchHandle {
 public:
  TouchHandle() = default;
  explicit TouchHandle(OnTouchEventHandle handler, TouchArgs args = {}) {
    SetHandle(std::move(handler), std::move(args));
  }

  void SetHandle(OnTouchEventHandle handler, TouchArgs args = {});
  void CallEventHandle(Ref<SceneObject> sender, UiEvent& eventData) const;
  void DestoryHandle() { eventHandle = nullptr; }

 private:
  OnTouchEventHandle eventHandle;
  TouchArgs handleParams;
};

// Makes an element catch touches and turns its input into callbacks:
//   EventTriggerListener::Get(bin)->onClick.SetHandle({this, [this](auto&&...) { OnBinClick(); }});
class EventTriggerListener : public Component,
                             public ClickHandler,
                             public PressHandler,
                             public HoverHandler,
                             public SelectionHandler,
                             public DragHandler,
                             public DropHandler,
                             public ScrollHandler {
 public:
  static Ref<EventTriggerListener> Get(Ref<SceneObject> object);

  void SetEventHandle(EnumTouchEventType type, OnTouchEventHandle handler, TouchArgs args = {});
  void RemoveHandle(TouchHandle& handle) { handle.DestoryHandle(); }
  void RemoveAllHandle();
  void OnDestory() { RemoveAllHandle(); }

  void OnPointerClick(UiEvent& event) override { onClick.CallEventHandle(Object(), event); }
  void OnPointerDown(UiEvent& event) override { onDown.CallEventHandle(Object(), event); }
  void OnPointerUp(UiEvent& event) override { onUp.CallEventHandle(Object(), event); }
  void OnPointerEnter(UiEvent& event) override { onEnter.CallEventHandle(Object(), event); }
  void OnPointerExit(UiEvent& event) override { onExit.CallEventHandle(Object(), event); }
  void OnSelect(UiEvent& event) override { onSelect.CallEventHandle(Object(), event); }
  void OnUpdateSelected(UiEvent& event) override { onUpdateSelect.CallEventHandle(Object(), event); }
  void OnDeselect(UiEvent& event) override { onDeSelect.CallEventHandle(Object(), event); }
  void OnDrag(UiEvent& event) override { onDrag.CallEventHandle(Object(), event); }
  void OnEndDrag(UiEvent& event) override { onDragEnd.CallEventHandle(Object(), event); }
  void OnDrop(UiEvent& event) override { onDrop.CallEventHandle(Object(), event); }
  void OnScroll(UiEvent& event) override { onScroll.CallEventHandle(Object(), event); }
  void OnMove(UiEvent& event) override { onMove.CallEventHandle(Object(), event); }

  // No input feeds onDoubleClick.
  TouchHandle onClick, onDoubleClick, onDown, onUp, onEnter, onExit, onSelect;
  TouchHandle onUpdateSelect, onDeSelect, onDrag, onDragEnd, onDrop, onScroll, onMove;

 protected:
  void OnCreate() override;

 private:
  std::array<TouchHandle*, 14> Slots();  // in the order of EnumTouchEventType
};

}  // namespace Pelagon
