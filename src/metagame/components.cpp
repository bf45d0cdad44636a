/*
 * Registers the board's and the guide's component types under the names of their classes, one call
 * for each.
 */
#include "metagame/components.h"

#include "metagame/board/main_page_skin_touch.h"
#include "metagame/guide/guide_element.h"

namespace Pelagon {

void RegisterMetagameComponents() {
  ComponentTypes::Add<MainPageSkinTouch>("MainPageSkinTouch");
  ComponentTypes::Add<SkinModel>("SkinModel");
  ComponentTypes::Add<GuideElement>("GuideElement");
}

}  // namespace Pelagon
