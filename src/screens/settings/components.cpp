/*
 * Registers the settings screens' components under string names, in one call.
 */
#include "screens/settings/components.h"

#include "screens/settings/ui_new_theme_popup.h"
#include "screens/settings/ui_ranking_window.h"
#include "screens/settings/ui_setting_window.h"
#include "screens/settings/ui_theme_window.h"
#include "screens/settings/ui_theme_window_item.h"

namespace Pelagon {

// Each name here equals its class name. A component added to these screens needs a line of its own
// to be registered with them.
void RegisterSettingsScreenComponents() {
  ComponentTypes::Add<UINewThemePopup>("UINewThemePopup");
  ComponentTypes::Add<UIRankingWindow>("UIRankingWindow");
  ComponentTypes::Add<UISettingWindow>("UISettingWindow");
  ComponentTypes::Add<UIThemeWindow>("UIThemeWindow");
  ComponentTypes::Add<UIThemeWindowItem>("UIThemeWindowItem");
}

}  // namespace Pelagon
