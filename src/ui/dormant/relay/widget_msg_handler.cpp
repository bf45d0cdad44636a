/*
 * Funnels the events of a panel's widgets into the signals of one handler. Attaching walks the
 * panel twice: table views get callbacks that raise the table signals, and controls outside table
 * cells are wired through WidgetRelay. Detaching walks the same tree again.
 */
#include "ui/dormant/relay/widget_msg_handler.h"

namespace Pelagon {

void WidgetMsgHandler::AttachListener(Ref<SceneObject> panel) {
  for (const Ref<UITableView>& table : panel->GetComponentsInChildren<UITableView>()) {
    table->onCellInit = {this, [this](auto... args) { onTableviewCellInit.Raise(args...); }};
    table->onCellClick = {this, [this](auto... args) { onTableviewClick.Raise(args...); }};
    table->onCellPress = {this, [this](auto... args) { onTableviewPress.Raise(args...); }};
  }
  for (const Ref<Selectable>& control : panel->GetComponentsInChildren<Selectable>()) {
    if (!control->Object()->GetComponentInParents<UITableViewCell>()) AddEventaHandler(control);
  }
}

void WidgetMsgHandler::UnAttachListener(Ref<SceneObject> panel) {
  for (const Ref<UITableView>& table : panel->GetComponentsInChildren<UITableView>()) {
    RemoveOtherEventListener(table);
  }
  for (const Ref<Selectable>& control : panel->GetComponentsInChildren<Selectable>()) {
    // Controls in cells come by here too, but Detach skips a widget that has no listener or
    // another owner.
    RemoveEventHandler(control->Object());
  }
}

void WidgetMsgHandler::RemoveEventHandler(Ref<SceneObject> obj) {
  WidgetRelay::Detach(obj, this, *this, WidgetRelay::Keep::PressDetails);
}

}  // namespace Pelagon
