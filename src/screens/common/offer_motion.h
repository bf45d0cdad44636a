#pragma once

#include "engine/animation/tween.h"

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

// Turns the light behind a reward for as long as it exists.
Tween TurnLight(Ref<SceneObject> light);

// Hides the button that passes an offer up, and shows it once the offer has had time to be read.
void RevealLater(Ref<SceneObject> button);

}  // namespace Pelagon
