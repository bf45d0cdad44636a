/*
 * Plays the merge of two skins into the player's highest one and then pays diamonds for it.
 * InitWindow fills in both stages and starts PlayMerge, whose sequence ends in ShowReward, where
 * the buttons come into view. The gain buttons go through Gain to CloseWindow, while the guide
 * button closes directly. The loop effect belongs to the popup from ShowReward on and has to be
 * stopped when it closes.
 */
#include "screens/offers/ui_congratulate_popup.h"

#include "engine/widgets/image.h"
#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "framework/text/unit_convert_mgr.h"
#include "metagame/guide/guide_ctrl.h"
#include "metagame/tables/hex_skin_mgr.h"
#include "platform/audio_ctrl.h"
#include "platform/iaa_mgr.h"
#include "screens/common/creature_pictures.h"
#include "screens/common/reward_flight.h"
#include "ui/effects/ui_fx_ctrl.h"
#include "ui/language/my_text.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {
namespace {

// The sides go to -400 and 400, so they stand 800 apart before they join.
constexpr float kApartX = 400;
constexpr float kPartTime = 1;
constexpr float kJoinTime = 0.7f;
constexpr float kSwell = 2;
constexpr float kSwellTime = 0.5f;
constexpr int kBonusTimes = 2;

}  // namespace

void UICongratulatePopup::Fields(FieldVisitor& field) {
  field("bgRect", _bgRect);
  field("lightImg", _lightImg);
  field("videoGainBtn", _videoGainBtn);
  field("gainBtn", _gainBtn);
  field("guideBtn", _guideBtn);
  field("diamondNum", _diamondNum);
  field("skinLvText", _skinLvText);
  field("moveSpeed", _moveSpeed);
  field("lvNameText", _lvNameText);
  field("skinBonus", _skinBonus);
  field("descText", _descText);
  field("iconImage", _iconImage);
  field("iconSpineImage", _iconSpineImage);
  field("iconImageL", _iconImageL);
  field("iconImageR", _iconImageR);
  field("iconImageN", _iconImageN);
  field("goShow", _goShow);
  field("goEffct", _goEffct);
}

void UICongratulatePopup::OnCreate() {
  _videoGainBtn->onClick.Add(this, &UICongratulatePopup::OnVideoGainBtnClick);
  _gainBtn->onClick.Add(this, &UICongratulatePopup::OnGainBtnClick);
  _guideBtn->onClick.Add(this, &UICongratulatePopup::OnGuideBtnClick);
  // Read once, before any animation has run; PlayMerge starts its effect here on each opening.
  _pos = _iconImageN->Object()->Position();
  TurnLight(_lightImg);
  OnClose.Add(this, [this] {
    // Comes first, so that a merge still playing cannot reach ShowReward and start the loop effect
    // on a closed popup.
    Tweens::KillOf(this);
    StopLoopEffect();
  });
}

void UICongratulatePopup::OnEnable() { _wiggle.Start(_videoGainBtn->Object()); }

void UICongratulatePopup::OnDestroy() {
  // Covers an end without a close. After a close _loopEffect is already null and the call does
  // nothing.
  StopLoopEffect();
  UIPopup::OnDestroy();
}

void UICongratulatePopup::InitWindow(const std::any&) {
  SetPanelActive(false, true);
  const HexSkinMgr& skins = HexSkinMgr::Instance();
  const int lv = PlayerMgr::Instance().MaxSkinLv();
  const HexSkin* skin = skins.GetHexSkinByLv(lv);
  // A level without a table row gives a reward of zero instead of a read through null.
  _reward = skin ? Long2(skin->meargeReward) : Long2::zero;
  _diamondNum->SetText("+" + UnitConvertMgr::Instance().GetFloatValue(_reward));
  _moveSpeed->SetText("");
  _skinLvText->SetText("Lv." + std::to_string(lv));

  // The skeleton is shown instead of this picture, but the picture's object still gives ShowReward
  // the place and the parent for the light.
  _iconImage->Object()->SetActive(false);
  ShowCreatureSkeleton(_iconSpineImage, lv);
  // Two skins of one level make one of the next: for level 8 both sides show level 7 and the
  // middle shows 8.
  _iconImageL->SetSprite(skins.LoadSprite(lv - 1));
  _iconImageR->SetSprite(_iconImageL->GetSprite());
  _iconImageN->SetSprite(skins.LoadSprite(lv));

  // During the guide only guideBtn is on, and it closes the popup without going through Gain.
  const bool isGuiding = GuideCtrl::Instance()->IsGuiding();
  _videoGainBtn->Object()->SetActive(!isGuiding);
  _gainBtn->Object()->SetActive(!isGuiding);
  _guideBtn->Object()->SetActive(isGuiding);
  PlayMerge();
}

