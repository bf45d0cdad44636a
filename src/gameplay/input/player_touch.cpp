/*
 * Passes on only the touches that came down where no UI lies: the start decides, and the moves and
 * the end of a refused touch are dropped.
 */
#include "gameplay/input/player_touch.h"

#include "engine/widgets/event_system.h"

namespace Pelagon {

void PlayerTouch::Start() {
  BaseTouch::Start();
  _inputManager = InputManager::Instance();
}

void PlayerTouch::OnTouchBegan(Vec3 position) {
  _begin = !EventSystem::TopmostAt(position);
  if (!_begin) return;
  _center = position;
  _inputManager->OnPlayerTouchBegin().Trigger(position);
}

void PlayerTouch::OnTouchMoved(Vec3 position) {
  if (!_turnArround || !_begin) return;
  _dir = position - _center;
  _inputManager->OnPlayerTouchMove().Trigger(_dir);
  _inputManager->OnPlayerTouchMovePos().Trigger(position);
}

void PlayerTouch::OnTouchEnded(Vec3 position) {
  // The flag is cleared before the listeners run, so one accepted start gives one end.
  if (std::exchange(_begin, false)) _inputManager->OnPlayerTouchEnd().Trigger(position);
}

}  // namespace Pelagon
