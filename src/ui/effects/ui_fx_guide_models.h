#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "ui/effects/ui_fx_models.h"

namespace Pelagon {

class Drawable;

// The steering hint: a finger that draws a figure eight three times.
class UIFxGuideMoveModel : public UIFxModel {
 public:
  void Fields(FieldVisitor& field) override;
  void Init(Action onShown);

 private:
  void PlayHuaDaoFinger(Action onShown);

  Ref<Drawable> _huaDaoFinger;
};

// The merge hint: a finger that slides once from one tray to another.
class UIFxGuideMeargeModel : public UIFxModel {
 public:
  void Fields(FieldVisitor& field) override;
  // Does nothing unless it has both world positions.
  void Init(std::optional<Vec3> start, std::optional<Vec3> end);

 private:
  void Play();

  Ref<Drawable> _huaDaoFinger;
  Vec3 _startVec{0};
  Vec3 _endVec{0};
  Tween _seq;
};

}  // namespace Pelagon
