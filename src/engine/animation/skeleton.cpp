/*
 * Plays animations on tracks and draws the skeleton in the pose that they give together. Animate
 * moves the playbacks on and raises their signals; Draw has Pose build the bones afresh and makes
 * a quad of each visible sprite. Handlers run in the middle of Advance and may stop or replace
 * what plays, so a playback that loses its track is marked as dropped. Playbacks point into the
 * skeleton's data, which is why SetData empties the tracks before it swaps the data.
 */
#include "engine/animation/skeleton.h"

#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/render/painter.h"

namespace Pelagon {
namespace {

// Keeps a school of fish from beating its tails in step.
struct StartTimes {
  RandomStream random;
};

}  // namespace

void SkeletonPlayer::Fields(FieldVisitor& field) {
  Drawable::Fields(field);
  Asset<SkeletonData> data = _data;
  field("skeleton", data);
  // SetData stops every track, so a visit that leaves the skeleton as it was must not call it.
  if (data != _data) SetData(std::move(data));
  field("animation", _animation);
  field("loop", _loop);
  field("unscaled", _unscaled);
  field("speed", _speed);
  field("randomStart", _randomStart);
}

void SkeletonPlayer::OnCreate() {
  if (!_data || _animation.empty() || Current()) return;
  Playback& playback = *Play(_animation, _loop);
  if (!_randomStart) return;
  playback._time = Service<StartTimes>().random.Range(0.0f, playback._animation->duration);
  const auto& events = playback._animation->events;
  // Passes over the events before the random start, which the first Advance would otherwise raise
  // all at once. With events at 0.2, 0.5 and 0.9 and a start at 0.6, the next is index 2.
  playback._nextEvent =
      std::ranges::lower_bound(events, playback._time, {}, &SkeletonData::Event::time) - events.begin();
}

void SkeletonPlayer::SetData(Asset<SkeletonData> data) {
  for (int track = 0; track < std::ssize(_tracks); ++track) Stop(track);
  _data = std::move(data);
}

Ref<Playback> SkeletonPlayer::Play(std::string_view animation, bool loop, int track) {
  auto playback = std::make_shared<Playback>();
  playback->_animation = _data ? _data->FindAnimation(animation) : nullptr;
  playback->_loop = loop;
  if (!playback->_animation) {
    throw ContentError((_data ? _data->Path() : Object()->PathName()) +
                       ": no such animation: " + std::string(animation));
  }
  // Only after the lookup has succeeded, so a wrong name throws and leaves the track as it was.
  Stop(track);
  if (track >= std::ssize(_tracks)) _tracks.resize(track + 1);
  return (_tracks.at(track) = std::move(playback)).get();
}

Ref<Playback> SkeletonPlayer::Current(int track) const {
  return track < std::ssize(_tracks) ? _tracks.at(track).get() : nullptr;
}

void SkeletonPlayer::Stop(int track) {
  // The mark ends an Advance that is still busy with this playback further up the stack.
  if (Current(track)) std::exchange(_tracks[track], nullptr)->_dropped = true;
}

void SkeletonPlayer::Animate() {
  const float seconds = Time::Delta(_unscaled) * _speed;
  if (seconds <= 0) return;
  for (std::size_t track = 0; track < _tracks.size(); ++track) {
    // A copy, because a handler may take the track.
    const std::shared_ptr<Playback> playback = _tracks[track];
    if (playback && !playback->_finished) Advance(*playback, seconds);
  }
}

// Raises what has fallen due one at a time, checking after each whether a handler has dropped the
// playback. A loop of 1 second that stands at 0.9 and gets 0.3 raises the events left in the
// round, completes, and goes on from 0.2 with the events up to there. This ends because
// ReadAnimation refuses durations of 0 or less.
void SkeletonPlayer::Advance(Playback& playback, float seconds) {
  playback._time += seconds;
  while (!playback._dropped && !playback._finished && IsLive()) {
    const SkeletonData::Animation& animation = *playback._animation;
    if (playback._nextEvent < animation.events.size() &&
        animation.events[playback._nextEvent].time <= playback._time) {
      // A copy, because a handler that replaces the skeleton may free the event.
      const std::string name = animation.events[playback._nextEvent++].name;
      playback.onEvent.Raise(name);
      onEvent.Raise(name);
      continue;
    }
    if (playback._time < animation.duration) return;
    playback._finished = !playback._loop;
    playback._time = playback._loop ? playback._time - animation.duration : animation.duration;
    playback._nextEvent = 0;
    playback.onComplete.Raise();
    onComplete.Raise();
  }
}

Rect SkeletonPlayer::Bounds() const {
  if (!_data) return {};
  const auto [scale, origin] = Frame();
  return Rect::Between(origin + _data->Bounds().Min() * scale, origin + _data->Bounds().Max() * scale);
}

// Starts from the rest each time, so nothing piles up between frames. The next call overwrites the
// pose returned.
const SkeletonPose& SkeletonPlayer::Pose() {
  if (!_data) return _pose = {};
  _pose.Reset(*_data);
  for (const auto& playback : _tracks) {
    if (playback) _pose.Apply(*playback->_animation, playback->_time);
  }
  _pose.Resolve(*_data);
  return _pose;
}

void SkeletonPlayer::Draw(Painter& painter) {
  if (!_data) return;
  const auto [scale, origin] = Frame();
  if (const std::optional<Vec2> box = _data->Box()) {
    // Its movement stays near the box, so off screen it need not be posed.
    constexpr float kReach = 0.65f;
    // At a scale of 1, a box 100 wide reaches 65 to either side of the origin, not 50.
    const Vec2 reach = *box * scale * kReach;
    if (!painter.IsVisible(Rect::Between(origin - reach, origin + reach))) return;
  }

  const std::array<Vec2, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  const SkeletonPose& pose = Pose();
  for (std::size_t i = 0; i < _data->Bones().size(); ++i) {
    const SkeletonData::Bone& bone = _data->Bones()[i];
    const SkeletonPose::Placed& placed = pose.Bone(i);
    if (!bone.sprite || placed.color.a <= 0) continue;
    const std::array<Vec2, 4> corners = placed.Corners(bone.sprite->Bounds());
    Quad quad;
    for (std::size_t k = 0; k < quad.size(); ++k)
      quad[k] = {origin + corners[k] * scale, uv[k], placed.color};
    painter.SetBlend(bone.additive ? Blend::Additive : Blend::Normal);
    painter.DrawQuad(bone.sprite.get(), quad);
  }
}

SkeletonPlayer::Framing SkeletonSprite::Frame() const { return {1 / kSpriteUnitsPerWorldUnit}; }

// The smaller ratio keeps the proportions: a box of 200 by 100 in a rectangle of 100 by 100 is
// scaled by 0.5. There must be data, which Bounds and Draw check first.
SkeletonPlayer::Framing SkeletonImage::Frame() const {
  const Rect rect = Object()->LocalRect();
  const std::optional<Vec2> box = Data()->Box();
  if (!box || rect.width <= 0 || rect.height <= 0) return {};
  return {std::min(rect.width / box->x, rect.height / box->y), rect.Center()};
}

}  // namespace Pelagon
