/*
 * Declares the page as one class whose methods are grouped by concern, with the state they share
 * below. Buttons change the player's record or open windows, and the display methods redraw from
 * that record. The merge hint and the ad clock run each frame as update listeners, and both end
 * when _isShowMainPage turns false. The widget references are filled through Fields, so they have
 * to be there before OnCreate uses them.
 */
#pragma once

#include "engine/animation/tween.h"
#include "framework/long2.h"
#include "framework/timer.h"
#include "framework/update_event.h"
#include "gameplay/record/player.h"
#include "metagame/rewards/dormant_features.h"
#include "ui/effects/ui_fx_ctrl.h"
#include "ui/panels/ui_page.h"

namespace Pelagon {

class Image;
class MainPageSkinTouch;
class Material;
class MyButton;
class MyText;
class SkeletonImage;
class SkinModel;
struct BaseEventArgs;

// The page between games: the purses, the player's fish, the merge board and its shop. It lives for one
// visit; the skins that wait for a free tray are kept in the record.
class UIMainPage : public UIPage, public CoinTargets {
 public:
  void Fields(FieldVisitor& field) override;
  void Open() override;
  void Hide() override;

  // Callers that know the page only as CoinTargets get the two icons through these.
  Ref<SceneObject> MoneyTrans() const override { return _moneyIcon; }
  Ref<SceneObject> DiamondTrans() const override { return _diamondIcon; }
  float ShowAdsTime() const { return _showAdsTime; }

  // Nothing binds these two.
  void OnStartBgClick() { OnPlayBtnClick(); }
  void EggRainEnd() { _eggRainTimerEvent.Cancel(); }

 protected:
  void OnCreate() override;
  void InitPage(const std::any& args) override;

 private:
  void Start() override;
  void Update() override;

  // Buttons.
  void OnPlayBtnClick();
  void OnBuyBtnClick();
  void OnBuySkinLvBtnClick();
  void DoubleIncomeOnClick();
  void OnSettingBtnClick();
  void OnRankBtnClick();
  void OnThemeBtnClick();
  void OnTrashImgClick();
  void OnChangeBtnClick();

  // Display.
  void UpdateMoney();
  void UpdateDiamond();
  void UpdateSkinData();
  void UpdateCurrentSkin() { PlayerCurrentSkin(); }
  void PlayerCurrentSkin();
  void InitBuySkinLvBtnData();
  void OnChangeTheme();
  void ShowUpgradeLvSkinPopup();
  void OnOnMulIncomeStart();
  void ShowMulIncomeRestTime();
  void EndMulIncome();

  // Clocks.
  void StartAddMoney();
  void StartAdsTimer();
  void OnSkinSmallUpgrade();
  // A rewarded ad puts the clock back too, so the ad on a small upgrade does not follow right
  // after it.
  void OnShowRewardAds() { _showAdsTime = 0; }

  // Hints.
  void InitGuide();
  void GuideClick(Ref<SceneObject> target);
  void PlayFingerGoAnim();
  void StartGuideTimer();
  void StepMergeHint();
  void OnGuideMainPageMearge();

  // Rewards.
  void ListenForRewards();
  Ref<SkinModel> PlaceSkin(int lv);
  bool PlaceEgg(TraySkinType type, int lv, float bornTime);
  void AwaitFreeUpgrade(int buyLv, int lv);
  void PlaceFreeUpgrade();
  void PlaceLuckBox();
  void FreeUpgradeOnClick(const BaseEventArgs& args);
  void ExtraGainBack(const BaseEventArgs& args);
  void TraySkinUpdate();
  void UpdateSupplyEgg(const BaseEventArgs& args);
  void LuckBoxShow(const BaseEventArgs& args);
  void LuckBoxBegin(const BaseEventArgs& args);
  void LuckBoxEnd(const BaseEventArgs& args);
  bool PlaceLuckBoxSkin(int lv);
  void EggRainBegin(const BaseEventArgs& args);
  void StepEggRain(int lv, float bornTime);

  Ref<SceneObject> _topRect;
  Ref<SceneObject> _moneyIcon;
  Ref<MyText> _moneyText;
  Ref<SceneObject> _diamondIcon;
  Ref<MyText> _diamondText;
  Ref<SkeletonImage> _currentSpineSkin;
  Ref<SceneObject> _currentSkin;
  Ref<MyText> _curLvText;
  Ref<MyButton> _buySkinLvBtn;
  Ref<Image> _buySkinLvBtn_Img;
  Ref<MyText> _buySkinLvBtn_lvText;
  Ref<MyText> _buySkinLvBtn_priceText;
  Asset<Material> _greyMat;
  Ref<MyButton> _buyBtn;
  Ref<Image> _buySkinHead;
  Ref<MyText> _buySkinLv;
  Ref<MyText> _buySkinPrice;
  Ref<MyButton> _doubleBtn;
  Ref<SceneObject> _doubleBtn_money;
  Ref<MyText> _doubleBtn_timeText;
  Ref<MyButton> _playBtn, _settingBtn, _rankBtn, _themeBtn, _changeBtn;
  Ref<SceneObject> _trashImg;
  Ref<SceneObject> _fingerGo;
  Ref<MainPageSkinTouch> _mainPageSkinTouch;

  // Set by Open and cleared by Hide; the stop tests of the ad clock and the merge hint read it.
  bool _isShowMainPage = true;
  // Seconds the page has been open since the last ad, or since Open.
  float _showAdsTime = 0;
  UpdateHandle _interAdsTimer;
  UpdateHandle _guideTimer;
  // Seconds since the last merge hint; it keeps growing while there is nothing to merge.
  float _guideMeargeTime = 0;
  Tween _sequenceFinger;
  // Written together by UpdateSkinData: the level on sale for money and its price.
  int _moneySkinMaxLv = 0;
  Long2 _moneyPrice;
  // Update adds no income until StartAddMoney has set this.
  bool _startAddMoney = false;
  // Seconds gathered towards the next payment, which falls due at _updateMoneyTime.
  float _time = 0;
  float _updateMoneyTime = 0;
  // Redraws the rest of the income boost; EndMulIncome cancels it before a new one is registered.
  KeyedTimerHandle _doubleIncomeTimer;

  std::optional<LuckBoxOffer> _luckBoxLvs;
  bool _hasLuckBox = false;
  Ref<SkinModel> _luckBoxSkinModel;
  std::map<int, int> _luckBoxSkinDict;  // level to count
  KeyedTimerHandle _eggRainTimerEvent;
  int _timeEggRain = 10;
  int _timeMaxEggRain = 10;
};

}  // namespace Pelagon
