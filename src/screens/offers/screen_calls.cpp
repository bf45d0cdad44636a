/*
 * Opens two offer windows through plain functions, so that callers need neither the window classes
 * nor their prefab paths.
 */
#include "gameplay/screen_calls.h"

#include "metagame/screen_calls.h"
#include "screens/offers/ui_extra_skin_window.h"
#include "screens/offers/ui_offline_window.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {

void OpenOfflineWindow() {
  UIController::Instance()->OpenWindow<UIOfflineWindow>(UIPrefabPath::UI_OfflineWindow);
}

// The window casts its argument back to int.
void OpenExtraSkinWindow(int skinLv) {
  UIController::Instance()->OpenWindow<UIExtraSkinWindow>(UIPrefabPath::UI_ExtraSkinWindow, skinLv);
}

}  // namespace Pelagon
