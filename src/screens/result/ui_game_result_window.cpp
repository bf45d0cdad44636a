/*
 * Shows the result of a game as a chain of animations and credits the theme fragments it brought.
 * The labels count up, the player's own row climbs the ranking, and then, if fragments are being
 * gathered, they fly to the bar and fill it. Each step starts the next from its completion
 * callback. Closing can cut the chain at any point: OnClosing stops what it can, _isCloseWin turns
 * late callbacks away, and CreditFragments makes up for a credit not yet given. The buttons then
 * leave for the main page or start a new game.
 */
#include "screens/result/ui_game_result_window.h"

#include <fmt/format.h>

#include "engine/core/frame.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/image.h"
#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "framework/update_manager.h"
#include "gameplay/game_ctrl.h"
#include "gameplay/player/player_ctrl.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/tables/constant_mgr.h"
#include "screens/common/screen_calls.h"
#include "screens/common/top_bar.h"
#include "screens/common/ui_game_result_window_item.h"
#include "screens/game/ui_game_page.h"
#include "ui/animations/move_animations.h"
#include "ui/effects/ui_fx_ctrl.h"
#include "ui/language/my_text.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {
namespace {

constexpr float kSlideTime = 0.375f;

constexpr int kScoreText = 1013, kTotalText = 1014, kEatenText = 1015, kComboText = 1016;
constexpr float kLabelFadeOutTime = 0.05f;
constexpr float kLabelFadeInTime = 0.7f;
constexpr float kLabelCountTime = 1.2f;

constexpr int kRowsClimbed = 30;
constexpr int kRowsAboveOwn = 5;
constexpr float kLiftedScale = 1.2f;
constexpr float kLiftTime = 1.1f;
constexpr float kClimbTime = 1.5f;
constexpr float kLandTime = 0.5f;

constexpr float kFragmentStartScale = 1.3f, kFragmentEndScale = 0.9f;
constexpr float kFragmentCountTime = 1;
constexpr float kSettleDelay = 0.4f;

const PlayerGameInfo& GameInfo() { return PlayerCtrl::Instance().Player()->Info(); }
int FragmentsNeeded() { return ConstantMgr::Config().mechThemeSuiPianCount; }
// Fixed when the game ended, while the record gets them only when they are credited.
const GameFragments& Fragments() { return GameCtrl::Instance().Fragments(); }

}  // namespace

void UIGameResultWindow::Fields(FieldVisitor& field) {
  field("bg", _bg);
  field("topRect", _topRect);
  field("backBtn", _backBtn);
  field("retryBtn", _retryBtn);
  field("scrollRectExResult", _scrollRectExResult);
  field("selfItem", _selfItem);
  field("scoreText", _scoreText);
  field("maxScoreText", _maxScoreText);
  field("killText", _killText);
  field("dokillText", _dokillText);
  field("sliderGo", _sliderGo);
  field("processSlider", _processSlider);
  field("processScoreImg", _processScoreImg);
  field("processText", _processText);
}

void UIGameResultWindow::OnCreate() {
  KeepBelowUnsafeTop(_topRect);
  OpenAnimation.Add<MoveUpFromDownAnimation>(_bg, Ease::OutBack, kSlideTime);
  CloseAnimation.Add<MoveDownAnimaiton>(_bg, 1.0f, Ease::Linear, kSlideTime);
  OnClose.Add(this, &UIGameResultWindow::OnClosing);
  _backBtn->onClick.Add(this, &UIGameResultWindow::OnBackBtnClick);
  _retryBtn->onClick.Add(this, &UIGameResultWindow::OnRetryBtnClick);
  // Taken once at creation, so each opening passes the same number to FillRankingList.
  _viewCount = _scrollRectExResult->viewCount;
  // The flight moves the row away, so FlyOwnRow needs this to put it back for the next opening.
  _selfItemStartPos = _selfItem->Object()->AnchoredPosition();
}

void UIGameResultWindow::InitWindow(const std::any&) {
  // Left over from an earlier opening, these would block the animations and the credit.
  _isCloseWin = _isAddScore = _isAnimEnd = _showNewThemePopup = false;
  _sliderGo->SetActive(Fragments().Gathering());
  // The bar starts at the count from before this game; CountUpFragments raises it later.
  if (Fragments().Gathering()) ShowFragments(static_cast<float>(Fragments().before));

  _selfIndex = FillRankingList(*_scrollRectExResult, _viewCount);
  _selfResultData = PlayerMgr::Instance().ScoreRankingDatas().at(_selfIndex);
  // The list starts 30 rows past the player's own, so that it has a way to climb. From index 12 it
  // starts at 42.
  _scrollRectExResult->SetToIndex(_selfIndex + kRowsClimbed, 0);
  _selfItem->Object()->SetActive(false);
  TextAnim();
}

