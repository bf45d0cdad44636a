/*
 * Draws the HUD of a running game from the data of the player's fish, AICtrl and GameCtrl.
 * OnCreate subscribes the page to game events, and each handler reads the current values again
 * instead of adding up changes. InitData uses the same methods to redraw everything for a new
 * game, and clears alerts left from the last one. The alerts are tweens kept in members, so that a
 * new one can kill its predecessor.
 */
#include "screens/game/ui_game_page.h"

#include <fmt/format.h>

#include "engine/host/host.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/image.h"
#include "framework/event_dispatcher.h"
#include "framework/text/time_utils.h"
#include "gameplay/ai/ai_ctrl.h"
#include "gameplay/game_ctrl.h"
#include "gameplay/player/player_ctrl.h"
#include "screens/common/creature_pictures.h"
#include "screens/common/top_bar.h"
#include "screens/game/popups/ui_game_target_window.h"
#include "ui/language/my_text.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {
namespace {

constexpr int kHurtBlinks = 2;
constexpr int kTideBlinks = 5;
constexpr int kSpeedUpBlinks = 3;
constexpr float kBlinkOutTime = 0.3f;
constexpr float kBlinkInTime = 0.4f;
constexpr float kTitleSlideTime = 0.6f;
constexpr float kTitleStayTime = 1;

// Fetched anew on each use, and null when there is no player fish, so the handlers test it before
// they read from it.
Ref<PlayerModel> Fish() { return PlayerCtrl::Instance().Player(); }

// One pass takes 0.3 + 0.4 = 0.7 seconds, so five blinks last about 3.5. The last fade leaves the
// frame at full alpha, and the caller has to deactivate it on completion.
Tween Blink(Ref<Image> frame, float startAlpha, int times) {
  frame->SetAlpha(startAlpha);
  frame->Object()->SetActive(true);
  return Tweens::Sequence(frame)
      .Then(Tweens::Fade(frame, 0, kBlinkOutTime))
      .Then(Tweens::Fade(frame, 1, kBlinkInTime))
      .Loops(times);
}

}  // namespace

void UIGamePage::Fields(FieldVisitor& field) {
  field("bg", _bg);
  field("topRect", _topRect);
  field("curFishIcon", _curFishIcon);
  field("nextFishIcon", _nextFishIcon);
  field("nextFishGo", _nextFishGo);
  field("maxGo", _maxGo);
  field("expSlider", _expSlider);
  field("expSliderAnim", _expSliderAnim);
  field("expText", _expText);
  field("scoreText", _scoreText);
  field("killText", _killText);
  field("rankText", _rankText);
  field("comText", _comText);
  field("comGo", _comGo);
  field("propItemArr", _propItemArr);
  field("boomBtn", _boomBtn);
  field("clearScreenAnim", _clearScreenAnim);
  field("speedUpFrameBg", _speedUpFrameBg);
  field("warningFrameBg", _warningFrameBg);
  field("fishComeTitle", _fishComeTitle);
  field("restTimeText", _restTimeText);
  field("restTimeBgGo", _restTimeBgGo);
  field("fishTideRestTimeText", _fishTideRestTimeText);
  field("fishTideRestTimeBgGo", _fishTideRestTimeBgGo);
}

void UIGamePage::OnCreate() {
  AddListeners();
  _boomBtn->onClick.Add(this, &UIGamePage::OnBoomBtnClick);
  // Has to be read before the first title animation, which moves the title and computes its path
  // from this resting place.
  _startTitlePos = _fishComeTitle->AnchoredPosition();
  KeepBelowUnsafeTop(_topRect);
}

