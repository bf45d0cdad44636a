#pragma once

#include "ui/dormant/relay/widget_event_listener.h"

namespace Pelagon {

// Receives the events of all widgets below an object.
class IWidgetEventHandler {
 public:
  virtual void AttachListener(Ref<SceneObject> obj) = 0;
  virtual void UnAttachListener(Ref<SceneObject> obj) = 0;
  virtual void RemoveEventHandler(Ref<SceneObject> obj) = 0;  // of that one widget

 protected:
  ~IWidgetEventHandler() = default;
};

// All that the widgets of a panel send it.
struct PanelSignals : WidgetSignals {
  StrValueChangeAction onStrValueChange, onEditEnd;
  BoolValueChangeAction onBoolValueChange;
  FloatValueChangeAction onFloatValueChange;
};

// The wiring between a widget's listeners and a panel. `owner` is the IWidgetEventHandler that holds `panel`.
namespace WidgetRelay {

// Gives the control its listeners and takes them from their last owner. A second call changes nothing.
void Attach(Ref<Selectable> control, Ref<Tracked> owner, PanelSignals& panel);
// For an object that is no control: only the names of its value notices.
void AttachNotices(Ref<SceneObject> object, Ref<Tracked> owner, PanelSignals& panel);

enum class Keep { Nothing, PressDetails };  // the details of down and up, and the potential drag
// Nothing happens to a widget of another owner.
void Detach(Ref<SceneObject> object, Ref<Tracked> owner, PanelSignals& panel, Keep keep);

}  // namespace WidgetRelay
}  // namespace Pelagon
