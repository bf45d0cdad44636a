/*
 * Runs the page between games: it shows the player's money, diamonds and fish, sells new skins and
 * fish levels, and keeps the income and ad clocks. Events from the player's record drive the
 * display, so a purchase changes the record and the listeners redraw the page. UpdateSkinData
 * stores the level on sale and its price, which the buy button charges later. Open starts the
 * clocks, and Hide stops the ad clock and the boost's countdown.
 */
#include "screens/main/ui_main_page.h"

#include <fmt/core.h>

#include "engine/core/frame.h"
#include "engine/widgets/image.h"
#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "framework/logging/log_utility.h"
#include "framework/text/number_text.h"
#include "framework/text/time_utils.h"
#include "framework/text/unit_convert_mgr.h"
#include "framework/update_manager.h"
#include "gameplay/game_ctrl.h"
#include "gameplay/models/fx_model.h"
#include "gameplay/models/model_creater.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/screen_calls.h"
#include "gameplay/tables/character_level_mgr.h"
#include "gameplay/tables/constant_mgr.h"
#include "metagame/board/main_page_skin_touch.h"
#include "metagame/game_guide_ctrl.h"
#include "metagame/income_times_ctrl.h"
#include "metagame/rewards/hex_skin_made_ctrl.h"
#include "metagame/tables/hex_skin_mgr.h"
#include "platform/audio_ctrl.h"
#include "platform/iaa_mgr.h"
#include "screens/common/creature_pictures.h"
#include "screens/common/top_bar.h"
#include "screens/offers/ui_congratulate_popup.h"
#include "screens/offers/ui_free_upgrade_window.h"
#include "screens/offers/ui_income_times_window.h"
#include "screens/settings/ui_ranking_window.h"
#include "screens/settings/ui_setting_window.h"
#include "screens/settings/ui_theme_window.h"
#include "ui/effects/tips_ctrl.h"
#include "ui/language/my_text.h"
#include "ui/panels/ui_controller.h"
#include "ui/widgets/event_trigger_listener.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {
namespace {

constexpr int kTipNoMoney = 2001;
constexpr int kTipNoFreeTray = 2002;
constexpr int kTipTrash = 2003;
constexpr int kTipNoDiamonds = 2004;
constexpr int kFishLayer = 3;
constexpr float kLayoutUnitsPerWorldUnit = 100;

std::string Amount(Long2 value) { return UnitConvertMgr::Instance().GetFloatValue(value, 0); }

// A null result means that there is no next level to sell, and both callers test for it.
const CharacterLevelConfig* NextFishLevel() {
  return CharacterLevelMgr::Instance().GetLevelConfig(PlayerMgr::Instance().CurrentSkinLv() + 1);
}

void RefusePurchase(int tip) {
  AudioCtrl::Instance().PlayMultipleSound(GameAudio::lackMoney);
  TipsCtrl::Instance()->ShowTips(tip);
}

}  // namespace

void OpenMainPage() { UIController::Instance()->OpenPage<UIMainPage>(UIPrefabPath::UI_MainPage); }

void UIMainPage::Fields(FieldVisitor& field) {
  field("topRect", _topRect);
  field("moneyIcon", _moneyIcon);
  field("moneyText", _moneyText);
  field("diamondIcon", _diamondIcon);
  field("diamondText", _diamondText);
  field("currentSpineSkin", _currentSpineSkin);
  field("currentSkin", _currentSkin);
  field("curLvText", _curLvText);
  field("buySkinLvBtn", _buySkinLvBtn);
  field("buySkinLvBtn_Img", _buySkinLvBtn_Img);
  field("buySkinLvBtn_lvText", _buySkinLvBtn_lvText);
  field("buySkinLvBtn_priceText", _buySkinLvBtn_priceText);
  field("greyMat", _greyMat);
  field("buyBtn", _buyBtn);
  field("buySkinHead", _buySkinHead);
  field("buySkinLv", _buySkinLv);
  field("buySkinPrice", _buySkinPrice);
  field("doubleBtn", _doubleBtn);
  field("doubleBtn_money", _doubleBtn_money);
  field("doubleBtn_timeText", _doubleBtn_timeText);
  field("playBtn", _playBtn);
  field("settingBtn", _settingBtn);
  field("rankBtn", _rankBtn);
  field("themeBtn", _themeBtn);
  field("changeBtn", _changeBtn);
  field("trashImg", _trashImg);
  field("fingerGo", _fingerGo);
  field("mainPageSkinTouch", _mainPageSkinTouch);
}

