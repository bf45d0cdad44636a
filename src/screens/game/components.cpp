/*
 * Enters the component types of the game page, its HUD pieces and its popups in ComponentTypes,
 * each under a string that equals its class name.
 */
#include "screens/game/components.h"

#include "screens/game/popups/ui_comment_window.h"
#include "screens/game/popups/ui_game_target_window.h"
#include "screens/game/popups/ui_network_window.h"
#include "screens/game/popups/ui_pause_game_window.h"
#include "screens/game/popups/ui_resurgence_window.h"
#include "screens/game/ui_game_page.h"

namespace Pelagon {

// The key is a string literal apart from the template argument, so renaming a class does not
// rename its key. HudSkeleton has no entry, as it serves only as the base of three of these types.
void RegisterGameScreenComponents() {
  ComponentTypes::Add<UICommentWindow>("UICommentWindow");
  ComponentTypes::Add<UIGamePage>("UIGamePage");
  ComponentTypes::Add<UIGamePageClearScreenAnim>("UIGamePageClearScreenAnim");
  ComponentTypes::Add<UIGamePageCombo>("UIGamePageCombo");
  ComponentTypes::Add<UIGamePageExpSlider>("UIGamePageExpSlider");
  ComponentTypes::Add<UIGamePageItemAnimation>("UIGamePageItemAnimation");
  ComponentTypes::Add<UIGamePagePropItem>("UIGamePagePropItem");
  ComponentTypes::Add<UIGameTargetWindow>("UIGameTargetWindow");
  ComponentTypes::Add<UINetworkWindow>("UINetworkWindow");
  ComponentTypes::Add<UIPauseGameWindow>("UIPauseGameWindow");
  ComponentTypes::Add<UIResurgenceWindow>("UIResurgenceWindow");
}

}  // namespace Pelagon
