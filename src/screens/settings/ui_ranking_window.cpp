/*
 * Fills the ranking list each time the window opens and scrolls it to the player's row. The list's
 * view count is read once in OnCreate, and InitWindow passes it on.
 */
#include "screens/settings/ui_ranking_window.h"

#include "gameplay/record/player_mgr.h"
#include "screens/common/ui_game_result_window_item.h"
#include "screens/settings/slide_open.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {

void UIRankingWindow::Fields(FieldVisitor& field) {
  field("bg", _bg);
  field("backBtn", _backBtn);
  field("scrollRectExResult", _scrollRectExResult);
}

void UIRankingWindow::OnCreate() {
  AddSlideOpenAndClose(*this, _bg);
  _backBtn->onClick.Add(this, [] { UIController::Instance()->CloseWindowByType<UIRankingWindow>(); });
  _viewCount = _scrollRectExResult->viewCount;
}

void UIRankingWindow::InitWindow(const std::any&) {
  const int place = FillRankingList(*_scrollRectExResult, _viewCount);
  const std::vector<RankingRoleData>& ranking = PlayerMgr::Instance().ScoreRankingDatas();
  // A place at or past the end means there is no row to read, so the list is left unscrolled.
  if (place >= std::ssize(ranking)) return;
  _selfResultData = ranking[place];
  _scrollRectExResult->SetToIndex(place, 0);
}

}  // namespace Pelagon