void UIMainPage::OnCreate() {
  KeepBelowUnsafeTop(_topRect);

  _playBtn->onClick.Add(this, &UIMainPage::OnPlayBtnClick);
  _buyBtn->onClick.Add(this, &UIMainPage::OnBuyBtnClick);
  _buySkinLvBtn->onClick.Add(this, &UIMainPage::OnBuySkinLvBtnClick);
  _doubleBtn->onClick.Add(this, &UIMainPage::DoubleIncomeOnClick);
  _settingBtn->onClick.Add(this, &UIMainPage::OnSettingBtnClick);
  _rankBtn->onClick.Add(this, &UIMainPage::OnRankBtnClick);
  _themeBtn->onClick.Add(this, &UIMainPage::OnThemeBtnClick);
  _changeBtn->onClick.Add(this, &UIMainPage::OnChangeBtnClick);
  // The trash is a bare scene object rather than a MyButton, so a listener put on it has to take
  // the click.
  EventTriggerListener::Get(_trashImg)->onClick.SetHandle({this, [this](auto&&...) { OnTrashImgClick(); }});

  using enum EnumEventType;
  EventDispatcher& events = EventDispatcher::Instance();
  // A change of money also redraws the shop, since UpdateMoney ends in UpdateSkinData.
  events.AddListener(Event_Player_Money, this, [this] { UpdateMoney(); });
  events.AddListener(Event_Player_Diamond, this, [this] { UpdateDiamond(); });
  events.AddListener(Event_MulIncome_Start, this, [this] { OnOnMulIncomeStart(); });
  events.AddListener(Event_MulIncome_End, this, [this] { EndMulIncome(); });
  events.AddListener(Event_Player_SkinLvUp, this, [this] { ShowUpgradeLvSkinPopup(); });
  events.AddListener(Event_Player_SkinLv, this, [this] { UpdateSkinData(); });
  events.AddListener(Event_Player_CurrentSkinLv, this, [this] { UpdateCurrentSkin(); });
  events.AddListener(Event_Player_ChangeTheme, this, [this] { OnChangeTheme(); });
  events.AddListener(Event_Skin_SmallUpgrade, this, [this] { OnSkinSmallUpgrade(); });
  events.AddListener(Event_Guide_MainPageMearge, this, [this] { OnGuideMainPageMearge(); });
  events.AddListener(Event_Ads_ShowRewarded, this, [this] { OnShowRewardAds(); });
  ListenForRewards();
}

void UIMainPage::InitPage(const std::any&) {
  UpdateMoney();
  UpdateDiamond();
  // InitGuide can press the play button by itself, when the first hint has not been done.
  InitGuide();
  const int rest = PlayerMgr::Instance().GetMulIncomeRestTime();
  // A boost that still has time left from earlier is started again with just the rest.
  if (rest > 0) IncomeTimesCtrl::Instance()->StartMulIncome(rest);
}

void UIMainPage::Open() {
  UIPage::Open();
  // The flag comes before the ad timer, whose stop test reads it.
  _isShowMainPage = true;
  StartAdsTimer();
  HexSkinMadeCtrl::Instance()->RegisterHexSkinMade();
  StartAddMoney();
  // Hide cancelled the countdown, so an income boost that is still running has to be shown afresh.
  OnOnMulIncomeStart();
}

void UIMainPage::Hide() {
  UIPage::Hide();
  // Clearing the flag also lets the merge hint's timer end, as its stop test reads it.
  _isShowMainPage = false;
  _interAdsTimer.Destroy();
  _doubleIncomeTimer.Cancel();
  HexSkinMadeCtrl::Instance()->UnRegisterHexSkinMade();
}

void UIMainPage::OnPlayBtnClick() {
  GameCtrl::Instance().SetStartPlayerLv();
  UIController::Instance()->ClosePage<UIMainPage>();
  GameCtrl::Instance().StartGame();
  OpenGamePage();
  GameGuideCtrl::Instance()->DestroyMeargeFx();
  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_MulIncome_End);
}

