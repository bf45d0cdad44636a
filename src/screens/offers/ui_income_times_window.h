/*
 * Declares a window with two ways to the same result: both buttons lead to StartMultiplier, and
 * only the diamond one has a price.
 */
#pragma once

#include "framework/long2.h"
#include "screens/common/offer_motion.h"
#include "ui/panels/ui_window.h"

namespace Pelagon {

class MyButton;
class MyText;

// Offers the timed income multiplier, for diamonds or as a reward.
class UIIncomeTimesWindow : public UIWindow {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;

 private:
  void OnDiamondBtnClick();
  void OnAdBtnClick();
  void StartMultiplier();
  void CloseWindow();

  Ref<SceneObject> _bgRect, _lightImg;
  Ref<MyButton> _diamondBtn, _adBtn, _closeBtn;
  Ref<MyText> _incomeMulText, _diamondCost;
  std::vector<Ref<SceneObject>> _rectList;
  std::vector<float> _waitTimes;
  // Read from the constants on each opening; shown on the button and charged from here.
  Long2 _diamondCostValue;
  OfferWiggle _wiggle;
};

}  // namespace Pelagon
