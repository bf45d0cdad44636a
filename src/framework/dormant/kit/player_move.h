#pragma once

#include "engine/dormant/physics3d/walker.h"

namespace Pelagon::ArcadeFramework {

// Steers a character over the ground by touch.
class PlayerMove : public Tracked {
 public:
  void Fields(FieldVisitor& field);

  void Init(Action startMoveCallback, Action endMoveCallback);
  void Dispose();
  void SetSpeed(float speed) { _moveSpeed = speed; }
  // One frame's way, or one fixed step's.
  void Move(bool fixUpdate);

  bool IsMove() const { return _isMove; }
  float MoveSpeed() const { return _moveSpeed; }

 private:
  void OnTouchBegin();
  void OnTouchMove(Vec2 direction);
  void OnTouchEnd();

  bool _needStop = true;  // false: it runs from the start, and on when the finger lifts
  float _moveSpeed = 10;
  float _rotateSpeed = 8;
  Ref<Walker> _characterController;
  Ref<SceneObject> _characterTrans;
  bool _isMove = false;
  Vec3 _moveDir{0};
  Action _startMoveCallback;
  Action _endMoveCallback;
};

// Base of a place that does something for a T while it is there.
template <class T>
class FuncTriggerBase : public Component {
 public:
  virtual void TriggerFunc(T /*other*/) {}
  virtual void EndFunc(T /*other*/) {}

 protected:
  FuncTriggerBase() = default;
};

}  // namespace Pelagon::ArcadeFramework
