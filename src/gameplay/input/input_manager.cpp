#include "gameplay/input/input_manager.h"

namespace Pelagon {

void InputManager::Init(bool enableVirtualRocker) {
  _enableVirtualRocker = enableVirtualRocker;
  if (_enableVirtualRocker) virtualRocker.init();
}

void InputManager::Dispose() {
  if (_enableVirtualRocker) virtualRocker.dispose();
  _onPlayerTouchBegin.Clear();
  _onPlayerTouchMove.Clear();
  _onPlayerTouchEnd.Clear();
}

}  // namespace Pelagon
