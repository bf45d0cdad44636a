#pragma once

#include "screens/common/offer_motion.h"
#include "ui/panels/ui_window.h"

namespace Pelagon {

class Image;
class MyButton;
class MyText;

// Offers a skin that was just paid for at a higher level. Its argument is a Vec2i: bought and free level.
class UIFreeUpgradeWindow : public UIWindow {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;

 private:
  void VideoOnClick();
  void CancelOnClick();
  void Deliver(int lv);

  Ref<MyText> _buySkinLvTxt, _freeSkinLvTxt, _buySkinName, _freeSkinName;
  Ref<Image> _buySkinImg, _freeSkinImg;
  Ref<MyButton> _videoBtn, _cancelBtn;
  std::vector<Ref<SceneObject>> _rectList;
  Curve _uiAnimCurve;
  int _buySkinLv = 0;
  int _freeSkinLv = 0;
  bool _isOwed = false;
  OfferWiggle _wiggle;
};

}  // namespace Pelagon
