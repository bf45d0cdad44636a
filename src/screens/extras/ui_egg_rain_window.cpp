/*
 * Sells an egg rain or grants it for a video, and registers the offer again if it is declined.
 * InitWindow copies the offer; both ways of accepting go through StartRain, which sets _isTaken,
 * shows a banner and announces the rain. The close handler reads _isTaken, so StartRain has to run
 * before CloseWindow.
 */
#include "screens/extras/ui_egg_rain_window.h"

#include "engine/render/sprite.h"
#include "framework/event_dispatcher.h"
#include "framework/logging/log_utility.h"
#include "framework/text/number_text.h"
#include "gameplay/record/player_mgr.h"
#include "metagame/rewards/hex_skin_made_ctrl.h"
#include "platform/bridge/platform_factory.h"
#include "platform/iaa_mgr.h"
#include "screens/extras/ui_banner_tip_popup.h"
#include "ui/language/my_text.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {
namespace {

constexpr int kBannerText = 3045;

}  // namespace

void UIEggRainWindow::Fields(FieldVisitor& field) {
  field("bgRect", _bgRect);
  field("diamondBuyBtn", _diamondBuyBtn);
  field("videoBtn", _videoBtn);
  field("cancelBtn", _cancelBtn);
  field("closeBtn", _closeBtn);
  field("descTxt", _descTxt);
  field("diamondPriceTxt", _diamondPriceTxt);
  field("rectList", _rectList);
  field("waitTimes", _waitTimes);
}

void UIEggRainWindow::OnCreate() {
  AddOfferSlide(*this, _bgRect, _rectList, _waitTimes);
  _diamondBuyBtn->onClick.Add(this, &UIEggRainWindow::DiamondBuySkinOnClick);
  _videoBtn->onClick.Add(this, &UIEggRainWindow::VideoOnClick);
  _cancelBtn->onClick.Add(this, &UIEggRainWindow::CancelOnClick);
  _closeBtn->onClick.Add(this, &UIEggRainWindow::CancelOnClick);
  AfterOpen.Add(this, [this] { _wiggle.Start(_videoBtn->Object()); });
  // However the offer is passed up, even by another window taking this one's place, it comes again.
  OnClose.Add(this, [this] {
    if (!_isTaken) HexSkinMadeCtrl::Instance()->RegisterHexSkinMade(HexSkinMadeType::EggRain);
  });
}

void UIEggRainWindow::InitWindow(const std::any& arg) {
  // Cleared before the return for an empty argument, so an offer accepted earlier can't count for
  // this opening.
  _isTaken = false;
  // Without an argument the values of the previous offer stay in place.
  if (!arg.has_value()) return;
  const auto& offer = std::any_cast<const EggRainOffer&>(arg);
  _skinLv = offer.skinLv;
  // The price arrives as text, and value() throws if it doesn't parse as a number.
  _diamondPrice = ParseNumber<int>(offer.diamondPrice).value();
  _duration = offer.duration;
  _bornTime = offer.bornTime;
  _diamondPriceTxt->SetText(std::to_string(_diamondPrice));
  _descTxt->SetFormatText(FloatText(_duration));
}

void UIEggRainWindow::DiamondBuySkinOnClick() {
  PlayerMgr& player = PlayerMgr::Instance();
  const Long2 price(_diamondPrice);
  // Too few diamonds are logged and nothing else happens: none are spent, and the window stays
  // open for the other choices.
  if (!player.IsEnoughCoin(CoinType::diamond, price)) {
    LogUtility::LogError("ShowTips 购买幸运蛋雨钻石不够");
    LogUtility::LogError("购买幸运蛋雨钻石不够" + std::to_string(_diamondPrice));
    return;
  }
  player.CutDiamond(price);
  StartRain();
  CloseWindow();
}

void UIEggRainWindow::VideoOnClick() {
  // A video that isn't granted closes the window too; _isTaken is still false then, so the offer
  // is registered again.
  const auto answer = [this](bool granted) {
    if (granted) {
      PlatformFactory::Instance().TAEventPropertie("wz_ad_show",
                                                   PlatformFactory::Properties{{"ad_pos", "airdrop"}});
      StartRain();
    }
    CloseWindow();
  };
  IAAMgr::Instance().ShowRewardedVideo("FreeUpgrade", {this, answer});
}

void UIEggRainWindow::StartRain() {
  _isTaken = true;
  UIController::Instance()
      ->OpenPopup<UIBannerTipPopup>(UIPrefabPath::UI_BannerTipPopup)
      ->SetImage(LanguageCtrl::Instance()->GetLanguageById(kBannerText),
                 Assets::Load<Sprite>("Textures/egg/EggRain"));
  // _bornTime and _duration are both floats, so swapping them would still compile; listeners have
  // to read them in this order.
  EventDispatcher::Instance().TriggerEvent(
      EventArgsThree(EnumEventType::Event_SkinMade_EggRainBegin, _skinLv, _bornTime, _duration));
}

void UIEggRainWindow::CloseWindow() { UIController::Instance()->CloseWindowByType<UIEggRainWindow>(); }

}  // namespace Pelagon