void UIGamePage::AddListeners() {
  using enum EnumEventType;
  const auto on = [this](EnumEventType event, auto handler) {
    EventDispatcher::Instance().AddListener(event, this, handler);
  };
  // Turns a method of a prop item into an event handler, which runs it on the item that shows the
  // event's type of prop.
  const auto onProp = [this, on](EnumEventType event, void (UIGamePagePropItem::*step)()) {
    on(event, [this, step](const BaseEventArgs& args) {
      const auto* prop = dynamic_cast<const EventArgsOne<Ref<PropDataBase>>*>(&args);
      // Events with other arguments or a null prop are ignored, as are props that have no item on
      // the page.
      if (!prop || !prop->param1) return;
      if (const Ref<UIGamePagePropItem> item = FindPropItem(prop->param1->Type())) std::invoke(step, *item);
    });
  };

  on(Event_Player_ScoreChange, &UIGamePage::ShowScore);
  on(Event_Player_CurrentComboChange, &UIGamePage::ShowCombo);
  on(Event_Player_LvChange, &UIGamePage::ShowLevel);
  on(Event_Player_KillCountChange, &UIGamePage::ShowKillCount);
  on(Event_Player_TotalExpChange, &UIGamePage::ShowRank);
  // Not forced: a hurt during a running warning, such as that of a fish tide, leaves it to finish.
  on(Event_Player_Hurt, [this] { PlayWarningFrameAnim(kHurtBlinks, nullptr, false); });
  onProp(Event_Player_CollectProp, &UIGamePagePropItem::Show);
  onProp(Event_Player_PropReset, &UIGamePagePropItem::ResetItem);
  onProp(Event_Player_RemoveProp, &UIGamePagePropItem::Hide);
  on(Event_Game_FishTideStart, &UIGamePage::OnFishTideStart);
  on(Event_Game_FishTideUpdate, &UIGamePage::ShowFishTideRestTime);
  on(Event_Game_FishTideEnd, [this] { _fishTideRestTimeBgGo->SetActive(false); });
  on(Event_Game_FishSpeedUp, &UIGamePage::PlaySpeedUpFrameAnim);
  on(Event_Game_StartEndGame, &UIGamePage::ShowEndGameRestTime);
  on(Event_Game_EndGameTimeChange, &UIGamePage::ShowEndGameRestTime);
  on(Event_Game_EndGameTimerEnd, [this] { _restTimeBgGo->SetActive(false); });
}

void UIGamePage::InitPage(const std::any&) {
  InitData();
  // The start banner is opened here and not in InitData, so a call of InitData alone redraws the
  // page without it.
  UIController::Instance()->OpenWindow<UIGameTargetWindow>(UIPrefabPath::UI_GameTargetWindow, true);
}

void UIGamePage::InitData() {
  ShowScore();
  ShowKillCount();
  ShowLevel();
  ShowRank();
  _comGo->Hide();
  for (const Ref<UIGamePagePropItem>& item : _propItemArr) item->Hide();
  ClearAlerts();
  // Reads GameCtrl, so the countdown of a finished game disappears unless an ending is under way.
  ShowEndGameRestTime();
  _expSliderAnim->InitData();
  _clearScreenAnim->Hide();
}

void UIGamePage::ShowScore() {
  if (!Fish()) return;
  _scoreText->SetText(std::to_string(Fish()->Info().score));
  // The bar has no listener of its own; it is redrawn with the score and with the level.
  ShowExp();
}

void UIGamePage::ShowKillCount() {
  if (Fish()) _killText->SetText(std::to_string(Fish()->Info().killCount));
}

void UIGamePage::ShowRank() {
  if (!Fish()) return;
  const auto maxExp = static_cast<float>(CharacterLevelMgr::Instance().MaxExp());
  // The figure falls as experience grows: 250 of 1000 gives 75.0%, none gives 100.0%, and anything
  // past the maximum stays at 0.0%.
  const float share = Clamp01(static_cast<float>(Fish()->Info().totalExp) / maxExp);
  _rankText->SetText(fmt::format("{:.1f}%", (1 - share) * 100));
}

// Does not test the fish itself: both callers, ShowScore and ShowLevel, have done so.
void UIGamePage::ShowExp() {
  const PlayerGameInfo& info = Fish()->Info();
  const int needed = Fish()->LevelConfig().levelUpExp;
  // The top level shows a full bar without text. The test of needed also keeps the division below
  // from dividing by zero.
  if (info.lv >= CharacterLevelMgr::Instance().MaxLevel() || needed <= 0) {
    _expSlider->SetValue(1);
    _expText->SetText("");
    return;
  }
  // A clear-screen charge can earn more than the level needs before the next level check.
  const int earned = std::min(info.currentExp, needed);
  _expSlider->SetValue(static_cast<float>(earned) / static_cast<float>(needed));
  // Integer division rounds down: 50 of 120 reads 41%, and 100% appears only when the level's need
  // is met.
  _expText->SetText(fmt::format("{}%", earned * 100 / needed));
}

void UIGamePage::ShowLevel() {
  if (!Fish()) return;
  ShowExp();
  const int lv = Fish()->Info().lv;
  const bool isTop = lv >= CharacterLevelMgr::Instance().MaxLevel();
  _curFishIcon->SetSprite(CreaturePicture(lv));
  _nextFishGo->SetActive(!isTop);
  _maxGo->SetActive(isTop);
  // At the top level there is no picture for lv + 1 to ask for, and the next fish is hidden
  // anyway.
  if (!isTop) _nextFishIcon->SetSprite(CreaturePicture(lv + 1));
}

void UIGamePage::ShowCombo() {
  if (!Fish()) return;
  _comText->SetText(fmt::format("x{}", Fish()->Info().currentCombo));
  _comGo->Show();
}

// Gives null when no item shows that type, so callers test the result.
Ref<UIGamePagePropItem> UIGamePage::FindPropItem(PropType type) const {
  const auto found = std::ranges::find(_propItemArr, type, &UIGamePagePropItem::PropType);
  return found == _propItemArr.end() ? nullptr : *found;
}

