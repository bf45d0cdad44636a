/*
 * Runs one entry of the theme window: its light, its tick and, for the machines, its lock. A tap
 * sends the click event, which the entries use to move the light, and then either chooses the
 * theme or offers a video towards unlocking it. Choosing sends a second event for the tick and
 * stores the stage. The record holds the progress, and InitMechData redraws the lock from it.
 */
#include "screens/settings/ui_theme_window_item.h"

#include "engine/widgets/controls/slider.h"
#include "engine/widgets/image.h"
#include "framework/assets/asset_loader.h"
#include "framework/event_dispatcher.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/tables/constant_mgr.h"
#include "platform/iaa_mgr.h"
#include "screens/common/screen_calls.h"
#include "ui/language/my_text.h"
#include "ui/widgets/my_button.h"

namespace Pelagon {
namespace {

constexpr int kMech = static_cast<int>(ThemeType::Mech);

std::string Fraction(int have, int need) { return std::to_string(have) + "/" + std::to_string(need); }

}  // namespace

void UIThemeWindowItem::Fields(FieldVisitor& field) {
  field("selfBtn", _selfBtn);
  field("themeType", _themeType);
  field("fishIcon", _fishIcon);
  field("lockGo", _lockGo);
  field("lightGo", _lightGo);
  field("gouGo", _gouGo);
  field("vedioCountGo", _vedioCountGo);
  field("vedioCountText", _vedioCountText);
  field("processSlider", _processSlider);
  field("processText", _processText);
  field("processScoreImg", _processScoreImg);
}

void UIThemeWindowItem::OnCreate() {
  EventDispatcher& events = EventDispatcher::Instance();
  events.AddListener(EnumEventType::Event_ThemeWindow_ItemClick, this, &UIThemeWindowItem::OnItemClick);
  events.AddListener(EnumEventType::Event_ThemeWindow_ChooseItem, this, &UIThemeWindowItem::OnItemChoose);
  _selfBtn->onClick.Add(this, &UIThemeWindowItem::OnSelfBtnClcik);
}

void UIThemeWindowItem::InitData() {
  _gouGo->SetActive(static_cast<int>(_themeType) == PlayerMgr::Instance().CurrentStage());
  if (_themeType == ThemeType::Mech) InitMechData();
}

void UIThemeWindowItem::InitMechData() {
  const PlayerMgr& player = PlayerMgr::Instance();
  const bool isLocked = !player.IsStageUnlock(kMech);
  _lockGo->SetActive(isLocked);
  _vedioCountGo->SetActive(isLocked);
  _processSlider->Object()->SetActive(isLocked);
  // The grey material marks a locked theme, and null takes it off again after the unlock.
  _fishIcon->SetMaterial(isLocked ? AssetLoader::Load<Material>("Materials/greyblack_customer") : nullptr);
  if (!isLocked) return;

  const ConstantConfig& config = ConstantMgr::Config();
  const int fragments = player.NextThemeSuiPianCount();
  // With 30 of 120 fragments the bar stands at 0.25. The lower bound of 1 keeps a count of zero in
  // the table from dividing by zero.
  _processSlider->SetValue(static_cast<float>(fragments) /
                           static_cast<float>(std::max(config.mechThemeSuiPianCount, 1)));
  _processText->SetText(Fraction(fragments, config.mechThemeSuiPianCount));
  _vedioCountText->SetText(Fraction(player.NextThemeVedioCount(), config.mechThemeAdsCount));
}

// Entries hear each other's clicks as well as their own, so the comparison also turns the light
// off on the one left behind.
void UIThemeWindowItem::OnItemClick(const BaseEventArgs& args) {
  _lightGo->SetActive(args.As<EventArgsOne<ThemeType>>().param1 == _themeType);
}

void UIThemeWindowItem::OnItemChoose(const BaseEventArgs& args) {
  _gouGo->SetActive(args.As<EventArgsOne<ThemeType>>().param1 == _themeType);
}

// The light moves before the lock is looked at, so a locked theme can be lit without being chosen.
// If it is locked and no video is loaded, nothing more happens.
void UIThemeWindowItem::OnSelfBtnClcik() {
  EventDispatcher::Instance().TriggerEvent(
      EventArgsOne(EnumEventType::Event_ThemeWindow_ItemClick, _themeType));
  if (_themeType == ThemeType::Sea) return Choose();
  if (_themeType != ThemeType::Mech) return;
  if (PlayerMgr::Instance().IsStageUnlock(kMech)) return Choose();
  if (IAAMgr::Instance().IsRewardLoaded()) {
    IAAMgr::Instance().ShowRewardedVideo("ThemeWindow", {this, &UIThemeWindowItem::OnRequestDone});
  }
}

// Counts one watched video. With 3 needed, going from 1 to 2 only redraws the progress, while
// going from 2 to 3 unlocks the theme, chooses it and announces it. A video that was not granted
// changes nothing.
void UIThemeWindowItem::OnRequestDone(bool granted) {
  if (!granted) return;
  PlayerMgr& player = PlayerMgr::Instance();
  const ConstantConfig& config = ConstantMgr::Config();
  player.SetNextThemeVedioCount(player.NextThemeVedioCount() + 1);
  if (player.NextThemeVedioCount() < config.mechThemeAdsCount) return InitMechData();

  // Videos are a second way to the unlock, so the fragments are set to their full count along with
  // it.
  player.SetNextThemeSuiPianCount(config.mechThemeSuiPianCount);
  player.UnlockStage(kMech);
  // Must follow UnlockStage, since it reads the lock from the record and would otherwise draw the
  // theme as still locked.
  InitMechData();
  Choose();
  OpenNewThemePopup();
}

void UIThemeWindowItem::Choose() {
  EventDispatcher::Instance().TriggerEvent(
      EventArgsOne(EnumEventType::Event_ThemeWindow_ChooseItem, _themeType));
  PlayerMgr::Instance().SetCurrentStage(static_cast<int>(_themeType));
}

}  // namespace Pelagon
