/*
 * Fills a question popup with its message and answers and connects its buttons. InitPopup has to
 * run first, because SetMessage and SetMessageBox use the references it stores. It connects the
 * cancel button once, whereas each call of SetMessageBox connects the answer buttons that have a
 * text.
 */
#include "ui/panels/message_box.h"

#include "engine/widgets/controls/button.h"
#include "engine/widgets/text.h"
#include "ui/animations/move_animations.h"

namespace Pelagon {
namespace {

constexpr float kPanelHeight = 792;
constexpr float kButtonPadding = 260;

void SetUpButton(Button& button, std::string_view text, const Action& onClick) {
  const Ref<SceneObject> object = button.Object();
  object->SetActive(!text.empty());
  if (text.empty()) return;

  const Ref<Text> label = object->Find("Text")->GetComponent<Text>();
  label->SetText(text);
  // Counts characters instead of bytes by skipping UTF-8 continuation bytes, whose top bits are
  // 10. Two characters at font size 40 make the button 2 * 40 + 260 = 340 wide.
  const auto characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
  object->SetSize({static_cast<float>(characters) * label->FontSize() + kButtonPadding, object->Size().y});
  // A message box may be filled more than once; removing the handler first keeps one click from
  // answering twice.
  button.onClick.Remove(onClick);
  button.onClick.Add(onClick);
}

}  // namespace

void MessageBox::InitPopup() {
  const Ref<SceneObject> panel = Object()->Find("Panel");
  _MsgText = panel->Find("Message")->GetComponent<Text>();
  _confirmButton = panel->Find("ButtonPanel/ConfirmButton")->GetComponent<Button>();
  _refuseButton = panel->Find("ButtonPanel/RefuseButton")->GetComponent<Button>();
  panel->Find("CancelButton")->GetComponent<Button>()->onClick.Add(this, &MessageBox::ClickCancelBtn);
  panel->SetSize({panel->Size().x, kPanelHeight});
  OpenAnimation.Add<MoveUpFromDownAnimation>(panel, Ease::OutCubic, UIAnimationSpeed::NORMAL);
  CloseAnimation.Add<MoveDownAnimaiton>(panel, 1.0f, Ease::InCubic, UIAnimationSpeed::NORMAL);
}

void MessageBox::SetMessage(std::string_view msg) { _MsgText->SetText(msg); }

void MessageBox::SetMessageBox(std::string_view msg, std::string_view confirmBtnText,
                               std::string_view refuseBtnText) {
  SetMessage(msg);
  SetUpButton(*_confirmButton, confirmBtnText, {this, &MessageBox::ClickConfirmBtn});
  SetUpButton(*_refuseButton, refuseBtnText, {this, &MessageBox::ClickRefuseBtn});
}

}  // namespace Pelagon