void UICongratulatePopup::SetPanelActive(bool showReward, bool showMerge) {
  _goShow->SetActive(showReward);
  _goEffct->SetActive(showMerge);
}

void UICongratulatePopup::PlayMerge() {
  const Ref<SceneObject> left = _iconImageL->Object();
  const Ref<SceneObject> right = _iconImageR->Object();
  const Ref<SceneObject> merged = _iconImageN->Object();
  AudioCtrl::Instance().PlayMultipleSound(GameAudio::bigmearge_1);
  UIFxCtrl::Instance().PlayEffectFx(FxPrefabPath::fx_Integration, _pos);
  // A finished run leaves the sides hidden at scale 0 and the merged skin at full size, so all
  // three are put back before the sequence starts.
  merged->SetLocalScale(0);
  for (const Ref<SceneObject>& side : {left, right}) {
    side->SetAnchoredPosition({0, side->AnchoredPosition().y});
    side->SetLocalScale(1);
    side->SetActive(true);
  }

  const auto hideSides = [left, right] {
    left->SetActive(false);
    right->SetActive(false);
  };
  // Takes 2.7 seconds: 1 to move apart, 0.7 to join and shrink, 0.5 to swell the merged skin to
  // double size and 0.5 to bring it back. The sides are switched off at the peak, when they have
  // already shrunk to nothing.
  Tweens::Sequence(this)
      .Then(Tweens::MoveLocalX(left, -kApartX, kPartTime))
      .With(Tweens::MoveLocalX(right, kApartX, kPartTime))
      .Then(Tweens::MoveLocalX(left, 0, kJoinTime))
      .With(Tweens::MoveLocalX(right, 0, kJoinTime))
      .With(Tweens::Scale(left, 0.0f, kJoinTime))
      .With(Tweens::Scale(right, 0.0f, kJoinTime))
      .ThenCall({this, [] { AudioCtrl::Instance().PlayMultipleSound(GameAudio::bigmearge_2); }})
      .Then(Tweens::Scale(merged, kSwell, kSwellTime))
      .ThenCall({this, hideSides})
      .Then(Tweens::Scale(merged, 1.0f, kSwellTime))
      .OnComplete({this, &UICongratulatePopup::ShowReward});
}

void UICongratulatePopup::ShowReward() {
  SetPanelActive(true, false);
  const Ref<SceneObject> anchor = _iconImage->Object();
  _loopEffect = UIFxCtrl::Instance().PlayEffectFx(FxPrefabPath::fx_BackgroundSpinLight, anchor->Position(),
                                                  nullptr, true);
  // Effects start above every window, where this one would cover the fish.
  _loopEffect->Object()->SetParentKeepingWorld(anchor->Parent());
  _loopEffect->Object()->SetAsFirstSibling();
  // In the guide InitWindow has switched this button off, and it has to stay off.
  if (_gainBtn->Object()->ActiveSelf()) RevealLater(_gainBtn->Object());
}

// The field is emptied before Stop, so the close handler and OnDestroy can both call this.
void UICongratulatePopup::StopLoopEffect() {
  if (const Ref<UIFxEffectModel> effect = std::exchange(_loopEffect, nullptr)) effect->Stop();
}

void UICongratulatePopup::OnVideoGainBtnClick() {
  const auto gain = [this](bool granted) {
    // Without a grant the popup stays open, and the plain gain button can still be used.
    if (granted) Gain(kBonusTimes);
  };
  IAAMgr::Instance().ShowRewardedVideo("CongratulatePopup", {this, gain});
}

// A reward of 50 pays 50 from gainBtn and 100 after a video. The flight starts at the video button
// in both cases, and its position is read before the popup closes.
void UICongratulatePopup::Gain(int times) {
  FlyRewardToPurse(CoinType::diamond, _reward * times, _videoGainBtn->Object()->Position());
  CloseWindow();
}

void UICongratulatePopup::CloseWindow() {
  UIController::Instance()->CloseWindowByType<UICongratulatePopup>();
  // Sent after the close and for every button, with or without a reward, so listeners can go on in
  // each case.
  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_Compound_End);
}

}  // namespace Pelagon
