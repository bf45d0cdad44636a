#pragma once

#include "framework/mono_singleton.h"

namespace Pelagon {

// The watchdog that freezes play behind a popup while the device is offline.
class NetworkCtrl : public MonoSingleton<NetworkCtrl> {
 public:
  // Looks every `networkTime` seconds from now on.
  void Init(float networkTime);
  void CloseNetworkWindow();
  bool IsOpen() const { return _isOpen; }

  static bool IsReachable();

 private:
  void Tick();

  bool _isOpen = false;
};

}  // namespace Pelagon
