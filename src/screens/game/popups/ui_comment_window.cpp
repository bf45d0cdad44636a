/*
 * Stops time while it asks for a rating, and records the answer in PlayerMgr's comment count. Both
 * buttons go through ClosePrompt, which lets the game run again before the answer is stored.
 */
#include "screens/game/popups/ui_comment_window.h"

#include "engine/core/frame.h"
#include "gameplay/game_ctrl.h"
#include "gameplay/record/player_mgr.h"
#include "platform/bridge/platform_factory.h"
#include "screens/common/spring_open.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {

void UICommentWindow::Fields(FieldVisitor& field) {
  field("bgRect", _bgRect);
  field("closeBtn", _closeBtn);
  field("confirmBtn", _confirmBtn);
}

void UICommentWindow::OnCreate() {
  AddSpringOpen(*this, _bgRect);
  _closeBtn->onClick.Add(this, &UICommentWindow::OnCloseBtnClick);
  _confirmBtn->onClick.Add(this, &UICommentWindow::OnConfirmBtnClick);
}

void UICommentWindow::InitWindow(const std::any&) {
  _isOpen = true;
  Time::SetScale(0);
}

// Clearing _isOpen makes both click handlers ignore further taps, so one prompt changes the count
// once.
void UICommentWindow::ClosePrompt() {
  _isOpen = false;
  Time::SetScale(1);
  UIController::Instance()->CloseWindowByType<UICommentWindow>();
  GameCtrl::Instance().SetIsPause(false);
}

void UICommentWindow::OnCloseBtnClick() {
  if (!_isOpen) return;
  ClosePrompt();
  // Declining only counts up, say from 0 to 1, whereas confirming overwrites the count with -1.
  PlayerMgr::Instance().SetShowCommentTimes(PlayerMgr::Instance().ShowCommentTimes() + 1);
}

void UICommentWindow::OnConfirmBtnClick() {
  constexpr int kNeverAgain = -1;
  if (!_isOpen) return;
  ClosePrompt();
  PlayerMgr::Instance().SetShowCommentTimes(kNeverAgain);
  PlatformFactory::Instance().showComment();
}

}  // namespace Pelagon