void UIGameResultWindow::TextAnim() {
  // Unscaled, so that it also runs while game time stands still; CloseAndUnfreeze sets the scale
  // back to 1.
  _textSeq = Tweens::Sequence(this).Unscaled();
  float time = 0;
  const auto add = [this, &time](Ref<MyText> label, int textId, double value) {
    const auto show = [label, textId, value](float progress) {
      label->SetText(std::to_string(static_cast<long long>(value * progress)), textId);
    };
    show(0);
    Tweens::Fade(label, 0, kLabelFadeOutTime).Unscaled();
    const auto fadeIn = [label](float alpha) { label->SetAlpha(alpha); };
    _textSeq.At(time, Tweens::Number(label, 0, 1, kLabelFadeInTime, fadeIn));
    // Only the fade moves the time on, so a label counts while the next one fades in. The fades
    // start at 0, 0.7, 1.4 and 2.1 seconds, the last count starts at 2.8, and the row sets off at
    // 2.8 too.
    time += kLabelFadeInTime;
    _textSeq.At(time, Tweens::Number(label, 0, 1, kLabelCountTime, show));
  };
  add(_killText, kEatenText, GameInfo().killCount);
  add(_dokillText, kComboText, GameInfo().maxCombo);
  add(_scoreText, kScoreText, GameInfo().score);
  add(_maxScoreText, kTotalText, _selfResultData.num);

  // The last label is still counting when the row takes off.
  _rowSeq =
      Tweens::Sequence(this).Unscaled().ThenWait(time).OnComplete({this, &UIGameResultWindow::FlyOwnRow});
}

// Index 12 gives 5, so some better players stay in view above the row. Index 3 gives 0, as there
// are not five rows above it.
int UIGameResultWindow::RowsAboveOwn() const { return _selfIndex > kRowsAboveOwn ? kRowsAboveOwn : 0; }

void UIGameResultWindow::FlyOwnRow() {
  const Ref<SceneObject> row = _selfItem->Object();
  row->SetActive(true);
  row->SetAnchoredPosition(_selfItemStartPos);
  row->SetLocalScale(1);
  _selfItem->InitData(_selfResultData, _selfIndex);
  // Lifting takes 1.1 seconds and climbing 1.5, so the row has its full size before LandOwnRow
  // starts the next tween on it.
  _rowSeq = Tweens::Scale(row, kLiftedScale, kLiftTime).Unscaled();
  _scrollRectExResult->SetIndexAnim(_selfIndex, RowsAboveOwn(), {this, &UIGameResultWindow::LandOwnRow},
                                    kClimbTime, Ease::Linear);
}

void UIGameResultWindow::LandOwnRow() {
  // OnClosing kills the tweens but not the list's climb, so this callback can still arrive after
  // the close.
  if (_isCloseWin) return;
  // Puts the list at its final place before the position of the gap is read; a later shift would
  // make the row land beside it.
  _scrollRectExResult->SetToIndex(_selfIndex, RowsAboveOwn());
  const Ref<SceneObject> row = _selfItem->Object();
  const Vec3 gap = _scrollRectExResult->GetScrollItemByIndex(_selfIndex)->Object()->Position();
  _rowSeq = Tweens::Sequence(this)
                .Unscaled()
                .Then(Tweens::Scale(row, 1.0f, kLandTime))
                .With(Tweens::Move(row, gap, kLandTime).Eased(Ease::Linear))
                .OnComplete({this, &UIGameResultWindow::OnOwnRowLanded});
}

void UIGameResultWindow::OnOwnRowLanded() {
  _isAnimEnd = true;
  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_ResultWindow_AnimEnd);
  // The list's own entry is now in the same place, so the flying copy is no longer needed.
  _selfItem->Object()->SetActive(false);
  PlayGatherThemeAnim();
}

