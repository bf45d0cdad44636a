/*
 * Relays pointer presses and the value changes of controls as signals that carry the object's
 * name. Each relay raises onEvent with the notice's name first, then the specific signal.
 */
#include "ui/dormant/relay/widget_event_listener.h"

#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"

namespace Pelagon {

bool WidgetEventListener::CheckNeedHideEvent() const {
  // True means silence. With the check on, a missing control or one that takes no input mutes the
  // widget; with it off, neither matters.
  return isNeedCheckHideEvent && !(mCurSelectableComponent && mCurSelectableComponent->AcceptsInput());
}

void WidgetEventListener::OnPointerDown(UiEvent& event) {
  // Checked once for both signals, so the detail still follows if an onDown handler disables the
  // control.
  if (CheckNeedHideEvent()) return;
  Send("onDown", onDown);
  Send("onDownDetail", onDownDetail, event.delta, event.position);
}

void WidgetEventListener::OnPointerUp(UiEvent& event) {
  if (CheckNeedHideEvent()) return;
  Send("onUp", onUp);
  Send("onUpDetail", onUpDetail, event.delta, event.position);
}

template <class T>
void OtherEventListenner::Follow(Signal<T>& source, const char* notice,
                                 Signal<const std::string&, T>& action) {
  // The reference to action stays valid because it is a member of this listener. The name is read
  // at each change, so a renamed object reports its new name.
  source.Add(this, [this, notice, &action](T value) {
    onEvent.Raise(notice);
    action.Raise(std::string(Object()->Name()), value);
  });
}

// Controls are looked up once, at creation, and an object with several has each of them followed.
void OtherEventListenner::OnCreate() {
  if (const auto input = Object()->GetComponent<InputField>()) {
    Follow(input->onValueChanged, "onStrValueChange", inputvalueChangeAction);
    Follow(input->onEndEdit, "onEditEnd", inputeditEndAction);
  }
  if (const auto toggle = Object()->GetComponent<Toggle>()) {
    Follow(toggle->onValueChanged, "onBoolValueChange", togglevalueChangeAction);
  }
  if (const auto scrollbar = Object()->GetComponent<Scrollbar>()) {
    Follow(scrollbar->onValueChanged, "onFloatValueChange", scrollbarvalueChangeAction);
  }
  if (const auto slider = Object()->GetComponent<Slider>()) {
    // Shares its notice name with the scrollbar, so onEvent alone cannot tell the two apart.
    Follow(slider->onValueChanged, "onFloatValueChange", slidervalueChangeAction);
  }
}

void OtherEventListenner::OnQuit() {
  inputvalueChangeAction.Clear();
  inputeditEndAction.Clear();
  togglevalueChangeAction.Clear();
  scrollbarvalueChangeAction.Clear();
  slidervalueChangeAction.Clear();
  onEvent.Clear();
}

// The object must not be empty. Repeated calls return the same component, so handlers from
// different callers add up.
Ref<EndDragListener> EndDragListener::Get(Ref<SceneObject> object) {
  Graphic::CatchTouchesOn(object);
  return object->GetOrAddComponent<EndDragListener>();
}

}  // namespace Pelagon
