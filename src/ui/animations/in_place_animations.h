#pragma once

#include "ui/animations/ui_animation.h"

namespace Pelagon {

class CanvasGroup;

// From one uniform scale to another, also while the game is frozen.
class ScaleInOutAnimation : public UIAnimation {
 public:
  ScaleInOutAnimation(Ref<SceneObject> rect, float startValue, float endValue, Ease ease, float duration)
      : UIAnimation(rect, ease, duration), _startValue(startValue), _endValue(endValue) {}

 protected:
  void DoAnimation() override;

 private:
  float _startValue;
  float _endValue;
};

// From one opacity to another, also while the game is frozen.
class FadeInOutAnimation : public UIAnimation {
 public:
  FadeInOutAnimation(Ref<CanvasGroup> canvasGroup, float startValue, float endValue, float duration);

 protected:
  void DoAnimation() override;
  bool HasTarget() const override { return static_cast<bool>(_canvasGroup); }

 private:
  Ref<CanvasGroup> _canvasGroup;
  float _startValue;
  float _endValue;
};

// Only waits, also while the game is frozen.
class StayAnimaiton : public UIAnimation {
 public:
  using UIAnimation::UIAnimation;

 protected:
  void DoAnimation() override;
  bool HasTarget() const override { return true; }
};

// Bobs for good. As it has no end to wait for, it lets the panel go on at once.
class FloatUpAndDownAnimation : public UIAnimation {
 public:
  FloatUpAndDownAnimation() = default;
  FloatUpAndDownAnimation(Ref<SceneObject> rect, float amplitude, Ease ease, float duration)
      : UIAnimation(rect, ease, duration), _amplitude(amplitude) {}

 protected:
  void DoAnimation() override;

 private:
  float _amplitude = 0;
  Tween _loop;
};

// Base of the animations that grow several elements from nothing. A given event becomes the completion
// event, so its listeners are lost when this is the last animation of a list: use the panel's event then.
class PopInAnimation : public UIAnimation {
 protected:
  PopInAnimation(std::vector<Ref<SceneObject>> rectList, Curve curve, float duration,
                 std::shared_ptr<Signal<>> callback);

  void DoAnimation() override;
  bool HasTarget() const override { return !_rectList.empty() && _rectList.back(); }
  virtual float StartTime(std::size_t index) const = 0;

 private:
  std::vector<Ref<SceneObject>> _rectList;
  Curve _curve;
};

// The elements pop in one after another, each taking the whole duration.
class SeriesScaleInAnimation : public PopInAnimation {
 public:
  SeriesScaleInAnimation(std::vector<Ref<SceneObject>> rectList, Curve curve, float duration,
                         std::shared_ptr<Signal<>> callback = nullptr)
      : PopInAnimation(std::move(rectList), std::move(curve), duration, std::move(callback)) {}

 protected:
  float StartTime(std::size_t index) const override { return static_cast<float>(index) * _animationDuration; }
};

// Each element pops in after its own wait (none, when the list is too short). The last one completes it.
class InterfaceUpAnimation : public PopInAnimation {
 public:
  InterfaceUpAnimation(std::vector<Ref<SceneObject>> rectList, std::vector<float> waitTimes, Curve curve,
                       float duration, std::shared_ptr<Signal<>> callback = nullptr)
      : PopInAnimation(std::move(rectList), std::move(curve), duration, std::move(callback)),
        _waitTimes(std::move(waitTimes)) {}

 protected:
  float StartTime(std::size_t index) const override {
    return index < _waitTimes.size() ? _waitTimes[index] : 0;
  }

 private:
  std::vector<float> _waitTimes;
};

}  // namespace Pelagon
