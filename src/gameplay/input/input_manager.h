#pragma once

#include "framework/mono_singleton.h"

namespace Pelagon {

using OnPlayerInputEventHandle = Callback<void(Vec2)>;

// One touch event of the game.
class PlayerInputHandler {
 public:
  void AddListener(OnPlayerInputEventHandle handle) { _playerInputEvent.Add(std::move(handle)); }
  void RemoveLisener(const OnPlayerInputEventHandle& handle) { _playerInputEvent.Remove(handle); }
  void Trigger(Vec2 vec) const { _playerInputEvent.Raise(vec); }
  void Clear() { _playerInputEvent.Clear(); }

 private:
  Signal<Vec2> _playerInputEvent;
};

// The touches that began on the sea rather than on the UI, in screen pixels.
class InputManager : public MonoSingleton<InputManager> {
 public:
  void Init(bool enableVirtualRocker);
  void Dispose() override;

  PlayerInputHandler& OnPlayerTouchBegin() { return _onPlayerTouchBegin; }
  // With the finger's offset from where it came down.
  PlayerInputHandler& OnPlayerTouchMove() { return _onPlayerTouchMove; }
  PlayerInputHandler& OnPlayerTouchMovePos() { return _onPlayerTouchMovePos; }
  PlayerInputHandler& OnPlayerTouchEnd() { return _onPlayerTouchEnd; }

 private:
  bool _enableVirtualRocker = false;
  PlayerInputHandler _onPlayerTouchBegin;
  PlayerInputHandler _onPlayerTouchMove;
  PlayerInputHandler _onPlayerTouchMovePos;
  PlayerInputHandler _onPlayerTouchEnd;
};

}  // namespace Pelagon
