/*
 * Registers the shared screen components, tying each class to the type name that is given with it.
 */
#include "screens/common/components.h"

#include "screens/common/ui_game_result_window_item.h"
#include "screens/common/ui_theme_image.h"

namespace Pelagon {

void RegisterCommonScreenComponents() {
  ComponentTypes::Add<UIGameResultWindowItem>("UIGameResultWindowItem");
  ComponentTypes::Add<UIThemeImage>("UIThemeImage");
}

}  // namespace Pelagon
