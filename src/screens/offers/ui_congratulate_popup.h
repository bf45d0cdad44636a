/*
 * Declares a popup with two stages, a merge animation and a reward panel, of which SetPanelActive
 * shows one at a time. The reward is fixed on opening, and the buttons only choose how many times
 * it is paid.
 */
#pragma once

#include "framework/long2.h"
#include "screens/common/offer_motion.h"
#include "ui/panels/ui_window.h"

namespace Pelagon {

class Image;
class MyButton;
class MyText;
class SkeletonImage;
class UIFxEffectModel;

// Celebrates a new highest skin level: two skins become one, then its diamonds are on offer.
class UICongratulatePopup : public UIPopup {
 public:
  void Fields(FieldVisitor& field) override;
  // Grants nothing.
  void CloseWindow();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  void InitWindow(const std::any& arg) override;
  void InitPopup() override {}

 private:
  void SetPanelActive(bool showReward, bool showMerge);
  void PlayMerge();
  void ShowReward();
  void StopLoopEffect();
  void OnGainBtnClick() { Gain(1); }
  void OnVideoGainBtnClick();
  void OnGuideBtnClick() { CloseWindow(); }
  void Gain(int times);

  Ref<SceneObject> _bgRect, _lightImg, _goShow, _goEffct;
  Ref<MyButton> _videoGainBtn, _gainBtn, _guideBtn;
  Ref<MyText> _diamondNum, _skinLvText, _moveSpeed, _lvNameText, _skinBonus, _descText;
  Ref<Image> _iconImage, _iconImageL, _iconImageR, _iconImageN;
  Ref<SkeletonImage> _iconSpineImage;
  // Set while the light behind the reward is shown and null otherwise, which makes repeated stops
  // harmless.
  Ref<UIFxEffectModel> _loopEffect;
  Vec3 _pos{0};
  // Taken from the table row of the highest level on each opening; Gain multiplies it.
  Long2 _reward;
  OfferWiggle _wiggle;
};

}  // namespace Pelagon