void UIMainPage::OnBuyBtnClick() {
  PlayerMgr& player = PlayerMgr::Instance();
  // Both refusals come before anything is changed, so a failed purchase costs nothing. A negative
  // x stands for no free tray.
  if (!player.IsEnoughCoin(CoinType::money, _moneyPrice)) return RefusePurchase(kTipNoMoney);
  const Vec2i tray = player.GetFreeTray();
  if (tray.x < 0) return RefusePurchase(kTipNoFreeTray);

  // The events below refresh the sale, so the deal is noted first.
  const int lv = _moneySkinMaxLv;
  const Long2 price = _moneyPrice;
  const std::optional<int> freeLv = HexSkinMadeCtrl::Instance()->HexSkinMadeFreeUpgrade(lv);
  LogUtility::LogFormat("isCheck={0}", freeLv.has_value());
  if (freeLv) {
    AwaitFreeUpgrade(lv, -1);
    UIController::Instance()->OpenWindow<UIFreeUpgradeWindow>(UIPrefabPath::UI_FreeUpgradeWindow,
                                                              Vec2i(lv, *freeLv));
    AudioCtrl::Instance().PlayMultipleSound(GameAudio::freeUpgrade);
  } else {
    _mainPageSkinTouch->CreateSkinModel(lv, tray.x, tray.y, true);
  }
  // Both ways end here: an offered free upgrade still costs the price of the level that was
  // bought.
  HexBuySkinRuleMgr::Instance().UpdateCurrentNormalBuyCount();
  player.BuySkinCount(lv, 1);
  player.CutCoin(CoinType::money, price);
  AudioCtrl::Instance().PlayMultipleSound(GameAudio::successBuy);
}

void UIMainPage::OnBuySkinLvBtnClick() {
  const CharacterLevelConfig* config = NextFishLevel();
  if (!config) return;
  if (!PlayerMgr::Instance().IsEnoughCoin(CoinType::diamond, Long2(config->price))) {
    return TipsCtrl::Instance()->ShowTips(kTipNoDiamonds);
  }
  const auto effect = ModelCreater::Instance().CreateModel<LevelupFxModel>(FxPrefabPath::fx_UI_Levelup,
                                                                           _currentSpineSkin->Object());
  // The effect hangs under a UI object, which is measured in layout units: a table scale of 1.5
  // becomes 150.
  effect->Object()->SetLocalScale(config->levelUpFxScale * kLayoutUnitsPerWorldUnit);
  // The level is not bought here. The effect receives BuySkinLv as a callback, so the purchase
  // waits for the effect to call it.
  effect->Init(kFishLayer, nullptr, {&PlayerMgr::Instance(), &PlayerMgr::BuySkinLv});
}

void UIMainPage::DoubleIncomeOnClick() {
  // A running boost can't be stacked; the button shows its countdown then and opens nothing.
  if (PlayerMgr::Instance().GetMulIncomeRestTime() > 0) return;
  UIController::Instance()->OpenWindow<UIIncomeTimesWindow>(UIPrefabPath::UI_IncomeTimesWindow);
}

void UIMainPage::OnSettingBtnClick() {
  UIController::Instance()->OpenWindow<UISettingWindow>(UIPrefabPath::UI_SettingWindow);
}

void UIMainPage::OnRankBtnClick() {
  UIController::Instance()->OpenWindow<UIRankingWindow>(UIPrefabPath::UI_RankingWindow);
}

void UIMainPage::OnThemeBtnClick() {
  UIController::Instance()->OpenWindow<UIThemeWindow>(UIPrefabPath::UI_ThemeWindow);
}

void UIMainPage::OnTrashImgClick() { TipsCtrl::Instance()->ShowTips(kTipTrash); }

void UIMainPage::OnChangeBtnClick() { LogUtility::LogError("todo Show UIHandBookWindow"); }

void UIMainPage::UpdateMoney() {
  PlayerMgr& player = PlayerMgr::Instance();
  _moneyText->SetText(fmt::format("<color=#FFFFFF>{}</color> <color=#FFE400>{}/s</color>",
                                  Amount(player.Money()), Amount(player.IncomePerSecond())));
  UpdateSkinData();
}

void UIMainPage::UpdateDiamond() {
  _diamondText->SetText(Amount(PlayerMgr::Instance().Diamond()));
  // Diamonds pay for the next fish level, so its button may have to turn grey or back.
  InitBuySkinLvBtnData();
}

void UIMainPage::UpdateSkinData() {
  PlayerCurrentSkin();
  const HexSkinMgr& skins = HexSkinMgr::Instance();
  // Level and price are read together and kept for OnBuyBtnClick, so the price on the button is
  // the one that is charged.
  _moneySkinMaxLv = skins.GetCanBuyHexSkinLv();
  _moneyPrice = skins.GetHexSkinPrice(_moneySkinMaxLv, 0);
  _buySkinLv->SetText(LevelLabel(_moneySkinMaxLv));
  _buySkinHead->SetSprite(skins.LoadSprite(_moneySkinMaxLv));
  _buySkinPrice->SetText(Amount(_moneyPrice));
}

