/*
 * Flies an object to a target that may move, straight at a fixed speed or in a thrown arc, and
 * reads the settings for both from JSON. A mover plans its duration and velocity on the first
 * MoveToTarget of a run, then adds each frame's flight plus the target's own shift. Time, not
 * distance, decides the arrival, and the last call puts the object exactly on the target. Init
 * must come first, since it supplies the object.
 */
#include "framework/dormant/kit/curve_move.h"

#include "engine/core/frame.h"
#include "engine/dormant/orientation.h"
#include "engine/io/content.h"
#include "engine/io/json.h"

namespace Pelagon::ArcadeFramework {
namespace {

// Adds the frame to a run's time. True when that ends the run.
bool Advance(float& currentTime, float totalTime) {
  // Capped at the total, so a run of zero length ends on its first call.
  currentTime = std::min(currentTime + Time::Delta(), totalTime);
  return currentTime >= totalTime;
}

// The frame's own flight, plus whatever the target has moved.
void Follow(SceneObject& self, Vec3 velocity, Vec3 target, Vec3& lastTarget) {
  self.SetPosition(self.Position() + velocity * Time::Delta() + (target - lastTarget));
  lastTarget = target;
}

// Time to fall from rest, with gravity negative for down: height 5 at -10 gives sqrt(1), one
// second. Zero gravity gives 0.
float FallTime(float height, float gravity) {
  const float squared = gravity == 0 ? 0 : -2 * height / gravity;
  return squared > 0 ? std::sqrt(squared) : 0;
}

}  // namespace

void LineMove::Init(Ref<SceneObject> selfTrans) {
  _selfTrans = selfTrans;
  _move = false;
}

bool LineMove::MoveToTarget(Vec3 targetPos) {
  if (!_move) {
    const Vec3 way = targetPos - _selfTrans->Position();
    _lastTargetPos = targetPos;
    _velocity = DirectionOf(way) * _speed;
    // A distance of 20 at speed 10 takes 2 seconds; speed 0 gives no time, so the object lands on
    // the target at once.
    _totalTime = _speed == 0 ? 0 : glm::length(way) / _speed;
    _currentTime = 0;
  }
  _move = !Advance(_currentTime, _totalTime);
  if (!_move) {
    _selfTrans->SetPosition(targetPos);
    return true;
  }
  Follow(*_selfTrans, _velocity, targetPos, _lastTargetPos);
  return false;
}

void ParabolaMove::Fields(FieldVisitor& field) {
  field("dHeight", _dHeight);
  field("gravity", _gravity);
}

void ParabolaMove::Init(Ref<SceneObject> selfTrans) {
  _selfTrans = selfTrans;
  _move = false;
  _totalMoveTime = _currentTime = 0;
}

void ParabolaMove::ResetVelocity(Vec3 target) {
  _startPos = _selfTrans->Position();
  _endPos = _lastTargetPos = target;
  const Vec3 way = _endPos - _startPos;
  // With _dHeight 1, _gravity -10 and a target 4 higher, the rise of 5 takes 1 s and the fall of 1
  // about 0.45 s.
  const float riseTime = FallTime(_dHeight + std::max(way.y, 0.0f), _gravity);
  _totalMoveTime = riseTime + FallTime(_dHeight + std::max(-way.y, 0.0f), _gravity);
  _currentTime = 0;
  _velocity_V = kWorldUp * (-_gravity * riseTime);
  _velocity_H = _totalMoveTime > 0 ? Vec3(way.x, 0, way.z) / _totalMoveTime : Vec3(0);
  _velocity = _velocity_V + _velocity_H;
}

bool ParabolaMove::MoveToTarget(Vec3 targetPos) {
  if (!_move) ResetVelocity(targetPos);
  _move = !Advance(_currentTime, _totalMoveTime);
  if (!_move) {
    _selfTrans->SetPosition(targetPos);
    return true;
  }
  // Gravity is added in frame-sized steps, so the path strays slightly from the true arc until the
  // final SetPosition closes the gap.
  _velocity_V += kWorldUp * (_gravity * Time::Delta());
  _velocity = _velocity_V + _velocity_H;
  Follow(*_selfTrans, _velocity, targetPos, _lastTargetPos);
  return false;
}

void ParabolaMoveSetting::Fields(FieldVisitor& field) {
  field("dHeight", dHeight);
  field("gravity", gravity);
}

Asset<CurveMoveSettings> CurveMoveSettings::Load(const std::string& path) {
  const std::optional<std::string> json = ReadContent(path + ".json");
  if (!json) return nullptr;
  auto settings = std::make_shared<CurveMoveSettings>();
  for (const auto& [name, fields] : Decoded<std::map<std::string, Value>>(ParseJson(*json), {})) {
    auto& setting = settings->_curveMoveSettingDic[name];
    // The kind must be known before decoding, so the keys are looked at first; an entry without
    // speed becomes an arc.
    if (std::ranges::count(fields.Keys(), "speed") > 0) {
      setting = std::make_unique<LineMoveSetting>();
    } else {
      setting = std::make_unique<ParabolaMoveSetting>();
    }
    Decode(fields, *setting, {.rejectUnknown = true});
  }
  return settings;
}

}  // namespace Pelagon::ArcadeFramework
