/*
 * Implements the calls by which gameplay and platform code open and close the screens of a game,
 * so that those callers need not know the window classes. Each opener pairs a window type with its
 * prefab path and leaves the rest to UIController; closing goes by type alone.
 */
#include "gameplay/screen_calls.h"

#include "platform/screen_calls.h"
#include "screens/game/popups/ui_comment_window.h"
#include "screens/game/popups/ui_game_target_window.h"
#include "screens/game/popups/ui_network_window.h"
#include "screens/game/popups/ui_pause_game_window.h"
#include "screens/game/popups/ui_resurgence_window.h"
#include "screens/game/ui_game_page.h"
#include "screens/result/ui_game_result_window_reward.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {

void OpenGamePage() { UIController::Instance()->OpenPage<UIGamePage>(UIPrefabPath::UI_GamePage); }

void CloseGamePage() { UIController::Instance()->ClosePage<UIGamePage>(); }

void OpenPauseWindow() {
  UIController::Instance()->OpenWindow<UIPauseGameWindow>(UIPrefabPath::UI_PauseGameWindow);
}

void OpenResurgenceWindow() {
  UIController::Instance()->OpenWindow<UIResurgenceWindow>(UIPrefabPath::UI_ResurgenceWindow);
}

void OpenCommentWindow() {
  UIController::Instance()->OpenWindow<UICommentWindow>(UIPrefabPath::UI_CommentWindow);
}

void OpenRewardWindow() {
  UIController::Instance()->OpenWindow<UIGameResultWindow_Reward>(UIPrefabPath::UI_GameResultWindow_Reward);
}

// The argument false selects the end banner. The callback is attached once OpenWindow has
// returned, which is soon enough because the banner runs it only when its timer closes it, a
// second later.
void OpenTargetReachedWindow(Action onClosed) {
  UIController::Instance()
      ->OpenWindow<UIGameTargetWindow>(UIPrefabPath::UI_GameTargetWindow, false)
      ->SetCloseCallback(std::move(onClosed));
}

void OpenNetworkPopup() {
  UIController::Instance()->OpenPopup<UINetworkWindow>(UIPrefabPath::UI_NetworkWindow);
}

void CloseNetworkPopup() { UIController::Instance()->CloseWindowByType<UINetworkWindow>(); }

bool IsNetworkPopupOpen() {
  const Ref<UIPage> page = UIController::Instance()->CurrentPage();
  // No current page, or a page without this popup, counts as not open.
  const Ref<UINetworkWindow> popup = page ? page->GetWindowByType<UINetworkWindow>() : nullptr;
  // Finding the window is not enough: one that exists but is inactive also counts as closed.
  return popup && popup->IsActive();
}

}  // namespace Pelagon
