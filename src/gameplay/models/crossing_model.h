#pragma once

#include "engine/scene/component.h"
#include "framework/update_event.h"
#include "gameplay/direction.h"

namespace Pelagon {

// Base of what crosses the sea in a straight line, from beyond one edge to beyond the other.
class CrossingModel : public Component {
 protected:
  // Heads for the far side, and `margin` further.
  void StartCrossing(float margin);
  void StopCrossing() { _moveUpdater.Destroy(); }

  virtual float Speed() const = 0;
  virtual void OnCrossed() = 0;

  Direction _createDir = Direction::Left;

 private:
  Vec3 _moveDir{0};
  UpdateHandle _moveUpdater;
};

}  // namespace Pelagon
