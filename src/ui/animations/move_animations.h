#pragma once

#include "ui/animations/ui_animation.h"

// The slides by an element's own size take UIAnimationSpeed::NORMAL whatever duration they are given,
// but for MoveLeftFromRightAnimation. All follow the time scale unless they say otherwise.
namespace Pelagon {

// Base of the moves away from where the element is, by a share (0 to 1) of its size.
class MoveByShareAnimation : public UIAnimation {
 public:
  MoveByShareAnimation() = default;
  MoveByShareAnimation(Ref<SceneObject> rect, float percent, Ease ease, float duration)
      : UIAnimation(rect, ease, duration), _percent(Clamp01(percent)) {}

 protected:
  Tween SlideOut(Vec2 direction);
  void JumpToCenter();

 private:
  float _percent = 1;
};

// Base of the moves to the rest position from one size away.
class MoveInAnimation : public UIAnimation {
 public:
  using UIAnimation::UIAnimation;

 protected:
  Tween SlideIn(Vec2 direction, float seconds = UIAnimationSpeed::NORMAL);
};

// How most windows come in; also while the game is frozen.
class MoveUpFromDownAnimation : public MoveInAnimation {
 public:
  using MoveInAnimation::MoveInAnimation;

 protected:
  void DoAnimation() override { SlideIn({0, 1}).Unscaled(); }
};

class MoveDownFromUpAnimaiton : public MoveInAnimation {
 public:
  using MoveInAnimation::MoveInAnimation;

 protected:
  void DoAnimation() override { SlideIn({0, -1}); }
};

class MoveRightFromLeftAnimation : public MoveInAnimation {
 public:
  using MoveInAnimation::MoveInAnimation;

 protected:
  void DoAnimation() override { SlideIn({1, 0}); }
};

class MoveLeftFromRightAnimation : public MoveInAnimation {
 public:
  using MoveInAnimation::MoveInAnimation;

 protected:
  void DoAnimation() override { SlideIn({-1, 0}, _animationDuration); }
};

// How most windows leave; also while the game is frozen.
class MoveDownAnimaiton : public MoveByShareAnimation {
 public:
  using MoveByShareAnimation::MoveByShareAnimation;

 protected:
  void DoAnimation() override { SlideOut({0, -1}).Unscaled(); }
};

class MoveUpAnimation : public MoveByShareAnimation {
 public:
  using MoveByShareAnimation::MoveByShareAnimation;

 protected:
  void DoAnimation() override { SlideOut({0, 1}); }
};

class MoveLeftAnimaion : public MoveByShareAnimation {
 public:
  using MoveByShareAnimation::MoveByShareAnimation;

 protected:
  void DoAnimation() override { SlideOut({-1, 0}); }
};

class MoveRightAnimaion : public MoveByShareAnimation {
 public:
  using MoveByShareAnimation::MoveByShareAnimation;

 protected:
  void DoAnimation() override { SlideOut({1, 0}); }
};

class MoveDownFromCenterAnimaiton : public MoveDownAnimaiton {
 public:
  using MoveDownAnimaiton::MoveDownAnimaiton;

 protected:
  void DoAnimation() override;
};

class MoveLeftFromCenterAnimaion : public MoveLeftAnimaion {
 public:
  using MoveLeftAnimaion::MoveLeftAnimaion;

 protected:
  void DoAnimation() override;
};

class MoveRightFromCenterAnimaion : public MoveRightAnimaion {
 public:
  using MoveRightAnimaion::MoveRightAnimaion;

 protected:
  void DoAnimation() override;
};

// Ends one full height above where the element was before its jump to the centre.
class MoveUpFromCenterAnimation : public MoveUpAnimation {
 public:
  using MoveUpAnimation::MoveUpAnimation;

 protected:
  void DoAnimation() override;
};

class MoveToInitPosAnimation : public UIAnimation {
 public:
  using UIAnimation::UIAnimation;

 protected:
  void DoAnimation() override;
};

class MoveToCenterAnimation : public UIAnimation {
 public:
  using UIAnimation::UIAnimation;

 protected:
  void DoAnimation() override;
};

class MoveToAnchorPosAnimation : public UIAnimation {
 public:
  MoveToAnchorPosAnimation() = default;
  MoveToAnchorPosAnimation(Ref<SceneObject> rect, Vec2 point, Ease ease, float duration)
      : UIAnimation(rect, ease, duration), _targetPos(point) {}

 protected:
  void DoAnimation() override;

 private:
  Vec2 _targetPos{0};
};

class MoveToLocalPosAnimation : public UIAnimation {
 public:
  MoveToLocalPosAnimation() = default;
  MoveToLocalPosAnimation(Ref<SceneObject> rect, Vec2 point, Ease ease, float duration)
      : UIAnimation(rect, ease, duration), _targetPos(point) {}

 protected:
  void DoAnimation() override;

 private:
  Vec2 _targetPos{0};
};

}  // namespace Pelagon
