#pragma once

#include "engine/animation/skeleton.h"
#include "screens/game/ui_game_page_item_animation.h"

namespace Pelagon {

struct BaseEventArgs;

// A piece of the HUD that plays one animation of a skeleton.
class HudSkeleton : public Component {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  void PlayOnce(Action onComplete);

  std::string _animName;
  Ref<SkeletonImage> _skeletonGraphic;
  Ref<Playback> _animationState;
};

// The combo counter: it bursts in with the first fish and pops with each further one, until the fish is hurt.
class UIGamePageCombo : public HudSkeleton {
 public:
  void Fields(FieldVisitor& field) override;
  void Show();
  void Hide() { Object()->SetActive(false); }

 protected:
  void OnCreate() override;

 private:
  Ref<UIGamePageItemAnimation> _textAnim;
  bool _hasCompleteCallback = false;  // while the burst plays
};

// Flies an orb from each eaten fish to the experience bar, which glows as it arrives.
class UIGamePageExpSlider : public HudSkeleton {
 public:
  void Fields(FieldVisitor& field) override;
  void InitData() { _inAnim = false; }

 protected:
  void OnCreate() override;

 private:
  void OnAIDeath(const BaseEventArgs& args);
  void PlayGlow();

  Ref<SceneObject> _barRect, _sliderFxGo;
  bool _inAnim = false;
};

// The storm of a clear-screen charge.
class UIGamePageClearScreenAnim : public HudSkeleton {
 public:
  // Ignored while it plays.
  void PlayAnim(Action callback = nullptr);
  void Hide();

 private:
  void OnAnimComplete();

  Action _callback;
  bool _inAnim = false;
};

}  // namespace Pelagon
