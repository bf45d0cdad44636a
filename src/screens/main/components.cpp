/*
 * Registers the main page's component type under the name UIMainPage.
 */
#include "screens/main/components.h"

#include "screens/main/ui_main_page.h"

namespace Pelagon {

void RegisterMainPageComponents() { ComponentTypes::Add<UIMainPage>("UIMainPage"); }

}  // namespace Pelagon
