#pragma once

#include "engine/animation/tween.h"
#include "ui/panels/ui_panel.h"

namespace Pelagon {

// Draws the eye to an offer's button, over and over, until the button goes.
class OfferWiggle {
 public:
  void Start(Ref<SceneObject> button);  // from the beginning, if it is running
  bool IsRunning() const { return _sequence.Active(); }

 private:
  Ref<SceneObject> _rectTransform;
  Tween _sequence;
};

// The window slides up while its parts pop in, each after its wait, and slides down to close.
void AddOfferSlide(UIPanel& panel, Ref<SceneObject> bgRect, const std::vector<Ref<SceneObject>>& rectList,
                   const std::vector<float>& waitTimes);

// Turns the light behind a reward for as long as it exists.
Tween TurnLight(Ref<SceneObject> light);

// Hides the button that passes an offer up, and shows it once the offer has had time to be read.
void RevealLater(Ref<SceneObject> button);

}  // namespace Pelagon
