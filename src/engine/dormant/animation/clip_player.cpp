/*
 * Poses scene objects from keyed clips. A clip finds each track's object below the root and sets
 * the local position, rotation and scale that have keys; the player advances a clock each frame
 * and passes it to the clip that is playing.
 */
#include "engine/dormant/animation/clip_player.h"

#include "engine/core/frame.h"

namespace Pelagon {
namespace {

// Needs at least one key, in order of time. Before the first key and after the last, the nearest
// value holds. With 0 at time 1 and 10 at time 3, time 1.5 gives 0.25 of the way, 2.5.
Vec3 ValueAt(const std::vector<MotionClip::Key>& keys, float time) {
  // The first key strictly later than time, so the division below is never by zero, even when two
  // keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &MotionClip::Key::time);
  if (next == keys.begin()) return next->value;
  if (next == keys.end()) return keys.back().value;
  const MotionClip::Key& last = *std::prev(next);
  return Lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
}

}  // namespace

void MotionClip::Key::Fields(FieldVisitor& field) {
  field("time", time);
  field("value", value);
}

void MotionClip::Track::Fields(FieldVisitor& field) {
  field("path", path);
  field("position", position);
  field("rotation", rotation);
  field("scale", scale);
  for (const auto* keys : {&position, &rotation, &scale}) {
    // The binary search in ValueAt and the use of the last key in Duration both rely on this
    // order.
    if (!std::ranges::is_sorted(*keys, {}, &Key::time)) throw FieldError("keys go in order of time");
  }
}

void MotionClip::Fields(FieldVisitor& field) {
  field("loop", loop);
  field("tracks", tracks);
}

float MotionClip::Duration() const {
  float duration = 0;
  for (const Track& track : tracks) {
    for (const auto* keys : {&track.position, &track.rotation, &track.scale}) {
      if (!keys->empty()) duration = std::max(duration, keys->back().time);
    }
  }
  return duration;
}

void MotionClip::Pose(Ref<SceneObject> root, float time) const {
  // With a duration of 2, time 5 poses as 1. A duration of 0 would make fmod give NaN.
  if (loop && Duration() > 0) time = std::fmod(time, Duration());
  for (const Track& track : tracks) {
    const Ref<SceneObject> object = track.path.empty() ? root : root->Find(track.path);
    if (!object) continue;
    if (!track.position.empty()) object->SetLocalPosition(ValueAt(track.position, time));
    if (!track.rotation.empty()) object->SetLocalEulerAngles(ValueAt(track.rotation, time));
    if (!track.scale.empty()) object->SetLocalScale(ValueAt(track.scale, time));
  }
}

bool ClipPlayer::Play(const std::string& name) {
  if (!clips.contains(name)) return false;
  // After Stop nothing is playing, so the same name starts again from 0.
  if (_playing != name) _time = 0;
  _playing = name;
  return true;
}

void ClipPlayer::Animate() {
  if (!_playing) return;
  const MotionClip& clip = clips.at(*_playing);
  _time += Time::Delta();
  clip.Pose(Object(), _time);
  // Checked after posing, so the last keys are reached even when a frame oversteps the end.
  if (!clip.loop && _time >= clip.Duration()) Stop();
}

}  // namespace Pelagon
