#pragma once

#include <string>

#include "engine/widgets/controls/selectable.h"

namespace Pelagon {

// The first argument of each is the name of the widget's object.
using UIEventHandler = Signal<const std::string&>;
using UIDragEventHandlerDetail = Signal<const std::string&, Vec2, Vec2>;  // movement, position
using StrValueChangeAction = Signal<const std::string&, const std::string&>;
using BoolValueChangeAction = Signal<const std::string&, bool>;
using FloatValueChangeAction = Signal<const std::string&, float>;
using IntValueChangeAction = Signal<const std::string&, int>;
using RectValueChangeAction = Signal<const std::string&, Rect>;
// Its argument is the name of the notice: "onClick".
using NoticeHandler = Signal<const std::string&>;

// What can happen to any widget.
struct WidgetSignals {
  UIEventHandler onClick, onDown, onUp, onEnter, onExit, onDrop, onScroll, onInitializePotentialDrag;
  UIEventHandler onSelect, onDeSelect, onMove, onSubmit, onCancel, onUpdateSelected;
  UIDragEventHandlerDetail onDownDetail, onUpDetail, onBeginDrag, onDrag, onEndDrag;
  NoticeHandler onEvent;  // before each of the others
};

// Turns a widget's notices into signals that carry its name. Drags pass it by, to a scroll view around it.
class WidgetEventListener : public Component,
                            public WidgetSignals,
                            public PressHandler,
                            public ClickHandler,
                            public HoverHandler,
                            public SelectionHandler {
 public:
  void OnPointerClick(UiEvent&) override { Relay("onClick", onClick); }
  void OnPointerDown(UiEvent& event) override;
  void OnPointerUp(UiEvent& event) override;
  void OnPointerEnter(UiEvent&) override { Relay("onEnter", onEnter); }
  void OnPointerExit(UiEvent&) override { Relay("onExit", onExit); }
  void OnSelect(UiEvent&) override { Relay("onSelect", onSelect); }
  void OnDeselect(UiEvent&) override { Relay("onDeSelect", onDeSelect); }
  void OnMove(UiEvent&) override { Relay("onMove", onMove); }
  void OnSubmit(UiEvent&) override { Relay("onSubmit", onSubmit); }
  void OnCancel(UiEvent&) override { Relay("onCancel", onCancel); }

  Ref<Selectable> CurSelectable() const { return mCurSelectableComponent; }
  void SetCurSelectable(Ref<Selectable> control) { mCurSelectableComponent = control; }

  bool isNeedCheckHideEvent = true;  // silent while its control is missing or takes no input
  Ref<Tracked> uiHandler;            // the IWidgetEventHandler that owns it

 protected:
  void OnQuit() override { static_cast<WidgetSignals&>(*this) = {}; }

  template <class Handler, class... Details>
  void Relay(const std::string& notice, const Handler& handler, const Details&... details) {
    if (!CheckNeedHideEvent()) Send(notice, handler, details...);
  }

 private:
  bool CheckNeedHideEvent() const;

  template <class Handler, class... Details>
  void Send(const std::string& notice, const Handler& handler, const Details&... details) {
    onEvent.Raise(notice);
    handler.Raise(std::string(Object()->Name()), details...);
  }

  Ref<Selectable> mCurSelectableComponent;
};

// The same for a widget that keeps its drags.
class WidgetDragEventListenner : public WidgetEventListener,
                                 public DragHandler,
                                 public DropHandler,
                                 public ScrollHandler {
 public:
  void OnInitializePotentialDrag(UiEvent&) override {
    Relay("onInitializePotentialDrag", onInitializePotentialDrag);
  }
  void OnBeginDrag(UiEvent& event) override {
    Relay("onBeginDrag", onBeginDrag, event.delta, event.position);
  }
  void OnDrag(UiEvent& event) override { Relay("onDrag", onDrag, event.delta, event.position); }
  void OnEndDrag(UiEvent& event) override { Relay("onEndDrag", onEndDrag, event.delta, event.position); }
  void OnDrop(UiEvent&) override { Relay("OnDrop", onDrop); }
  void OnScroll(UiEvent&) override { Relay("onScroll", onScroll); }
  void OnUpdateSelected(UiEvent&) override { Relay("onUpdateSelected", onUpdateSelected); }
};

// Turns the value changes of the controls on its object into signals that carry its name.
class OtherEventListenner : public Component {
 public:
  StrValueChangeAction inputvalueChangeAction, inputeditEndAction;
  BoolValueChangeAction togglevalueChangeAction;
  FloatValueChangeAction scrollbarvalueChangeAction, slidervalueChangeAction;
  NoticeHandler onEvent;

 protected:
  void OnCreate() override;
  void OnQuit() override;

 private:
  template <class T>
  void Follow(Signal<T>& source, const char* notice, Signal<const std::string&, T>& action);
};

// Tells of the end of each drag on its object.
class EndDragListener : public Component, public DragHandler {
 public:
  using Handle = Callback<void(UiEvent&)>;

  static Ref<EndDragListener> Get(Ref<SceneObject> object);

  void AddHandle(Handle handler) { _OnDragEnd.Add(std::move(handler)); }
  void RemoveHandle(const Handle& handler) { _OnDragEnd.Remove(handler); }
  void OnEndDrag(UiEvent& event) override { _OnDragEnd.Raise(event); }

 private:
  Signal<UiEvent&> _OnDragEnd;
};

}  // namespace Pelagon
