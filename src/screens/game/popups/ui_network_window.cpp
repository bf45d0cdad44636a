/*
 * Shows the offline text and a retry button, which takes effect only once the network is
 * reachable.
 */
#include "screens/game/popups/ui_network_window.h"

#include "platform/network_ctrl.h"
#include "screens/common/spring_open.h"
#include "ui/language/my_text.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {

void UINetworkWindow::Fields(FieldVisitor& field) {
  field("bgRect", _bgRect);
  field("bgImgRect", _bgImgRect);
  field("descText", _descText);
  field("againBtn", _againBtn);
}

void UINetworkWindow::OnCreate() {
  AddSpringOpen(*this, _bgImgRect);
  _againBtn->onClick.Add(this, &UINetworkWindow::OnAgainBtnClick);
}

void UINetworkWindow::InitWindow(const std::any&) {
  constexpr int kOfflineText = 1036;
  _descText->SetText(kOfflineText);
}

void UINetworkWindow::OnAgainBtnClick() {
  // The popup does not close itself but asks NetworkCtrl to do it. While the device is still
  // offline the tap does nothing and the popup stays.
  if (NetworkCtrl::IsReachable()) NetworkCtrl::Instance()->CloseNetworkWindow();
}

}  // namespace Pelagon
