/*
 * Connects the signals of a widget to the matching signals of its panel, so that an event raised
 * on the widget is raised again on the panel. Attach finds or adds the listeners, records the
 * owner in uiHandler and joins the pairs; Detach checks that owner and cuts the pairs. Both get
 * the pairs from EachLink, so a signal added there is both joined and cut.
 */
#include "ui/dormant/relay/widget_relay.h"

#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/slider.h"

namespace Pelagon::WidgetRelay {
namespace {

// Makes one signal raise another, once however often it is joined.
struct Join {
  Ref<Tracked> owner;

  template <class... Args>
  void operator()(Signal<Args...>& from, Signal<Args...>& to) const {
    // Without this a repeated Attach would raise the panel's signal twice for one event. `to` is
    // captured by reference, so it must live as long as the handler added below.
    from.RemoveOwner(owner);
    from.Add(owner, [&to](Args... args) { to.Raise(args...); });
  }
};

template <class Visit>
void EachLink(WidgetEventListener& listener, PanelSignals& panel, Keep skipped, Visit visit) {
  using S = WidgetSignals;
  // The braced list deduces a single type, so a signal with other arguments needs a loop or a
  // visit of its own.
  for (auto signal :
       {&S::onClick, &S::onDown, &S::onUp, &S::onEnter, &S::onExit, &S::onDrop, &S::onScroll, &S::onSelect,
        &S::onDeSelect, &S::onMove, &S::onSubmit, &S::onCancel, &S::onUpdateSelected, &S::onEvent}) {
    visit(listener.*signal, panel.*signal);
  }
  for (auto signal : {&S::onBeginDrag, &S::onDrag, &S::onEndDrag}) visit(listener.*signal, panel.*signal);
  if (skipped == Keep::Nothing) {
    visit(listener.onDownDetail, panel.onDownDetail);
    visit(listener.onUpDetail, panel.onUpDetail);
    visit(listener.onInitializePotentialDrag, panel.onInitializePotentialDrag);
  }

  const Ref<OtherEventListenner> values = listener.Object()->GetComponent<OtherEventListenner>();
  if (!values) return;
  visit(values->inputvalueChangeAction, panel.onStrValueChange);
  visit(values->inputeditEndAction, panel.onEditEnd);
  visit(values->togglevalueChangeAction, panel.onBoolValueChange);
  visit(values->scrollbarvalueChangeAction, panel.onFloatValueChange);
  visit(values->slidervalueChangeAction, panel.onFloatValueChange);
  visit(values->onEvent, panel.onEvent);
}

// A button in a scroll view leaves them to the view.
bool KeepsDrags(Ref<Selectable> control) {
  if (control.As<Button>()) return !control->Object()->GetComponentInParents<ScrollView>();
  return control.As<TrackControl>() || control.As<InputField>();
}

}  // namespace

void Attach(Ref<Selectable> control, Ref<Tracked> owner, PanelSignals& panel) {
  const Ref<SceneObject> object = control->Object();
  Ref<WidgetEventListener> listener = object->GetComponent<WidgetEventListener>();
  if (!listener && KeepsDrags(control)) listener = object->AddComponent<WidgetDragEventListenner>();
  if (!listener) listener = object->AddComponent<WidgetEventListener>();

  auto* const lastOwner = dynamic_cast<IWidgetEventHandler*>(listener->uiHandler.Get());
  // The last owner has to let go while uiHandler still names it, since Detach ignores a caller
  // that is not the recorded owner.
  if (lastOwner && listener->uiHandler != owner) lastOwner->RemoveEventHandler(object);
  listener->uiHandler = owner;
  listener->SetCurSelectable(control);
  // Must exist before EachLink, which otherwise returns early and leaves the value changes
  // unjoined.
  object->GetOrAddComponent<OtherEventListenner>();
  EachLink(*listener, panel, Keep::Nothing, Join{owner});
}

void AttachNotices(Ref<SceneObject> object, Ref<Tracked> owner, PanelSignals& panel) {
  Join{owner}(object->GetOrAddComponent<OtherEventListenner>()->onEvent, panel.onEvent);
}

void Detach(Ref<SceneObject> object, Ref<Tracked> owner, PanelSignals& panel, Keep keep) {
  const Ref<WidgetEventListener> listener = object ? object->GetComponent<WidgetEventListener>() : nullptr;
  if (!listener || listener->uiHandler != owner) return;
  EachLink(*listener, panel, keep, [owner](auto& from, auto&) { from.RemoveOwner(owner); });
}

}  // namespace Pelagon::WidgetRelay
