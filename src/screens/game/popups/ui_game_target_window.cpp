/*
 * Shows the level to reach as a banner that a timer closes, 2 seconds after the start of a game or
 * 1 second after its end. InitWindow picks the variant from a bool argument, and CloseBanner then
 * either plays the movement guide or runs the close callback.
 */
#include "screens/game/popups/ui_game_target_window.h"

#include "engine/widgets/image.h"
#include "framework/text/number_text.h"
#include "framework/update_manager.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/tables/character_level_mgr.h"
#include "metagame/game_guide_ctrl.h"
#include "metagame/tables/hex_skin_mgr.h"
#include "screens/common/creature_pictures.h"
#include "ui/language/my_text.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

constexpr float kStartBannerTime = 2;
constexpr float kEndBannerTime = 1;

}  // namespace

// A start level whose row has endGameLv 12 gives 12; a row with 0 there, or no row at all, gives
// the top level.
int GoalLevel(int startLv) {
  const CharacterLevelMgr& levels = CharacterLevelMgr::Instance();
  const CharacterLevelConfig* start = levels.GetLevelConfig(startLv);
  return start && start->endGameLv > 0 ? start->endGameLv : levels.MaxLevel();
}

void UIGameTargetWindow::Fields(FieldVisitor& field) {
  field("bgGo", _bgGo);
  field("startGo", _startGo);
  field("endGo", _endGo);
  field("currentSkin", _currentSkin);
  field("currentSpineSkin", _currentSpineSkin);
  field("lvText", _lvText);
}

void UIGameTargetWindow::InitWindow(const std::any& arg) {
  // An argument of another type leaves the variant and the fish as they were, and only restarts
  // the timer.
  if (const bool* isStart = std::any_cast<bool>(&arg)) {
    _isStart = *isStart;
    _startGo->SetActive(_isStart);
    _endGo->SetActive(!_isStart);
    ShowTargetFish();
  }
  _autoHideTimer.ForceEnd();
  _autoHideTimer = Extension::StartTimer(this, _isStart ? kStartBannerTime : kEndBannerTime, 1,
                                         &UIGameTargetWindow::CloseBanner, nullptr, true);
}

void UIGameTargetWindow::ShowTargetFish() {
  const int target = GoalLevel(PlayerMgr::Instance().CurrentSkinLv());
  _lvText->SetText(LevelLabel(target));
  _currentSkin->Object()->SetActive(false);
  // Without a skin for the level the skeleton is not touched, though the level text has already
  // changed.
  if (const HexSkin* skin = HexSkinMgr::Instance().GetHexSkinByLv(target)) {
    ShowCreatureSkeleton(_currentSpineSkin, skin->lv);
  }
}

void UIGameTargetWindow::CloseBanner() {
  // The banner closes before the guide or the callback starts, so neither begins with it still
  // open.
  UIController::Instance()->CloseWindowByType<UIGameTargetWindow>();
  _autoHideTimer.ForceEnd();
  if (_isStart) {
    GameGuideCtrl::Instance()->PlayGuideByType(GuideType::GamePageMoveFx);
  } else {
    _closeCallBack();
  }
}

}  // namespace Pelagon
