#pragma once

#include "engine/scene/component.h"

namespace Pelagon {

struct Touch;

using TouchEventHandler = Signal<Vec3>::Handler;

// Polls a single finger; while several are down, nothing is reported. Positions are screen pixels.
class BaseTouch : public Component {
 public:
  Signal<Vec3> onTouchBegan;
  Signal<Vec3> onTouchMoved;
  Signal<Vec3> onTouchEnded;

 protected:
  BaseTouch() = default;

  void Start() override;
  void Update() override;
  // Calls the operation of the touch's phase.
  void Report(const Touch& touch);
  virtual void OnTouchBegan(Vec3 /*position*/) {}
  virtual void OnTouchMoved(Vec3 /*position*/) {}
  virtual void OnTouchEnded(Vec3 /*position*/) {}
};

}  // namespace Pelagon
