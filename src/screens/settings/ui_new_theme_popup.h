#pragma once

#include "ui/panels/ui_window.h"

namespace Pelagon {

class MyButton;

// Announces the machine theme, in the theme window or over the result of a game.
class UINewThemePopup : public UIPopup {
 public:
  void Fields(FieldVisitor& field) override;
  void SetCloseCallback(Action callback) { _closeCallback = std::move(callback); }

 protected:
  void OnCreate() override;
  void InitPopup() override {}

 private:
  void OnGainBtnClick();

  Ref<SceneObject> _bg, _lightImg;
  Ref<MyButton> _gainBtn;
  Action _closeCallback;
};

}  // namespace Pelagon
