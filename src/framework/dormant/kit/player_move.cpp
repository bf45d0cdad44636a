/*
 * Turns touch events into steps of a walker. Touches only switch moving on or off and record a
 * heading; the character itself moves in Move, which the owner has to call regularly. Init
 * attaches the listeners and Dispose detaches them, so the two belong in pairs.
 */
#include "framework/dormant/kit/player_move.h"

#include "engine/core/frame.h"
#include "engine/dormant/orientation.h"
#include "gameplay/input/input_manager.h"

namespace Pelagon::ArcadeFramework {

void PlayerMove::Fields(FieldVisitor& field) {
  field("needStop", _needStop);
  field("moveSpeed", _moveSpeed);
  field("rotateSpeed", _rotateSpeed);
  field("characterController", _characterController);
}

void PlayerMove::Init(Action startMoveCallback, Action endMoveCallback) {
  _characterTrans = _characterController->Object();
  _moveDir = ForwardOf(*_characterTrans);
  // With _needStop false it counts as moving from here on, so touches trigger neither the start
  // nor the end callback.
  _isMove = !_needStop;
  _startMoveCallback = std::move(startMoveCallback);
  _endMoveCallback = std::move(endMoveCallback);

  const Ref<InputManager> input = InputManager::Instance();
  input->OnPlayerTouchBegin().AddListener({this, &PlayerMove::OnTouchBegin});
  input->OnPlayerTouchMove().AddListener({this, &PlayerMove::OnTouchMove});
  input->OnPlayerTouchEnd().AddListener({this, &PlayerMove::OnTouchEnd});
}

void PlayerMove::Dispose() {
  _isMove = false;
  const Ref<InputManager> input = InputManager::Instance();
  // The input manager may already be gone, and then there is nothing to detach from.
  if (!input) return;
  input->OnPlayerTouchBegin().RemoveLisener({this, &PlayerMove::OnTouchBegin});
  input->OnPlayerTouchMove().RemoveLisener({this, &PlayerMove::OnTouchMove});
  input->OnPlayerTouchEnd().RemoveLisener({this, &PlayerMove::OnTouchEnd});
}

void PlayerMove::OnTouchBegin() {
  if (_isMove) return;
  _isMove = true;
  _startMoveCallback();
}

void PlayerMove::OnTouchMove(Vec2 direction) {
  // The touch's y becomes the world's z; the height part keeps its value from Init.
  _moveDir.x = direction.x;
  _moveDir.z = direction.y;
}

void PlayerMove::OnTouchEnd() {
  if (!_needStop) return;
  _isMove = false;
  _endMoveCallback();
}

void PlayerMove::Move(bool fixUpdate) {
  if (!_isMove) return;
  const float dt = fixUpdate ? Time::kFixedStep : Time::Delta();
  Face(*_characterTrans, _moveDir, dt * _rotateSpeed);
  // The step follows the way the character faces, not _moveDir, so it curves into a new heading.
  // At speed 10 and a dt of 0.02 it covers 0.2.
  _characterController->Move(ForwardOf(*_characterTrans) * (_moveSpeed * dt));
}

}  // namespace Pelagon::ArcadeFramework
