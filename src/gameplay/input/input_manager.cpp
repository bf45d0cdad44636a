/*
 * Switches the on-screen rocker on by choice at the start; disposal takes it down and drops the
 * listeners for touch begin, move and end.
 */
#include "gameplay/input/input_manager.h"

#include "gameplay/input/virtual_rocker.h"

namespace Pelagon {

void InputManager::Init(bool enableVirtualRocker) {
  _enableVirtualRocker = enableVirtualRocker;
  if (_enableVirtualRocker) VirtualRockerCtrl::Instance().Init();
}

void InputManager::Dispose() {
  if (_enableVirtualRocker) VirtualRockerCtrl::Instance().Dispose();
  _onPlayerTouchBegin.Clear();
  _onPlayerTouchMove.Clear();
  _onPlayerTouchEnd.Clear();
}

}  // namespace Pelagon
