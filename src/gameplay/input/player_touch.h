#pragma once

#include "gameplay/input/base_touch.h"
#include "gameplay/input/input_manager.h"

namespace Pelagon {

// Hands the touches that begin on the open sea to the InputManager.
class PlayerTouch : public BaseTouch {
 protected:
  void Start() override;
  void OnTouchBegan(Vec3 position) override;
  void OnTouchMoved(Vec3 position) override;
  void OnTouchEnded(Vec3 position) override;

 private:
  Vec3 _dir{0};
  Vec3 _center{0};
  bool _turnArround = true;
  bool _begin = false;
  Ref<InputManager> _inputManager;
};

}  // namespace Pelagon
