/*
 * Owns the reward features, at most one per type, and passes the board's questions on to them. A
 * query finds its feature by type and class, and gives an empty answer when there is none. The egg
 * rain flag is shared: several features read it before they make or use up an offer, and a second
 * event tells those that wait when it is down.
 */
#include "metagame/rewards/hex_skin_made_ctrl.h"

#include "framework/event_dispatcher.h"

namespace Pelagon {
namespace {

// BuildFeature calls Init on the result without a null test, so a type it is asked for needs a
// case here.
std::unique_ptr<HexSkinMadeBase> MakeFeature(HexSkinMadeType madeType) {
  switch (madeType) {
    case HexSkinMadeType::FreeUpgrade: return std::make_unique<HexSkinMade_FreeUpgrade>();
    case HexSkinMadeType::ExtraGain: return std::make_unique<HexSkinMade_ExtraGain>();
    case HexSkinMadeType::EggRain: return std::make_unique<HexSkinMade_EggRain>();
    case HexSkinMadeType::LuckBox: return std::make_unique<HexSkinMade_LuckBox>();
    case HexSkinMadeType::LuckMade: return std::make_unique<HexSkinMade_LuckMade>();
    case HexSkinMadeType::SupplyEgg: return std::make_unique<HexSkinMade_SupplyEgg>();
    case HexSkinMadeType::AdsShop: return std::make_unique<HexSkinMade_AdsShop>();
  }
  return nullptr;
}

}  // namespace

void HexSkinMadeCtrl::OnCreate() {
  MonoSingleton::OnCreate();
  EventDispatcher& events = EventDispatcher::Instance();
  events.AddListener(EnumEventType::Event_SkinMade_EggRainBegin, this, [this] { _isEggRaining = true; });
  events.AddListener(EnumEventType::Event_SkinMade_EggRainEnd, this, &HexSkinMadeCtrl::OnEggRainEnd);
}

void HexSkinMadeCtrl::Init() {
  // The map owns its features, so this destroys those of an earlier Init, with any that
  // BuildFeature added since.
  _hexSkinMadeDict.clear();
  BuildFeature(HexSkinMadeType::FreeUpgrade);
  BuildFeature(HexSkinMadeType::ExtraGain);
  BuildFeature(HexSkinMadeType::SupplyEgg);
}

void HexSkinMadeCtrl::BuildFeature(HexSkinMadeType madeType) {
  for (const auto& record : HexSkinMadeMgr::Instance().HexSkinMades()) {
    if (record->type != madeType) continue;
    std::unique_ptr<HexSkinMadeBase> feature = MakeFeature(madeType);
    feature->Init(record);
    // Replaces a feature of the same type. The new one has no cooldown running until it is
    // registered or the player reaches its beginLv.
    _hexSkinMadeDict[madeType] = std::move(feature);
  }
}

template <class Feature>
Feature* HexSkinMadeCtrl::Find(HexSkinMadeType madeType) const {
  const auto found = _hexSkinMadeDict.find(madeType);
  // The cast gives null when the type belongs to another class, so HexSkinMadeSupplyEgg asked for
  // AdsShop answers as if nothing were built.
  return found == _hexSkinMadeDict.end() ? nullptr : dynamic_cast<Feature*>(found->second.get());
}

void HexSkinMadeCtrl::RegisterHexSkinMade() {
  for (const auto& [type, feature] : _hexSkinMadeDict) feature->Begin();
}

void HexSkinMadeCtrl::RegisterHexSkinMade(HexSkinMadeType madeType) {
  if (auto* feature = Find<HexSkinMadeBase>(madeType)) feature->Begin();
}

void HexSkinMadeCtrl::UnRegisterHexSkinMade() {
  // A rain ends with the page that times it, and would else hold every reward back for good.
  _isEggRaining = false;
  ResetHexSkinMade();
}

void HexSkinMadeCtrl::ResetHexSkinMade() {
  for (const auto& [type, feature] : _hexSkinMadeDict) feature->Reset();
}

void HexSkinMadeCtrl::OnEggRainEnd() {
  // The flag falls before the second event goes out, since waiting features check it again when
  // they hear that event. If they listened to the first one, the order of listeners would decide
  // whether they still saw rain.
  _isEggRaining = false;
  EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_SkinMade_OnEggRainEnd);
}

std::optional<int> HexSkinMadeCtrl::HexSkinMadeFreeUpgrade(int buySkinLv) {
  auto* feature = Find<HexSkinMade_FreeUpgrade>(HexSkinMadeType::FreeUpgrade);
  return feature ? feature->Check(buySkinLv) : std::nullopt;
}

bool HexSkinMadeCtrl::HexSkinMadeExtraGain(int skinLv) {
  auto* feature = Find<HexSkinMade_ExtraGain>(HexSkinMadeType::ExtraGain);
  return feature && feature->Check(skinLv);
}

const HexSkinMade* HexSkinMadeCtrl::HexSkinMadeSupplyEgg(HexSkinMadeType madeType) {
  auto* feature = Find<HexSkinMade_SupplyEgg>(madeType);
  return feature ? feature->Check() : nullptr;
}

std::optional<int> HexSkinMadeCtrl::HexSkinMadeLuckMade(int madeSkinLv) {
  auto* feature = Find<HexSkinMade_LuckMade>(HexSkinMadeType::LuckMade);
  // The rain is tested first because Check would use up a ready jump.
  return feature && !_isEggRaining ? feature->Check(madeSkinLv) : std::nullopt;
}

bool HexSkinMadeCtrl::IsHaveHexSkinMadeLuckMade(int madeSkinLv) const {
  const auto* feature = Find<HexSkinMade_LuckMade>(HexSkinMadeType::LuckMade);
  return feature && feature->IsHaveLuckMade(madeSkinLv);
}

bool HexSkinMadeCtrl::IsHaveAdsShop() const {
  const auto* shop = Find<HexSkinMade_AdsShop>(HexSkinMadeType::AdsShop);
  return shop && shop->IsHaveAdsShop();
}

int HexSkinMadeCtrl::GetFreeAdsLv() const {
  // IsHaveAdsShop has already found the shop, so the second lookup can't be null. Read the level
  // before calling HexSkinMadeAdsShop, which clears it.
  return IsHaveAdsShop() ? Find<HexSkinMade_AdsShop>(HexSkinMadeType::AdsShop)->FreeLevel() : -1;
}

void HexSkinMadeCtrl::HexSkinMadeAdsShop() {
  if (auto* shop = Find<HexSkinMade_AdsShop>(HexSkinMadeType::AdsShop)) shop->Check();
}

}  // namespace Pelagon
