#pragma once

#include "engine/scene/scene_object.h"

namespace Pelagon {

// The click-to-move demo's figure: it goes straight to one place at a time.
class SourcePlayer : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("moveSpeed", _moveSpeed); }
  void Move(Vec3 pos);  // ignored while it is on its way

 protected:
  void Start() override;

 private:
  void Step();

  float _moveSpeed = 8;
  Vec3 _targetPos{0};
  Vec3 _moveDir{0};
  bool _moving = false;
};

// Sends the figure to the solid under a press.
class SourcePlayerTouch : public Component {
 public:
  void Fields(FieldVisitor& field) override { field("player", _player); }

 private:
  void Update() override;

  Ref<SourcePlayer> _player;
};

// Marks the demo's camera.
class SourceCamera : public Component {};

}  // namespace Pelagon
