#pragma once

#include <map>

#include "engine/scene/scene_object.h"

namespace Pelagon::ArcadeFramework {

// Carries an object to a target that may itself be moving.
class ICurveMove {
 public:
  virtual ~ICurveMove() = default;

  // Also ends any run.
  virtual void Init(Ref<SceneObject> selfTrans) = 0;
  // Once a frame, with the target's current position, until it returns true.
  virtual bool MoveToTarget(Vec3 targetPos) = 0;
};

// Flies straight, and takes the time that the first distance needed.
class LineMove : public ICurveMove {
 public:
  void Fields(FieldVisitor& field) { field("speed", _speed); }
  void Init(Ref<SceneObject> selfTrans) override;
  bool MoveToTarget(Vec3 targetPos) override;

 private:
  float _speed = 10;
  Ref<SceneObject> _selfTrans;
  Vec3 _lastTargetPos{0};
  bool _move = false;
  Vec3 _velocity{0};
  float _totalTime = 0;
  float _currentTime = 0;
};

// Flies in an arc, as if thrown.
class ParabolaMove : public ICurveMove {
 public:
  void Fields(FieldVisitor& field);
  void Init(Ref<SceneObject> selfTrans) override;
  bool MoveToTarget(Vec3 targetPos) override;

 private:
  void ResetVelocity(Vec3 target);

  float _dHeight = 1;  // of the apex, above the higher end
  float _gravity = -10;
  Vec3 _startPos{0};
  Vec3 _endPos{0};
  Vec3 _velocity_V{0};
  Vec3 _velocity_H{0};
  Vec3 _velocity{0};
  Vec3 _lastTargetPos{0};
  bool _move = false;
  float _totalMoveTime = 0;
  float _currentTime = 0;
  Ref<SceneObject> _selfTrans;
};

// The numbers of one kind of mover.
struct CurveMoveSettingBase {
  virtual ~CurveMoveSettingBase() = default;
  virtual void Fields(FieldVisitor& field) = 0;
};

struct LineMoveSetting : CurveMoveSettingBase {
  void Fields(FieldVisitor& field) override { field("speed", speed); }

  float speed = 0;
};

struct ParabolaMoveSetting : CurveMoveSettingBase {
  void Fields(FieldVisitor& field) override;

  float dHeight = 0;
  float gravity = 0;
};

// Mover settings by name, read from JSON: {"coin": {"speed": 4}, "crate": {"dHeight": 2, "gravity": -9}}.
struct CurveMoveSettings : AssetBase {
  static Asset<CurveMoveSettings> Load(const std::string& path);

  std::map<std::string, std::unique_ptr<CurveMoveSettingBase>> _curveMoveSettingDic;
};

}  // namespace Pelagon::ArcadeFramework