void UIGameResultWindow::ShowFragments(float count) {
  // The bar moves smoothly while the text shows whole fragments: 3.7 of 10 fills 0.37 and reads
  // 3/10.
  _processSlider->SetValue(count / static_cast<float>(FragmentsNeeded()));
  _processText->SetText(fmt::format("{}/{}", static_cast<int>(count), FragmentsNeeded()));
}

void UIGameResultWindow::PlayGatherThemeAnim() {
  if (_isCloseWin || !Fragments().Gathering()) return;
  UIFxCtrl::Instance().PlayAddScorePrizeTween(
      FxPrefabPath::fx_feiTitleUnlockPrize, _killText->Object()->Position(),
      _processScoreImg->Object()->Position(), _processScoreImg->GetSprite(),
      {this, &UIGameResultWindow::CountUpFragments}, kFragmentStartScale, kFragmentEndScale);
}

void UIGameResultWindow::CountUpFragments() {
  // The flight effect is not among the tweens that OnClosing kills, so its callback may come late.
  if (_isCloseWin) return;
  const int end = Fragments().after;
  const auto step = [this, end](float count) {
    ShowFragments(count);
    // Going from 3 to 5, a count of 4.9 is cut to 4 and goes on, and 5 ends it.
    if (static_cast<int>(count) < end) return;
    // Stops further steps, each of which would start another settle timer.
    _vediowTw.Kill();
    _settleTimer =
        Extension::StartTimer(this, kSettleDelay, 1, &UIGameResultWindow::OnFragmentsCounted, nullptr, true);
  };
  _vediowTw = Tweens::Number(this, static_cast<float>(Fragments().before), static_cast<float>(end),
                             kFragmentCountTime, step)
                  .Unscaled();
}

void UIGameResultWindow::OnFragmentsCounted() {
  UIController::Instance()->HideBlocker();
  if (CreditFragments()) ShowNewThemePopup();
}

// Runs from the end of the count or from closing, whichever comes first, and the exchange turns
// the later call away. True means that this credit filled the bar, so at most one caller per
// opening goes on to the new theme popup.
bool UIGameResultWindow::CreditFragments() {
  if (std::exchange(_isAddScore, true) || !Fragments().Gathering()) return false;
  PlayerMgr::Instance().Pay(Fragments().debt);
  return Fragments().FillTheBar();
}

// Until now the sea stays, even where leaving the game has written the machines into the record.
void UIGameResultWindow::ShowNewThemePopup() {
  PlayerMgr::Instance().Pay(Fragments().themeDebt);
  EventDispatcher::Instance().TriggerEvent(
      EventArgsOne<ThemeType>(EnumEventType::Event_ThemeWindow_ChooseItem, ThemeType::Mech));
  OpenNewThemePopup();
}

void UIGameResultWindow::OnClosing() {
  _isCloseWin = true;
  for (const Tween& animation : {_textSeq, _rowSeq, _vediowTw}) animation.Kill();
  _settleTimer.ForceEnd();
  // Credits what the cut animation had not credited yet. The popup is left to the buttons, which
  // open it after this window has been closed.
  _showNewThemePopup = CreditFragments();
}

void UIGameResultWindow::CloseAndUnfreeze() {
  Time::SetScale(1);
  // The buttons read _showNewThemePopup right after this, so they rely on OnClosing having run by
  // the time the call returns.
  UIController::Instance()->CloseWindowByType<UIGameResultWindow>();
}

// Both buttons take the blocker down, so they can be hit again while the window slides away.
void UIGameResultWindow::OnBackBtnClick() {
  if (_isCloseWin) return;
  CloseAndUnfreeze();
  UIController::Instance()->HideBlocker();
  GameCtrl::Instance().ReturnToMainPage();
  // Comes after the return to the main page, so the popup opens there and not over the ended game.
  if (_showNewThemePopup) ShowNewThemePopup();
}

void UIGameResultWindow::OnRetryBtnClick() {
  if (_isCloseWin) return;
  CloseAndUnfreeze();
  // Comes before the restart, so the new theme has been chosen by the time StartGame runs.
  if (_showNewThemePopup) ShowNewThemePopup();
  UIController::Instance()->HideBlocker();
  GameCtrl& game = GameCtrl::Instance();
  // The order matters: the ended game is cleared away first, the starting level is set before the
  // new game starts, and the page loads its data last, from the game that is now running.
  game.Dispose();
  game.SetStartPlayerLv();
  game.StartGame();
  UIController::Instance()->CurrentPage().As<UIGamePage>()->InitData();
}

}  // namespace Pelagon
