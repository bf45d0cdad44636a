#include "screens/common/components.h"

#include "screens/common/ui_game_result_window_item.h"

namespace Pelagon {

void RegisterCommonScreenComponents() {
  ComponentTypes::Add<UIGameResultWindowItem>("UIGameResultWindowItem");
}

}  // namespace Pelagon
