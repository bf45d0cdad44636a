/*
 * Shows the skin whose level it was opened with and gives it away after a rewarded video. The
 * grant goes out as Event_SkinMade_ExtraGain, which the main page answers by placing the skin or
 * queueing it. The receive button only closes the window.
 */
#include "screens/offers/ui_extra_skin_window.h"

#include "engine/widgets/image.h"
#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "framework/text/number_text.h"
#include "gameplay/tables/constant_mgr.h"
#include "platform/audio_ctrl.h"
#include "platform/iaa_mgr.h"
#include "ui/animations/in_place_animations.h"
#include "ui/language/my_text.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {

void UIExtraSkinWindow::Fields(FieldVisitor& field) {
  field("skinImg", _skinImg);
  field("skinLvText", _skinLvText);
  field("skinName", _skinName);
  field("videoBtn", _videoBtn);
  field("receiveBtn", _receiveBtn);
  field("rectList", _rectList);
  field("waitTimes", _waitTimes);
}

void UIExtraSkinWindow::OnCreate() {
  constexpr float kPopTime = 0.2f;
  _videoBtn->onClick.Add(this, &UIExtraSkinWindow::OnVideoBtnClick);
  _receiveBtn->onClick.Add(this, &UIExtraSkinWindow::OnReceiveBtnClick);
  OpenAnimation.Add<InterfaceUpAnimation>(_rectList, _waitTimes, ConstantMgr::Config().uiAnimCurve, kPopTime);
  // The wiggle starts after the opening animation, not alongside it.
  AfterOpen.Add(this, [this] { _wiggle.Start(_videoBtn->Object()); });
}

void UIExtraSkinWindow::InitWindow(const std::any& arg) {
  if (!arg.has_value()) return;
  const int lv = std::any_cast<int>(arg);
  _hexSkin = HexSkinMgr::Instance().GetHexSkinByLv(lv);
  // A level without a table row leaves _hexSkin null. The texts and picture stay as they were, and
  // OnVideoBtnClick then grants nothing.
  if (!_hexSkin) return;
  _skinImg->SetSprite(HexSkinMgr::Instance().LoadSprite(lv));
  _skinLvText->SetText(LevelLabel(lv));
}

void UIExtraSkinWindow::OnVideoBtnClick() {
  const auto gain = [this](bool granted) {
    // Without a grant the window stays open, so the player can try again or close it.
    if (!granted || !_hexSkin) return;
    EventDispatcher::Instance().TriggerEvent(
        EventArgsOne(EnumEventType::Event_SkinMade_ExtraGain, _hexSkin->lv));
    AudioCtrl::Instance().PlayMultipleSound(GameAudio::otherGain);
    UIController::Instance()->CloseWindowByType<UIExtraSkinWindow>();
  };
  IAAMgr::Instance().ShowRewardedVideo("ExtraSkin", {this, gain});
}

void UIExtraSkinWindow::OnReceiveBtnClick() {
  UIController::Instance()->CloseWindowByType<UIExtraSkinWindow>();
}

}  // namespace Pelagon
