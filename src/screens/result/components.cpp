/*
 * Makes the two result windows known to ComponentTypes, each under a string equal to its class
 * name.
 */
#include "screens/result/components.h"

#include "screens/result/ui_game_result_window.h"
#include "screens/result/ui_game_result_window_reward.h"

namespace Pelagon {

void RegisterResultScreenComponents() {
  ComponentTypes::Add<UIGameResultWindow>("UIGameResultWindow");
  ComponentTypes::Add<UIGameResultWindow_Reward>("UIGameResultWindow_Reward");
}

}  // namespace Pelagon
