#pragma once

#include "ui/panels/ui_panel.h"

namespace Pelagon {
namespace UIFramework {

// A screen inside the current page.
class UIWindow : public UIPanel {
 public:
  void Init(const std::any& arg) { InitWindow(arg); }
  void Hide() override { HideThenDeactivate(); }

 protected:
  // At every opening, also of a parked window that is used again.
  virtual void InitWindow(const std::any& arg) = 0;
};

// A window that stacks above the others. Its three answers run once it has closed.
class UIPopup : public UIWindow {
 public:
  void SetCallback(Action confirmCB, Action refuseCB, Action cancelCB);

  virtual void OnConfirm() { CloseWith(ConfirmAction); }
  virtual void OnRefuse() { CloseWith(RefuseAction); }
  virtual void OnCancel() { CloseWith(CancelAction); }

 protected:
  void InitWindow(const std::any&) override { InitPopup(); }
  virtual void InitPopup() = 0;

  Action ConfirmAction, RefuseAction, CancelAction;

 private:
  void CloseWith(const Action& answer);
};

}  // namespace UIFramework

using UIFramework::UIPopup;
using UIFramework::UIWindow;

}  // namespace Pelagon
