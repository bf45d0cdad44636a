/*
 * Gives four rewards their own behaviour once the shared cooldown is over. The egg rain and the
 * luck box announce an offer and start the next cooldown on an end event, the shop draws a level
 * and holds it until Check takes it, and the level jump waits for a merge to ask. The luck box
 * also holds its offer back while eggs rain and makes it when the rain is over.
 */
#include "metagame/rewards/dormant_features.h"

#include "engine/core/random.h"
#include "framework/event_dispatcher.h"
#include "metagame/rewards/hex_skin_made_ctrl.h"

namespace Pelagon {

void HexSkinMade_EggRain::Init(std::shared_ptr<const HexSkinMade> hexSkinMade) {
  HexSkinMadeBase::Init(std::move(hexSkinMade));
  EventDispatcher::Instance().AddListener(EnumEventType::Event_SkinMade_EggRainEnd, this,
                                          &HexSkinMade_EggRain::Begin);
}

void HexSkinMade_EggRain::OnReady() {
  const auto& rain = Record<EggRainMade>();
  const EggRainOffer offer{LowestLv(), rain.diamondPrice, rain.duration, rain.bornTime};
  EventDispatcher::Instance().TriggerEvent(
      EventArgsOne<EggRainOffer>(EnumEventType::Event_SkinMade_EggRainShow, offer));
}

void HexSkinMade_EggRain::Duration() {
  // The event also starts the next cooldown.
  const auto end = [] { EventDispatcher::Instance().TriggerEvent(EnumEventType::Event_SkinMade_EggRainEnd); };
  Foundation::Timer::Instance()->Register(Record<EggRainMade>().duration, {this, end});
}

void HexSkinMade_LuckBox::Init(std::shared_ptr<const HexSkinMade> hexSkinMade) {
  HexSkinMadeBase::Init(std::move(hexSkinMade));
  EventDispatcher& events = EventDispatcher::Instance();
  events.AddListener(EnumEventType::Event_SkinMade_LuckBoxEnd, this, &HexSkinMade_LuckBox::Restart);
  events.AddListener(EnumEventType::Event_SkinMade_OnEggRainEnd, this, &HexSkinMade_LuckBox::OnEggRainEnd);
}

void HexSkinMade_LuckBox::Reset() {
  HexSkinMadeBase::Reset();
  _isHaveLuckBox = false;
}

void HexSkinMade_LuckBox::OnReady() {
  // Returning here leaves _isEnd set and _isHaveLuckBox false, the pair that OnEggRainEnd looks
  // for to make the offer later.
  if (HexSkinMadeCtrl::Instance()->IsEggRaining()) return;
  _isHaveLuckBox = true;
  const LuckBoxOffer offer{LowestLv(), HighestLv(), Record<LuckBoxMade>().videoCount};
  EventDispatcher::Instance().TriggerEvent(
      EventArgsOne<LuckBoxOffer>(EnumEventType::Event_SkinMade_LuckBoxShow, offer));
}

void HexSkinMade_LuckBox::OnEggRainEnd() {
  if (_isEnd && !_isHaveLuckBox) OnReady();
}

void HexSkinMade_LuckMade::Init(std::shared_ptr<const HexSkinMade> hexSkinMade) {
  HexSkinMadeBase::Init(std::move(hexSkinMade));
  // Comes after the base's Init, which stores the record that is read here.
  ReadRanges(Record<LuckMade>().rangelv);
}

void HexSkinMade_AdsShop::Reset() {
  HexSkinMadeBase::Reset();
  _freeLv = 0;
}

bool HexSkinMade_AdsShop::Check() {
  if (!_isEnd) return false;
  // Restart sets the free level back to 0, so a caller that wants it reads FreeLevel before this
  // call. Announcing afterwards lets listeners find the offer gone.
  Restart();
  Announce();
  return true;
}

void HexSkinMade_AdsShop::OnReady() {
  // Drawn first, so that whoever hears of the offer can ask for its level.
  _freeLv = Random::Range(LowestLv(), HighestLv());
  Announce();
}

void HexSkinMade_AdsShop::Announce() const {
  EventDispatcher::Instance().TriggerEvent(
      EventArgsOne<AdsShopMade>(EnumEventType::Event_AdsShop_Update, Record<AdsShopMade>()));
}

}  // namespace Pelagon