void UIGamePage::OnBoomBtnClick() {
  // Without a charge the button does nothing, not even the animation.
  if (!Fish() || Fish()->ClearScreenCount() <= 0) return;
  _clearScreenAnim->PlayAnim();
  Fish()->UseProp(PropType::ClearScreen);
  // Comes after the use, so that the item is not redrawn from the count before it.
  if (const Ref<UIGamePagePropItem> item = FindPropItem(PropType::ClearScreen)) item->RefreshValue();
}

void UIGamePage::OnFishTideStart() {
  _fishTideRestTimeBgGo->SetActive(true);
  ShowFishTideRestTime();
  // Forced, so the tide's warning replaces a hurt blink. Its end also hides the title: five blinks
  // last 3.5 seconds and the title's crossing 0.6 + 1 + 0.6 = 2.2, so the title has left by then.
  PlayWarningFrameAnim(kTideBlinks, {this, [this] { _fishComeTitle->SetActive(false); }}, true);
  PlayFishComeTitleAnim();
}

void UIGamePage::ShowFishTideRestTime() {
  const int seconds = AICtrl::Instance().FishTideRestTime();
  _fishTideRestTimeText->SetText(std::to_string(seconds));
  // Hides the countdown at zero without waiting for the event that ends the tide.
  if (seconds <= 0) _fishTideRestTimeBgGo->SetActive(false);
}

// Serves the start of the countdown, each change and a fresh game alike, so visibility comes from
// GameCtrl and not from the event.
void UIGamePage::ShowEndGameRestTime() {
  const GameCtrl& game = GameCtrl::Instance();
  _restTimeBgGo->SetActive(game.InEndingGame());
  _restTimeText->SetText(TimeUtils::secondsToString(game.EndGameRestTime()));
}

// An unforced call during a running warning is dropped together with its callback.
void UIGamePage::PlayWarningFrameAnim(int loopTimes, Action callback, bool force) {
  if (_inWarningFrameAnim && !force) return;
  _warningFrameSeq.Kill();
  _inWarningFrameAnim = true;
  const auto finish = [this, callback] {
    _warningFrameBg->Object()->SetActive(false);
    // Cleared before the callback, which may therefore start another warning.
    _inWarningFrameAnim = false;
    callback();
  };
  _warningFrameSeq = Blink(_warningFrameBg, 0, loopTimes).OnComplete({this, finish});
}

void UIGamePage::PlaySpeedUpFrameAnim() {
  _speedUpFrameSeq.Kill();
  // Starts at full alpha, so the frame is seen at once; the warning starts at 0 and first appears
  // with its fade in. There is no running flag either: each speed-up restarts the blinking.
  _speedUpFrameSeq = Blink(_speedUpFrameBg, 1, kSpeedUpBlinks);
  _speedUpFrameSeq.OnComplete({this, [this] { _speedUpFrameBg->Object()->SetActive(false); }});
}

void UIGamePage::PlayFishComeTitleAnim() {
  // The page's width, as a small window has fewer pixels than the title has layout units to cross.
  const float screenWidth = std::max(CurrentHost().ScreenSize().x, Object()->Size().x);
  // Far enough to clear the screen on both sides. With a right edge at 300 and a width of 1080 the
  // title starts 1380 to the left of its resting place and leaves to 1380 on its right.
  const float away = _fishComeTitle->LocalRect().Max().x + screenWidth;
  _fishComeTitle->SetActive(true);
  _fishComeTitle->SetAnchoredPosition(_startTitlePos - Vec2(away, 0));
  _titleSeq.Kill();
  _titleSeq =
      Tweens::Sequence(this)
          .Then(Tweens::MoveAnchoredX(_fishComeTitle, _startTitlePos.x, kTitleSlideTime).Eased(Ease::OutBack))
          .ThenWait(kTitleStayTime)
          .Then(Tweens::MoveAnchoredX(_fishComeTitle, _startTitlePos.x + away, kTitleSlideTime));
}

void UIGamePage::ClearAlerts() {
  // The end of a game freezes them half way, and they would play on in the next.
  for (const Tween& alert : {_warningFrameSeq, _speedUpFrameSeq, _titleSeq}) alert.Kill();
  // Reset by hand because the completion that normally clears it belongs to the killed tween. Left
  // true, it would make the page ignore hurt warnings in the next game.
  _inWarningFrameAnim = false;
  _warningFrameBg->Object()->SetActive(false);
  _speedUpFrameBg->Object()->SetActive(false);
  _fishComeTitle->SetActive(false);
  _fishTideRestTimeBgGo->SetActive(false);
}

}  // namespace Pelagon