void UIMainPage::PlayerCurrentSkin() {
  const int lv = PlayerMgr::Instance().CurrentSkinLv();
  _curLvText->SetText(LevelLabel(lv));
  _currentSkin->SetActive(false);
  // If no skin has this level, the skeleton keeps what it showed before.
  if (const HexSkin* skin = HexSkinMgr::Instance().GetHexSkinByLv(lv))
    ShowCreatureSkeleton(_currentSpineSkin, skin->lv);
}

void UIMainPage::InitBuySkinLvBtnData() {
  const CharacterLevelConfig* config = NextFishLevel();
  // A missing level and one that is not for sale look alike: the button goes away, and config is
  // not touched again.
  const bool onSale = config && config->isCanBuy;
  _buySkinLvBtn->Object()->SetActive(onSale);
  if (!onSale) return;
  const Long2 price(config->price);
  // Too few diamonds only grey the button; it can still be pressed, and the click answers with a
  // tip. Null takes the grey material off.
  _buySkinLvBtn_Img->SetMaterial(PlayerMgr::Instance().IsEnoughCoin(CoinType::diamond, price) ? nullptr
                                                                                              : _greyMat);
  _buySkinLvBtn_lvText->SetText(LevelLabel(config->lv));
  _buySkinLvBtn_priceText->SetText(Amount(price));
}

void UIMainPage::OnChangeTheme() {
  InitBuySkinLvBtnData();
  // Through UpdateSkinData this also redraws the fish and the skin on sale.
  UpdateMoney();
}

void UIMainPage::ShowUpgradeLvSkinPopup() {
  UIController::Instance()->OpenPopup<UICongratulatePopup>(UIPrefabPath::UI_CongratulatePopup);
}

void UIMainPage::OnOnMulIncomeStart() {
  // Going back to the idle button first cancels an older countdown, so a repeated start does not
  // leave two, and with no time left the button is already right.
  EndMulIncome();
  const int rest = PlayerMgr::Instance().GetMulIncomeRestTime();
  if (rest <= 0) return;
  _doubleBtn_money->SetActive(false);
  _doubleBtn_timeText->Object()->SetActive(true);
  ShowMulIncomeRestTime();
  // The timer gets two more than the seconds left, 32 for 30. That number does not set the text,
  // which each call takes afresh from the player's record.
  _doubleIncomeTimer =
      Foundation::Timer::Instance()->Register(1.0f, rest + 2, {this, &UIMainPage::ShowMulIncomeRestTime});
}

void UIMainPage::ShowMulIncomeRestTime() {
  _doubleBtn_timeText->SetText(TimeUtils::secondsToString(PlayerMgr::Instance().GetMulIncomeRestTime()));
}

void UIMainPage::EndMulIncome() {
  _doubleBtn_money->SetActive(true);
  _doubleBtn_timeText->Object()->SetActive(false);
  _doubleIncomeTimer.Cancel();
}

void UIMainPage::StartAddMoney() {
  // Opening the page starts a full period; time gathered earlier is not carried over.
  _time = 0;
  _updateMoneyTime = static_cast<float>(ConstantMgr::Config().baseSecond);
  _startAddMoney = true;
}

void UIMainPage::Update() {
  if (!_startAddMoney) return;
  // Frames of 0.4 with a period of 1 give 0.4, 0.8 and 1.2; the third pays once and starts from
  // zero, so a long frame does not pay twice.
  _time += Time::Delta();
  if (_time < _updateMoneyTime) return;
  _time = 0;
  PlayerMgr::Instance().AddTotalIncome();
}

void UIMainPage::StartAdsTimer() {
  _showAdsTime = 0;
  // Without this an older listener would add each frame's time a second time.
  _interAdsTimer.Destroy();
  _interAdsTimer = Extension::AddUpdateListener(
      this, UpdaterType::Update, [this] { return !_isShowMainPage; },
      [this] { _showAdsTime += Time::Delta(); });
}

void UIMainPage::OnSkinSmallUpgrade() {
  IAAMgr& ads = IAAMgr::Instance();
  // With a limit of 60 seconds, an upgrade at 59 asks for nothing and one at 61 does if an ad is
  // loaded.
  if (_showAdsTime < ConstantMgr::Config().mainPageInterTime || !ads.IsInterLoaded()) return;
  ads.ShowInterVideo({this, [this](bool shown) {
                        // An ad that was not shown leaves the clock alone, so the next small
                        // upgrade can try again.
                        if (shown) _showAdsTime = 0;
                      }});
}

}  // namespace Pelagon
