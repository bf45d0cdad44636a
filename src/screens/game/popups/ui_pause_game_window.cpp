/*
 * Holds time at scale 0 while the window is open, and requests an interstitial ad after a
 * configured delay. A click on the background resumes the game.
 */
#include "screens/game/popups/ui_pause_game_window.h"

#include "engine/core/frame.h"
#include "framework/update_manager.h"
#include "gameplay/game_ctrl.h"
#include "gameplay/tables/constant_mgr.h"
#include "platform/iaa_mgr.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/event_trigger_listener.h"

namespace Pelagon {

void UIPauseGameWindow::OnCreate() {
  EventTriggerListener::Get(_bgGo)->onClick.SetHandle({this, &UIPauseGameWindow::Resume});
}

void UIPauseGameWindow::InitWindow(const std::any&) {
  Time::SetScale(0);
  const auto request = [] {
    if (IAAMgr::Instance().IsInterLoaded()) IAAMgr::Instance().ShowInterVideo();
  };
  // Drops the request of an earlier pause, so that only the latest one is pending.
  _showInterAdTimer.ForceEnd();
  // Not this window's timer: the request is made even when the window is gone by then.
  _showInterAdTimer = Extension::StartTimer(&IAAMgr::Instance(), ConstantMgr::Config().showInterAdTime, 1,
                                            nullptr, request, true);
}

// The one place in this class that undoes the zero scale of InitWindow. It then has GameCtrl start
// the pause timer again.
void UIPauseGameWindow::Resume() {
  Time::SetScale(1);
  UIController::Instance()->CloseWindowByType<UIPauseGameWindow>();
  GameCtrl::Instance().StartPauseGameTimer();
}

}  // namespace Pelagon
