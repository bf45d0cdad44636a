/*
 * Holds the motions of offer windows: a looping wiggle for the button, the slide and pop of the
 * window, a turning light and a delayed button. The window's motions are only added to its open
 * and close animations here; the others start at once.
 */
#include "screens/common/offer_motion.h"

#include "gameplay/tables/constant_mgr.h"
#include "ui/animations/in_place_animations.h"
#include "ui/animations/move_animations.h"

namespace Pelagon {
namespace {

constexpr float kRestTime = 1;
constexpr float kSwell = 1.1f;
constexpr float kSwellTime = 0.25f;
constexpr float kTilt = 15;
constexpr float kTiltTime = 0.2f;
constexpr float kOpenTime = 0.2f;
constexpr float kCloseTime = 0.375f;
constexpr float kTurnTime = 10;
constexpr float kRevealDelay = 2;

}  // namespace

void OfferWiggle::Start(Ref<SceneObject> button) {
  // The old loop must end before the reset below, or it would go on moving the same button.
  _sequence.Kill();
  _rectTransform = button;
  // A loop cut short can leave the button swollen or tilted, and the new one assumes size 1 and no
  // angle.
  _rectTransform->SetLocalScale(1);
  _rectTransform->SetLocalEulerAngles(Vec3(0));

  // One round takes 1 + 0.25 + 5 × 0.2 + 0.25 + 1 = 3.5 seconds. The closing and opening rests
  // meet, so the button stands still for 2 seconds between wiggles.
  _sequence = Tweens::Sequence(button).ThenWait(kRestTime).Then(Tweens::Scale(button, kSwell, kSwellTime));
  for (const float angle : {-kTilt, kTilt, -kTilt, kTilt, 0.0f}) {
    _sequence.Then(Tweens::Rotate(button, angle, kTiltTime));
  }
  _sequence.Then(Tweens::Scale(button, 1.0f, kSwellTime)).ThenWait(kRestTime).Loops(Tween::kForever);
}

void AddOfferSlide(UIPanel& panel, Ref<SceneObject> bgRect, const std::vector<Ref<SceneObject>>& rectList,
                   const std::vector<float>& waitTimes) {
  panel.OpenAnimation.Add<MoveUpFromDownAnimation>(bgRect, Ease::OutCubic, kOpenTime);
  panel.OpenAnimation.Add<InterfaceUpAnimation>(rectList, waitTimes, ConstantMgr::Config().uiAnimCurve,
                                                kOpenTime);
  panel.CloseAnimation.Add<MoveDownAnimaiton>(bgRect, 1.0f, Ease::InCubic, kCloseTime);
}

Tween TurnLight(Ref<SceneObject> light) {
  // Linear, so that one full turn runs into the next without slowing at the seam.
  return Tweens::RotateBy(light, 360, kTurnTime).Eased(Ease::Linear).Loops(Tween::kForever);
}

void RevealLater(Ref<SceneObject> button) {
  // A window that is used again must not be served by the wait of its last opening.
  Tweens::KillOf(button);
  button->SetActive(false);
  Tweens::Sequence(button).ThenWait(kRevealDelay).OnComplete({button, [button] { button->SetActive(true); }});
}

}  // namespace Pelagon
