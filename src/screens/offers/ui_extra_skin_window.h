#pragma once

#include "metagame/tables/hex_skin_mgr.h"
#include "screens/common/offer_motion.h"
#include "ui/panels/ui_window.h"

namespace Pelagon {

class Image;
class MyButton;
class MyText;

// Offers a second skin of the level that was just merged, which is its argument.
class UIExtraSkinWindow : public UIWindow {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;

 private:
  void OnVideoBtnClick();
  void OnReceiveBtnClick();

  Ref<Image> _skinImg;
  Ref<MyText> _skinLvText, _skinName;
  Ref<MyButton> _videoBtn, _receiveBtn;
  std::vector<Ref<SceneObject>> _rectList;
  std::vector<float> _waitTimes;
  const HexSkin* _hexSkin = nullptr;
  OfferWiggle _wiggle;
};

}  // namespace Pelagon
