/*
 * Makes the offer windows known to ComponentTypes, each under a string equal to its class name.
 * The compiler does not compare the two, so renaming a class leaves the string as it was.
 */
#include "screens/offers/components.h"

#include "screens/offers/ui_congratulate_popup.h"
#include "screens/offers/ui_extra_skin_window.h"
#include "screens/offers/ui_free_upgrade_window.h"
#include "screens/offers/ui_income_times_window.h"
#include "screens/offers/ui_offline_window.h"

namespace Pelagon {

void RegisterOfferScreenComponents() {
  ComponentTypes::Add<UICongratulatePopup>("UICongratulatePopup");
  ComponentTypes::Add<UIExtraSkinWindow>("UIExtraSkinWindow");
  ComponentTypes::Add<UIFreeUpgradeWindow>("UIFreeUpgradeWindow");
  ComponentTypes::Add<UIIncomeTimesWindow>("UIIncomeTimesWindow");
  ComponentTypes::Add<UIOfflineWindow>("UIOfflineWindow");
}

}  // namespace Pelagon
