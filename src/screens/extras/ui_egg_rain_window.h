#pragma once

#include "screens/common/offer_motion.h"
#include "ui/panels/ui_window.h"

namespace Pelagon {

class MyButton;
class MyText;

// Offers a rain of eggs, for diamonds or as a reward. Its argument is an EggRainOffer.
class UIEggRainWindow : public UIWindow {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;

 private:
  void DiamondBuySkinOnClick();
  void VideoOnClick();
  void CancelOnClick() { CloseWindow(); }
  void StartRain();
  void CloseWindow();

  Ref<SceneObject> _bgRect;
  Ref<MyButton> _diamondBuyBtn, _videoBtn, _cancelBtn, _closeBtn;
  Ref<MyText> _descTxt, _diamondPriceTxt;
  std::vector<Ref<SceneObject>> _rectList;
  std::vector<float> _waitTimes;
  int _skinLv = 0;
  int _diamondPrice = 0;
  float _duration = 0;
  float _bornTime = 0;
  bool _isTaken = false;
  OfferWiggle _wiggle;
};

}  // namespace Pelagon
