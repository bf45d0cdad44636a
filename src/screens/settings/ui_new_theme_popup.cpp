/*
 * Shows the announcement of a new theme until the player taps its button. The tap first records
 * the theme as announced, then closes the popup and runs the close callback last, so the callback
 * finds the record up to date and the close already requested.
 */
#include "screens/settings/ui_new_theme_popup.h"

#include "gameplay/record/player_mgr.h"
#include "screens/common/offer_motion.h"
#include "screens/common/screen_calls.h"
#include "screens/settings/slide_open.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {

void UINewThemePopup::Fields(FieldVisitor& field) {
  field("bg", _bg);
  field("gainBtn", _gainBtn);
  field("lightImg", _lightImg);
}

void UINewThemePopup::OnCreate() {
  AddSlideOpenAndClose(*this, _bg);
  _gainBtn->onClick.Add(this, &UINewThemePopup::OnGainBtnClick);
  // The game is frozen under the result window.
  TurnLight(_lightImg).Unscaled();
}

void UINewThemePopup::OnGainBtnClick() {
  PlayerMgr::Instance().OnThemeAnnounced();
  UIController::Instance()->CloseWindowByType<UINewThemePopup>();
  _closeCallback();
}

void OpenNewThemePopup() {
  UIController::Instance()->OpenPopup<UINewThemePopup>(UIPrefabPath::UI_NewThemePopup);
}

}  // namespace Pelagon
