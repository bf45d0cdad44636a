#pragma once

#include "ui/panels/ui_window.h"

namespace Pelagon {

class Button;
class Text;

// A ready-made question with up to two answers. Its template is "Prefabs/UI/Common/MessageBox".
class MessageBox : public UIPopup {
 public:
  void SetMessage(std::string_view msg);
  // An empty text hides that button.
  void SetMessageBox(std::string_view msg, std::string_view confirmBtnText, std::string_view refuseBtnText);

  void ClickConfirmBtn() { OnConfirm(); }
  void ClickRefuseBtn() { OnRefuse(); }
  void ClickCancelBtn() { OnCancel(); }

 protected:
  void InitPopup() override;

 private:
  Ref<Text> _MsgText;
  Ref<Button> _confirmButton;
  Ref<Button> _refuseButton;
};

}  // namespace Pelagon
