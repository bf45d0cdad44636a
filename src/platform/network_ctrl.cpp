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
  // Play goes on as the game has it now: a window that froze it before or meanwhile keeps it frozen.
  Time::SetHeld(false);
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
  Time::SetHeld(true);
}

}  // namespace Pelagon
