#pragma once

#include "engine/animation/skeleton.h"

namespace Pelagon {

// Base of the pooled skeletal effects. The skeleton is the first one on or under the effect's object.
class FxModel : public Component {
 public:
  // Gives the effect back at once; none of its pending actions runs.
  virtual void DestroyModel();
  // Sets the drawing order.
  void UpdateLayer(int layer) { _skeleton->SetSortingOrder(layer); }

  // Gives back every effect under that object.
  static void DestroyAllUnder(Ref<SceneObject> root);

 protected:
  void OnCreate() override;
  Ref<Playback> PlayOnce(std::string_view animation, Action then);

  Ref<SkeletonPlayer> _skeleton;
};

// An effect with a single animation.
class SingleAnimFxModel : public FxModel {
 public:
  void Fields(FieldVisitor& field) override { field("animName", _animName); }

 protected:
  Ref<Playback> PlayAndGiveBack(Action endAction = nullptr);

  std::string _animName;
};

// Plays once in the world, runs its end action and goes back to the pool.
class SpineFxBase : public SingleAnimFxModel {
 public:
  void Init(Action endAction = nullptr) { PlayAndGiveBack(std::move(endAction)); }
};

// The same in the UI.
class UISpineFxBase : public SpineFxBase {};

// The bite: its hit action runs when the jaws shut.
class UIAttackSpineFxModel : public SingleAnimFxModel {
 public:
  void Fields(FieldVisitor& field) override;
  void Init(Action hitAction);

 private:
  std::string _eventName;
};

// What is left of an eaten fish.
class DeathFxModel : public SingleAnimFxModel {
 public:
  void Init(int layer);
};

// The aura of the experience prop; it stays until it is given back.
class ExpPropFxModel : public SingleAnimFxModel {
 public:
  void Init(int layer);
};

// A level-up: one skeleton covers the fish while it changes, then another fades out behind it.
class LevelupFxModel : public SingleAnimFxModel {
 public:
  // animName, front, behind
  void Fields(FieldVisitor& field) override;
  void Init(int characterLayer, Action frontEndAction, Action endAction);
  void DestroyModel() override;
  bool IsPlaying() const { return _isPlaying; }

 private:
  void PlayBehind(Action endAction);

  Ref<SkeletonPlayer> _front;
  Ref<SkeletonPlayer> _behind;
  bool _isPlaying = false;
};

// An effect that opens with one animation and then loops another.
class LoopingFxModel : public FxModel {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  std::string _startAnim;
  std::string _loopAnim;
};

// The top-level prop's effect; the fish changes when its opening ends. It stays until it is given back.
class MaxLevelFxModel : public LoopingFxModel {
 public:
  void Init(int layer, Action changeAction);

 private:
  void StartLoop();
};

// A field around a fish that winds down when it is stopped.
class MagneticFxModel : public LoopingFxModel {
 public:
  void Fields(FieldVisitor& field) override;
  void Init(int layer, Action endAction);
  void Stop();
  void ForceEnd();

 private:
  std::string _endAnim;
  Action _endAction;
};

}  // namespace Pelagon
