#pragma once

#include "ui/panels/ui_window.h"

namespace Pelagon {

class MyButton;
class MyText;

// Tells why play stands still while the device is offline; the watchdog holds it.
class UINetworkWindow : public UIPopup {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;
  void InitPopup() override {}

 private:
  void OnAgainBtnClick();

  Ref<SceneObject> _bgRect, _bgImgRect;
  Ref<MyText> _descText;
  Ref<MyButton> _againBtn;
};

}  // namespace Pelagon
