#pragma once

#include "engine/dormant/table_view.h"
#include "ui/dormant/relay/widget_relay.h"

namespace Pelagon {

// On a panel: gathers the events of all its widgets in one set of signals, which the panel's owner fills.
class WidgetMsgHandler : public Component, public IWidgetEventHandler, public PanelSignals {
 public:
  // Controls in the cells of a table view are left to the table's handlers.
  void AttachListener(Ref<SceneObject> panel) override;
  void UnAttachListener(Ref<SceneObject> panel) override;
  // The details of down and up, and the potential drag, still arrive afterwards.
  void RemoveEventHandler(Ref<SceneObject> obj) override;
  void RemoveOtherEventListener(Ref<UITableView> tableView) { tableView->onCellInit = nullptr; }

  Signal<Ref<UITableView>, Ref<UITableViewCell>> onTableviewCellInit, onTableviewClick;
  Signal<Ref<UITableView>, Ref<UITableViewCell>, bool> onTableviewPress;

  // No listener raises these.
  UIEventHandler onInitializePotentialDragHandle;
  IntValueChangeAction onIntValueChange;
  RectValueChangeAction onRectValueChange;

 private:
  void AddEventaHandler(Ref<Selectable> control) { WidgetRelay::Attach(control, this, *this); }
};

}  // namespace Pelagon
