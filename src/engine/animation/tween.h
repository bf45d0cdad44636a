#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/curve.h"
#include "engine/scene/scene_object.h"

namespace Pelagon {

enum class LoopMode { Restart, PingPong };

// A handle to a running tween or sequence; it does nothing once that has ended. A tween plays from the
// moment it is made, takes its start value when it first moves, and ends when any of its targets does.
//
//   Tweens::Sequence(this)
//       .Then(Tweens::Scale(icon, 1.3f, 0.2f))
//       .With(Tweens::Fade(image, 0, 0.2f).Eased(Ease::Linear))
//       .OnComplete({this, &Page::Close});
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(Ref<Tracked> state) : _state(state) {}

  Tween Eased(Ease ease) const;  // out-quad unless said otherwise
  Tween Eased(const Curve& curve) const;
  Tween Delayed(float seconds) const;
  Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;
  Tween Unscaled(bool unscaled = true) const;
  // Stands still while play is held, however it is timed: for a tween that ends in something done for the
  // player, such as a reward that lands.
  Tween HeedsHold(bool heeds = true) const;
  Tween Named(std::string_view id) const;
  Tween EndsWith(Ref<Tracked> owner) const;
  Tween OnComplete(Action action) const;
  Tween OnKill(Action action) const;  // when it ends without completing

  // For sequences. A step belongs to the sequence from then on; give it its delay and loops before.
  Tween Then(Tween step) const;  // after all that is there
  Tween With(Tween step) const;  // from the start of the last Then
  Tween At(float seconds, Tween step) const;
  Tween ThenWait(float seconds) const;
  Tween ThenCall(Action action) const;

  bool Active() const;
  explicit operator bool() const { return Active(); }
  Tween Pause() const;
  Tween Play() const;
  void Restart() const;   // from the start values
  void Kill() const;      // stops where it is
  void Complete() const;  // jumps to the end, with its callbacks; an endless one is killed

 private:
  Ref<Tracked> _state;
};

namespace Tweens {

Tween Sequence(Ref<Tracked> owner);

// Calls `begin` before the first step, and the function that it returns with the eased progress, 0 to 1.
using Stepper = std::function<void(float)>;
Tween Custom(Ref<Tracked> target, float seconds, std::function<Stepper()> begin);

// Any property that Lerp knows.
template <class T, class Get, class Set, class V>
Tween Property(Ref<T> target, Get get, Set set, V to, float seconds) {
  return Custom(target, seconds, [=] {
    return
        [=, from = V(std::invoke(get, *target))](float t) { std::invoke(set, *target, Lerp(from, to, t)); };
  });
}

template <class T>
Tween Tint(Ref<T> target, Color to, float seconds) {
  return Property(target, &T::Tint, &T::SetTint, to, seconds);
}

template <class T>
Tween Fade(Ref<T> target, float alpha, float seconds) {
  return Property(target, &T::Alpha, &T::SetAlpha, alpha, seconds);
}

Tween Number(Ref<Tracked> owner, float from, float to, float seconds, Stepper set);

Tween Move(Ref<SceneObject> object, Vec3 to, float seconds);  // in the world
Tween MoveLocal(Ref<SceneObject> object, Vec3 to, float seconds);
Tween MoveLocalX(Ref<SceneObject> object, float to, float seconds);
Tween MoveLocalY(Ref<SceneObject> object, float to, float seconds);
Tween MoveAnchored(Ref<SceneObject> object, Vec2 to, float seconds);
Tween MoveAnchoredX(Ref<SceneObject> object, float to, float seconds);
Tween MoveAnchoredY(Ref<SceneObject> object, float to, float seconds);
// From where it is through the points, in straight lines, with progress measured by distance.
Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds);
Tween LocalPath(Ref<SceneObject> object, std::vector<Vec3> points, float seconds);
Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds);
Tween Scale(Ref<SceneObject> object, float to, float seconds);
Tween ScaleX(Ref<SceneObject> object, float to, float seconds);
Tween ScaleY(Ref<SceneObject> object, float to, float seconds);
Tween Rotate(Ref<SceneObject> object, float degrees, float seconds);  // to that local z angle, the short way
Tween RotateBy(Ref<SceneObject> object, float degrees, float seconds);  // can be many turns
Tween Resize(Ref<SceneObject> object, Vec2 sizeDelta, float seconds);

void Kill(std::string_view id);
// Every tween and sequence that has this target or owner. Pooled objects need it: they never end.
void KillOf(Ref<Tracked> target);
int Count();

}  // namespace Tweens
}  // namespace Pelagon
