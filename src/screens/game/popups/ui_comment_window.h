#pragma once

#include "ui/panels/ui_window.h"

namespace Pelagon {

class MyButton;

// Freezes the game to ask for a rating.
class UICommentWindow : public UIWindow {
 public:
  void Fields(FieldVisitor& field) override;

 protected:
  void OnCreate() override;
  void InitWindow(const std::any& arg) override;

 private:
  void ClosePrompt();
  void OnCloseBtnClick();
  void OnConfirmBtnClick();

  Ref<SceneObject> _bgRect;
  Ref<MyButton> _closeBtn, _confirmBtn;
  bool _isOpen = false;
};

}  // namespace Pelagon
