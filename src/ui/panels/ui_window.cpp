#include "ui/panels/ui_window.h"

#include "ui/panels/ui_controller.h"

namespace Pelagon::UIFramework {

void UIPopup::SetCallback(Action confirmCB, Action refuseCB, Action cancelCB) {
  ConfirmAction = std::move(confirmCB);
  RefuseAction = std::move(refuseCB);
  CancelAction = std::move(cancelCB);
}

void UIPopup::CloseWith(const Action& answer) {
  if (answer) AfterClose.Add(answer);
  UIController::Instance()->BackToLastWindow();
}

}  // namespace Pelagon::UIFramework
