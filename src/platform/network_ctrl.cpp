#include "platform/network_ctrl.h"

#include "engine/core/frame.h"
#include "engine/host/host.h"
#include "framework/timer.h"
#include "platform/screen_calls.h"

namespace Pelagon {

void NetworkCtrl::Init(float networkTime) {
  Foundation::Timer::Instance()->Register("NetworkWindow", networkTime, Foundation::Timer::kForever, true,
                                          {this, &NetworkCtrl::Tick});
}

void NetworkCtrl::CloseNetworkWindow() {
  if (!_isOpen) return;
  CloseNetworkPopup();
  _isOpen = false;
  Time::SetScale(1);
}

bool NetworkCtrl::IsReachable() {
  Host& host = CurrentHost();
  return host.Settings().assumeOnline || host.NetworkReachability() != Reachability::NotReachable;
}

void NetworkCtrl::Tick() {
  if (IsReachable()) return CloseNetworkWindow();
  // Another window may have closed the popup, and play must never stand frozen with nothing to show why.
  if (!_isOpen || !IsNetworkPopupOpen()) {
    _isOpen = true;
    OpenNetworkPopup();
  }
  Time::SetScale(0);
}

}  // namespace Pelagon
