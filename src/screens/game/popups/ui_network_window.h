#pragma once

#include "ui/panels/ui_window.h"

namespace Pelagon {

class MyButton;
class MyText;

// Keeps the game frozen while the device is offline.
class UINetworkWindow : public UIPopup {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;
  void InitPopup() override {}

 private:
  void Update() override;
  void OnAgainBtnClick();

  Ref<SceneObject> _bgRect, _bgImgRect;
  Ref<MyText> _descText;
  Ref<MyButton> _againBtn;
};

}  // namespace Pelagon
