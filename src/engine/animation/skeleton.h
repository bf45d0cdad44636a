#pragma once

#include "engine/animation/skeleton_pose.h"
#include "engine/render/drawable.h"

namespace Pelagon {

// One run of one animation. It and its handlers end when another takes its track; until then a finished one
// holds its last pose.
class Playback : public Tracked {
 public:
  bool Finished() const { return _finished; }

  Signal<> onComplete;  // for a loop, after every round
  Signal<std::string_view> onEvent;

 private:
  friend class SkeletonPlayer;

  const SkeletonData::Animation* _animation = nullptr;
  bool _loop = false;
  bool _finished = false;
  bool _dropped = false;
  float _time = 0;
  std::size_t _nextEvent = 0;
};

// Plays and draws a skeleton: all that SkeletonSprite and SkeletonImage share. Alpha, tint and sorting order
// are the Drawable's. Handlers may play, stop and deactivate it.
class SkeletonPlayer : public Drawable {
 public:
  // skeleton, animation (played when created), loop, unscaled, speed, randomStart
  void Fields(FieldVisitor& field) override;
  void Draw(Painter& painter) override;

  const Asset<SkeletonData>& Data() const { return _data; }
  // Also stops every track.
  void SetData(Asset<SkeletonData> data);

  // Starts from the beginning, in place of what the track plays. The effects of several tracks add up.
  // Throws ContentError when there is no such animation.
  Ref<Playback> Play(std::string_view animation, bool loop = false, int track = 0);
  Ref<Playback> Current(int track = 0) const;
  void Stop(int track = 0);

  void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
  void SetSpeed(float speed) { _speed = speed; }

  // Around the sprites at rest, in the object's space.
  Rect Bounds() const;
  // In layout units.
  const SkeletonPose& Pose();

  // For every playback, after its own handlers.
  Signal<> onComplete;
  Signal<std::string_view> onEvent;

 protected:
  // From the skeleton's layout units to the object's space.
  struct Framing {
    float scale = 1;
    Vec2 origin{0};
  };
  virtual Framing Frame() const = 0;

  void OnCreate() override;

 private:
  void Animate() override;
  void Advance(Playback& playback, float seconds);

  Asset<SkeletonData> _data;
  std::string _animation;
  bool _loop = true;
  bool _unscaled = false;
  bool _randomStart = false;
  float _speed = 1;
  std::vector<std::shared_ptr<Playback>> _tracks;
  SkeletonPose _pose;
};

// A skeleton in the world, where 100 of its units are one of the object's.
class SkeletonSprite : public SkeletonPlayer {
 protected:
  Framing Frame() const override;
};

// A skeleton in the UI, unit for unit at the object's pivot. One that has a box, as creatures do, is fitted
// into the object's rectangle instead. It catches no touches.
class SkeletonImage : public SkeletonPlayer {
 protected:
  Framing Frame() const override;
};

}  // namespace Pelagon
