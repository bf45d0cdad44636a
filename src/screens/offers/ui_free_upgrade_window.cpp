/*
 * Hands over a skin that is already paid for, at the bought level or, after a rewarded video, at
 * the higher one. Every way out ends in Deliver, which sends both levels to the main page once per
 * opening. _isOwed carries that rule: InitWindow sets it and the first delivery clears it.
 */
#include "screens/offers/ui_free_upgrade_window.h"

#include "engine/widgets/image.h"
#include "framework/event_dispatcher.h"
#include "framework/text/number_text.h"
#include "metagame/tables/hex_skin_mgr.h"
#include "platform/iaa_mgr.h"
#include "ui/animations/in_place_animations.h"
#include "ui/language/my_text.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {

void UIFreeUpgradeWindow::Fields(FieldVisitor& field) {
  field("buySkinLvTxt", _buySkinLvTxt);
  field("buySkinImg", _buySkinImg);
  field("buySkinName", _buySkinName);
  field("freeSkinLvTxt", _freeSkinLvTxt);
  field("freeSkinImg", _freeSkinImg);
  field("freeSkinName", _freeSkinName);
  field("videoBtn", _videoBtn);
  field("cancelBtn", _cancelBtn);
  field("rectList", _rectList);
  field("uiAnimCurve", _uiAnimCurve);
}

void UIFreeUpgradeWindow::OnCreate() {
  constexpr float kPopTime = 0.375f;
  _videoBtn->onClick.Add(this, &UIFreeUpgradeWindow::VideoOnClick);
  _cancelBtn->onClick.Add(this, &UIFreeUpgradeWindow::CancelOnClick);
  OpenAnimation.Add<SeriesScaleInAnimation>(_rectList, _uiAnimCurve, kPopTime);
  AfterOpen.Add(this, [this] { _wiggle.Start(_videoBtn->Object()); });
  // The skin is paid for, so it also arrives when another window takes this one's place.
  OnClose.Add(this, [this] { Deliver(_buySkinLv); });
}

void UIFreeUpgradeWindow::InitWindow(const std::any& arg) {
  RevealLater(_cancelBtn->Object());
  // The argument must hold a Vec2i, since any_cast throws on an empty or different value.
  const auto levels = std::any_cast<Vec2i>(arg);
  _buySkinLv = levels.x;
  _freeSkinLv = levels.y;
  _isOwed = true;
  _buySkinLvTxt->SetText(LevelLabel(_buySkinLv));
  _buySkinImg->SetSprite(HexSkinMgr::Instance().LoadSprite(_buySkinLv));
  _freeSkinLvTxt->SetText(LevelLabel(_freeSkinLv));
  _freeSkinImg->SetSprite(HexSkinMgr::Instance().LoadSprite(_freeSkinLv));
}

void UIFreeUpgradeWindow::VideoOnClick() {
  const auto answer = [this](bool granted) {
    // Has to come before the close, whose handler delivers the bought level. With 5 bought and 8
    // free, a grant sends 5 and 8 and the close adds nothing; without a grant the close sends 5
    // and 5.
    if (granted) Deliver(_freeSkinLv);
    UIController::Instance()->CloseWindowByType<UIFreeUpgradeWindow>();
  };
  IAAMgr::Instance().ShowRewardedVideo("FreeUpgrade", {this, answer});
}

// Delivers nothing itself; the OnClose handler sends the bought level.
void UIFreeUpgradeWindow::CancelOnClick() {
  UIController::Instance()->CloseWindowByType<UIFreeUpgradeWindow>();
}

void UIFreeUpgradeWindow::Deliver(int lv) {
  // The debt is cleared before the event goes out, so a close during its handling cannot deliver a
  // second skin.
  if (!std::exchange(_isOwed, false)) return;
  EventDispatcher::Instance().TriggerEvent(
      EventArgsTwo(EnumEventType::Event_SkinMade_FreeUpgrade_OnClick, _buySkinLv, lv));
}

}  // namespace Pelagon
