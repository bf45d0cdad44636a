/*
 * Puts rewarded skins and eggs on free trays of the board and keeps those that must not get lost
 * until there is room. Events bring each reward in, and its handler tries to place it at once. A
 * free upgrade or an extra skin that finds no tray waits in PlayerMgr's Waiting(), while a lucky
 * box and its skins wait in members of the page. Start and every tray update run TraySkinUpdate,
 * which tries the waiting rewards again in a fixed order. Supply eggs and rain eggs do not wait.
 */
#include "engine/core/random.h"
#include "framework/asset_paths.h"
#include "framework/event_dispatcher.h"
#include "framework/logging/log_utility.h"
#include "gameplay/record/player_mgr.h"
#include "metagame/board/main_page_skin_touch.h"
#include "metagame/guide/guide_ctrl.h"
#include "metagame/rewards/hex_skin_made_ctrl.h"
#include "platform/audio_ctrl.h"
#include "screens/extras/ui_luck_box_window.h"
#include "screens/main/ui_main_page.h"
#include "ui/panels/ui_controller.h"

namespace Pelagon {
namespace {

constexpr float kBornEffectDelay = 0.3f;

// GetFreeTray reports a full board with a negative x, so its result is a usable position only
// after this test.
bool HasFreeTray() { return PlayerMgr::Instance().GetFreeTray().x >= 0; }
WaitingSkins& Waiting() { return PlayerMgr::Instance().Waiting(); }

}  // namespace

void UIMainPage::ListenForRewards() {
  using enum EnumEventType;
  EventDispatcher& events = EventDispatcher::Instance();
  events.AddListener(Event_SkinMade_FreeUpgrade_OnClick, this, &UIMainPage::FreeUpgradeOnClick);
  events.AddListener(Event_SkinMade_ExtraGain, this, &UIMainPage::ExtraGainBack);
  events.AddListener(Event_SupplyEgg_Update, this, &UIMainPage::UpdateSupplyEgg);
  events.AddListener(Event_TraySkin_Update, this, [this] { TraySkinUpdate(); });
  events.AddListener(Event_SkinMade_LuckBoxShow, this, &UIMainPage::LuckBoxShow);
  events.AddListener(Event_SkinMade_LuckBoxBegin, this, &UIMainPage::LuckBoxBegin);
  events.AddListener(Event_SkinMade_LuckBoxEnd, this, &UIMainPage::LuckBoxEnd);
  events.AddListener(Event_SkinMade_EggRainBegin, this, &UIMainPage::EggRainBegin);
}

// Empty on a full board.
Ref<SkinModel> UIMainPage::PlaceSkin(int lv) {
  const Vec2i tray = PlayerMgr::Instance().GetFreeTray();
  return tray.x < 0 ? nullptr : _mainPageSkinTouch->CreateSkinModel(lv, tray.x, tray.y, false);
}

// Returns false on a full board and remembers nothing, so a caller whose egg must not get lost has
// to keep it, as PlaceLuckBox does with its flag.
bool UIMainPage::PlaceEgg(TraySkinType type, int lv, float bornTime) {
  const Vec2i tray = PlayerMgr::Instance().GetFreeTray();
  if (tray.x < 0) return false;
  _mainPageSkinTouch->CreateSkinModel(type, lv, tray.x, tray.y, bornTime);
  return true;
}

// The board has its trays by now, since children start first.
void UIMainPage::Start() {
  // An offer left open, as by quitting, was never taken.
  WaitingSkins& waiting = Waiting();
  // With 7 bought and the answer still at -1, the player gets the 7 that was paid for. After a
  // delivery both levels are -1 and the copy changes nothing.
  if (waiting.freeUpgradeLv < 0) waiting.freeUpgradeLv = waiting.freeUpgradeBuyLv;
  TraySkinUpdate();
}

// With lv -1 while the offer is open. An older answer that still waits keeps its skin, next in line.
void UIMainPage::AwaitFreeUpgrade(int buyLv, int lv) {
  WaitingSkins& waiting = Waiting();
  if (waiting.freeUpgradeLv >= 0) waiting.extraSkinList.push_back(waiting.freeUpgradeLv);
  waiting.freeUpgradeBuyLv = buyLv;
  waiting.freeUpgradeLv = lv;
}

// Both levels are cleared only once the skin stands on a tray, so on a full board the answer stays
// for the next TraySkinUpdate.
void UIMainPage::PlaceFreeUpgrade() {
  WaitingSkins& waiting = Waiting();
  if (waiting.freeUpgradeLv >= 0 && PlaceSkin(waiting.freeUpgradeLv))
    waiting.freeUpgradeBuyLv = waiting.freeUpgradeLv = -1;
}

// The egg goes in at level 0 because the box has no skin level of its own; the levels on offer
// stay in _luckBoxLvs.
void UIMainPage::PlaceLuckBox() {
  if (_hasLuckBox && PlaceEgg(TraySkinType::EggLuckBox, 0, 0)) _hasLuckBox = false;
}

void UIMainPage::FreeUpgradeOnClick(const BaseEventArgs& args) {
  const auto& answer = args.As<EventArgsTwo<int, int>>();
  AwaitFreeUpgrade(answer.param1, answer.param2);
  PlaceFreeUpgrade();
}

void UIMainPage::ExtraGainBack(const BaseEventArgs& args) {
  const int lv = args.As<EventArgsOne<int>>().param1;
  // TraySkinUpdate takes from the back, so the front is the end of the queue. With 5 waiting, a
  // new 8 makes the list 8, 5, and the 5 is placed first.
  if (!PlaceSkin(lv)) Waiting().extraSkinList.insert(Waiting().extraSkinList.begin(), lv);
}

// The order decides who gets the last tray: the free upgrade, then the extra skins, then the box,
// then skins left over from an opened box. Each is removed from its store only after it was
// placed.
void UIMainPage::TraySkinUpdate() {
  PlaceFreeUpgrade();
  std::vector<int>& extraSkins = Waiting().extraSkinList;
  while (!extraSkins.empty() && PlaceSkin(extraSkins.back())) extraSkins.pop_back();
  PlaceLuckBox();
  for (auto& [lv, count] : _luckBoxSkinDict) {
    while (count > 0 && PlaceSkin(lv)) --count;
  }
}

void UIMainPage::UpdateSupplyEgg(const BaseEventArgs& args) {
  const SupplyEggMade& made = args.As<EventArgsOne<SupplyEggMade>>().param1;
  PlayerMgr& player = PlayerMgr::Instance();
  const int highest = player.MaxSkinLv();
  // The lower limit of 1 guards low players: with a highest level of 10, nLv 5 and xLv 2 the
  // bounds are 5 and 8, but with a highest level of 2 both become 1.
  const int drawn = Random::Range(std::max(1, highest - made.nLv), std::max(1, highest - made.xLv));
  const int lv = GuideCtrl::Instance()->IsGuiding() ? highest : drawn;

  // Tested before BuySkinCount, so that an egg without a tray is not counted as bought.
  if (HasFreeTray()) {
    player.BuySkinCount(lv, 1);
    PlaceEgg(TraySkinType::EggSupply, lv, made.bornTime);
    AudioCtrl::Instance().PlayMultipleSound(GameAudio::successBuy);
  } else {
    LogUtility::LogError("UpdateSupplyEgg 槽位已满，无法继续购买");
  }
  HexSkinMadeCtrl::Instance()->HexSkinMadeSupplyEgg(HexSkinMadeType::SupplyEgg);
}

void UIMainPage::LuckBoxShow(const BaseEventArgs& args) {
  _luckBoxLvs = args.As<EventArgsOne<LuckBoxOffer>>().param1;
  _hasLuckBox = true;
  PlaceLuckBox();
}

void UIMainPage::LuckBoxBegin(const BaseEventArgs& args) {
  // The offer is dropped once the window has been opened, so a repeated event neither replaces the
  // box model nor opens a second window.
  if (!_luckBoxLvs) return;
  _luckBoxSkinModel = args.As<EventArgsOne<Ref<SkinModel>>>().param1;
  UIController::Instance()->OpenWindow<UILuckBoxWindow>(UIPrefabPath::UI_LuckBoxWindow, *_luckBoxLvs);
  _luckBoxLvs.reset();
}

void UIMainPage::LuckBoxEnd(const BaseEventArgs& args) {
  // Each pair is copied, so counting down leaves the map inside the event untouched.
  for (auto [lv, count] : args.As<EventArgsOne<std::map<int, int>>>().param1) {
    while (count > 0 && PlaceLuckBoxSkin(lv)) --count;
    if (count <= 0) continue;
    _luckBoxSkinDict[lv] += count;
    return;
  }
}

// The first skin comes out of the box itself.
bool UIMainPage::PlaceLuckBoxSkin(int lv) {
  // The exchange empties the field, so a box yields one skin this way and the following calls have
  // to find a tray.
  if (const Ref<SkinModel> box = std::exchange(_luckBoxSkinModel, nullptr)) {
    box->OpenLuckBox(lv);
    return true;
  }
  const Ref<SkinModel> tray = PlaceSkin(lv);
  if (!tray) return false;
  Foundation::Timer::Instance()->Register(kBornEffectDelay, {tray.Get(), &SkinModel::PlayLuckBoxBornEffect});
  return true;
}

void UIMainPage::EggRainBegin(const BaseEventArgs& args) {
  const auto& rain = args.As<EventArgsThree<int, float, float>>();
  EggRainEnd();
  _timeEggRain = _timeMaxEggRain = static_cast<int>(rain.param3);
  // One step a second. A param3 of 10.7 is cut to 10: steps 1 to 9 each try to place an egg, and
  // step 10 reaches 0 and ends the rain, within the 11 steps registered.
  _eggRainTimerEvent = Foundation::Timer::Instance()->Register(
      1.0f, _timeMaxEggRain + 1,
      {this, [this, lv = rain.param1, bornTime = rain.param2] { StepEggRain(lv, bornTime); }});
}

// An egg that meets a full board is skipped, and the rain still runs its full time.
void UIMainPage::StepEggRain(int lv, float bornTime) {
  if (--_timeEggRain > 0) {
    PlaceEgg(TraySkinType::EggRain, lv, bornTime);
    return;
  }
  _timeEggRain = 0;
  EggRainEnd();
  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_SkinMade_EggRainEnd);
}

}  // namespace Pelagon
