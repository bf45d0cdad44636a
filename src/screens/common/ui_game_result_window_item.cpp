/*
 * Fills and animates a ranking row from the player's score ranking, and sizes the list that holds
 * such rows. The list gives a row its index, which picks the entry to show. In the result window
 * the player's own row stays hidden until the window's animation ends, and an event then makes the
 * rows fill themselves again.
 */
#include "screens/common/ui_game_result_window_item.h"

#include <fmt/format.h>

#include "engine/host/host.h"
#include "engine/widgets/image.h"
#include "framework/assets/asset_helper.h"
#include "framework/event_dispatcher.h"
#include "framework/text/tools_util.h"
#include "gameplay/record/player_mgr.h"
#include "screens/result/ui_game_result_window.h"
#include "ui/language/my_text.h"

namespace Pelagon {
namespace {

constexpr int kMedalCount = 3;
constexpr int kNameWidth = 10;
constexpr float kSlideTimePerRow = 0.375f / 6;

}  // namespace

void UIGameResultWindowItem::Fields(FieldVisitor& field) {
  field("win", _win);
  field("fristGo", _fristGo);
  field("secGo", _secGo);
  field("thirdGo", _thirdGo);
  field("rank", _rank);
  field("country", _country);
  field("name", _name);
  field("scoreText", _scoreText);
  field("palyerBg", _palyerBg);
  field("isItem", _isItem);
}

void UIGameResultWindowItem::OnCreate() {
  _selfRect = Object();
  // This second fill is what brings the player's hidden row back. The flying row isn't a list
  // item, so it is left alone.
  EventDispatcher::Instance().AddListener(EnumEventType::Event_ResultWindow_AnimEnd, this, [this] {
    if (_isItem) InitData();
  });
}

void UIGameResultWindowItem::SetIndex(int index) {
  ScrollRectItem::SetIndex(index);
  // Kept as the place where SucGoAnim() ends its slide, so the row must already be in position
  // here.
  _startPos = Object()->AnchoredPosition();
  InitData();
}

void UIGameResultWindowItem::InitData() {
  const std::vector<RankingRoleData>& ranking = PlayerMgr::Instance().ScoreRankingDatas();
  // An index outside the ranking leaves the row as it was.
  if (Index() >= 0 && Index() < std::ssize(ranking)) InitData(ranking[Index()], Index());
}

void UIGameResultWindowItem::InitData(const RankingRoleData& data, int index) {
  _selfResultData = data;
  const bool isOwnRow = data.isPlayer && data.name == PlayerMgr::Instance().PlayerName();
  ShowRank(index);
  _palyerBg->SetActive(isOwnRow);
  _name->SetText(ToolsUtil::GetSubString(data.name, kNameWidth));
  _scoreText->SetText(fmt::format("{:.0f}", data.num));
  _country->SetSprite(AssetHelper::GetCountry(data.country));
  // The gap that the flying row lands in.
  if (_win) Object()->SetActive(!isOwnRow || _win->IsAnimEnd());
}

void UIGameResultWindowItem::ShowRank(int index) {
  _fristGo->SetActive(index == 0);
  _secGo->SetActive(index == 1);
  _thirdGo->SetActive(index == 2);
  // The first three places show a medal object instead of a number; index 3 is the first to show
  // one, "4".
  _rank->Object()->SetActive(index >= kMedalCount);
  _rank->SetText(std::to_string(index + 1));
}

void UIGameResultWindowItem::SucGoAnim() {
  // Starts one screen width to the right of its place.
  _selfRect->SetAnchoredPosition(_startPos + Vec2(CurrentHost().ScreenSize().x, 0));
  // The first row takes 0.0625 seconds and the sixth 0.375.
  Tweens::MoveAnchoredX(_selfRect, _startPos.x, static_cast<float>(Index() + 1) * kSlideTimePerRow)
      .Eased(Ease::OutBack)
      .Unscaled();
}

int FillRankingList(ScrollRectEx& list, int viewCount) {
  const std::vector<RankingRoleData>& ranking = PlayerMgr::Instance().ScoreRankingDatas();
  const int count = static_cast<int>(ranking.size());
  // No more row objects than entries: 8 wanted for a ranking of 5 gives 5. It is set before the
  // list is built.
  list.viewCount = std::min(viewCount, count);
  list.UpdateContne(count);
  // With no player in the ranking this gives the number of entries, which is one past the last
  // valid index.
  return static_cast<int>(std::ranges::find_if(ranking, &RankingRoleData::isPlayer) - ranking.begin());
}

}  // namespace Pelagon
