/*
 * Registers the guide popup, its finger and its tips node under the names given here.
 */
#include "screens/guide/components.h"

#include "screens/guide/ui_guide_popup.h"

namespace Pelagon {

void RegisterGuideScreenComponents() {
  ComponentTypes::Add<UIGuidePopup>("UIGuidePopup");
  ComponentTypes::Add<GuideFinger>("GuideFinger");
  ComponentTypes::Add<GuideTipsNode>("GuideTipsNode");
}

}  // namespace Pelagon
