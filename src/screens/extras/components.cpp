/*
 * Enters this folder's components in ComponentTypes, with one Add for each type and the name it is
 * registered under.
 */
#include "screens/extras/components.h"

#include "screens/extras/anim_ai_model.h"
#include "screens/extras/anim_ai_resource_model.h"
#include "screens/extras/ui_banner_tip_popup.h"
#include "screens/extras/ui_egg_rain_btn.h"
#include "screens/extras/ui_egg_rain_window.h"
#include "screens/extras/ui_luck_box_window.h"
#include "screens/extras/ui_main_page_anim_node.h"
#include "screens/extras/ui_start_motivate_window.h"

namespace Pelagon {

// The names are plain strings, so renaming a class does not change its registered name.
// UIStartMotivateWindowItem shares the window's header, which is why nine types need eight
// includes.
void RegisterExtraScreenComponents() {
  ComponentTypes::Add<AnimAIModel>("AnimAIModel");
  ComponentTypes::Add<AnimAIResourceModel>("AnimAIResourceModel");
  ComponentTypes::Add<UIBannerTipPopup>("UIBannerTipPopup");
  ComponentTypes::Add<UIEggRainBtn>("UIEggRainBtn");
  ComponentTypes::Add<UIEggRainWindow>("UIEggRainWindow");
  ComponentTypes::Add<UILuckBoxWindow>("UILuckBoxWindow");
  ComponentTypes::Add<UIMainPageAnimNode>("UIMainPageAnimNode");
  ComponentTypes::Add<UIStartMotivateWindow>("UIStartMotivateWindow");
  ComponentTypes::Add<UIStartMotivateWindowItem>("UIStartMotivateWindowItem");
}

}  // namespace Pelagon
