/*
 * Answers purchases, merges and requests for an egg. While eggs rain, the upgrade and the extra
 * gain refuse but stay ready, and a ready supply egg is not announced until the event that follows
 * the rain. Using a reward up starts its next cooldown.
 */
#include "metagame/rewards/live_features.h"

#include <cmath>

#include "engine/core/random.h"
#include "framework/event_dispatcher.h"
#include "framework/logging/log_utility.h"
#include "metagame/rewards/hex_skin_made_ctrl.h"

namespace Pelagon {
namespace {

constexpr int kPercent = 100;
// Without it 0.3, which a float holds a hair too high, would round up to 31 percent.
constexpr float kRoundingSlack = 1e-4f;

bool IsEggRaining() { return HexSkinMadeCtrl::Instance()->IsEggRaining(); }

}  // namespace

void HexSkinMade_FreeUpgrade::Init(std::shared_ptr<const HexSkinMade> hexSkinMade) {
  HexSkinMadeBase::Init(std::move(hexSkinMade));
  ReadRanges(Record<FreeUpgradeMade>().rangelv);
}

std::optional<int> HexSkinMade_FreeUpgrade::Check(int buySkinLv) {
  return IsEggRaining() ? std::nullopt : TakeJump(buySkinLv);
}

void HexSkinMade_ExtraGain::Init(std::shared_ptr<const HexSkinMade> hexSkinMade) {
  HexSkinMadeBase::Init(std::move(hexSkinMade));
  // Rounding up keeps a small rate alive: 0.001 becomes 1 percent, 0.125 becomes 13, and 0 stays
  // 0.
  _triggerRate = static_cast<int>(std::ceil(Record<ExtraGainMade>().triggerRate * kPercent - kRoundingSlack));
}

bool HexSkinMade_ExtraGain::Check(int skinLv) {
  if (!_isEnd || IsEggRaining()) return false;
  if (Random::Range(0, kPercent) >= _triggerRate || !IsInWindow(skinLv)) return false;
  Restart();
  LogUtility::LogInfo("trigger HexSkinMade_ExtraGain");
  return true;
}

void HexSkinMade_SupplyEgg::Init(std::shared_ptr<const HexSkinMade> hexSkinMade) {
  HexSkinMadeBase::Init(std::move(hexSkinMade));
  EventDispatcher& events = EventDispatcher::Instance();
  // The guide's event skips both the cooldown and the beginLv test, as BecomeReady looks at
  // neither.
  events.AddListener(EnumEventType::Event_GuideConfig_StartSupplyEgg, this,
                     &HexSkinMade_SupplyEgg::BecomeReady);
  events.AddListener(EnumEventType::Event_SkinMade_OnEggRainEnd, this, &HexSkinMade_SupplyEgg::OnEggRainEnd);
}

const HexSkinMade* HexSkinMade_SupplyEgg::Check() {
  if (!_isEnd) return nullptr;
  Restart();
  // Restart leaves the record alone, so the reference is still good after it.
  return &Record<SupplyEggMade>();
}

void HexSkinMade_SupplyEgg::OnReady() {
  if (IsEggRaining()) return;
  EventDispatcher::Instance().TriggerEvent(
      EventArgsOne<SupplyEggMade>(EnumEventType::Event_SupplyEgg_Update, Record<SupplyEggMade>()));
}

void HexSkinMade_SupplyEgg::OnEggRainEnd() {
  // Nothing notes whether the egg was announced before the rain, so one that still waits is
  // announced again.
  if (_isEnd) OnReady();
}

}  // namespace Pelagon
