/*
 * Runs a prop's effect from pickup to expiry. Collect keeps the player and calls the virtual
 * Payload, where a kind adds its own effect to the base's use count and stay timer. The timer ends
 * in Expiry, where a kind first tells the player and the base then lets go of the player and hands
 * the record back to PropCtrl. An override therefore calls the base Expiry last.
 */
#include "gameplay/props/prop_data.h"

#include "engine/core/frame.h"
#include "framework/text/number_text.h"
#include "framework/update_manager.h"
#include "gameplay/game_ctrl.h"
#include "gameplay/player/player_model.h"
#include "gameplay/props/prop_ctrl.h"

namespace Pelagon {

void PropDataBase::Create(const PropConfig& config) {
  _config = config;
  _useTimes = 1;
}

void PropDataBase::Collect(Ref<PlayerModel> player) {
  _player = player;
  Payload(kConfiguredStay);
}

void PropDataBase::Payload(float stayTime) {
  --_useTimes;
  _startTime = Time::Now();
  // A negative stay, such as kConfiguredStay, picks the stay time of the table.
  _stayTime = stayTime < 0 ? _config.stayTime : stayTime;
  // On a Reset the earlier timer still runs and would end the renewed effect too soon.
  DestroyTimer();
  _timer = Extension::StartTimer(this, _stayTime, 1, nullptr, &PropDataBase::Expiry);
}

void PropDataBase::Expiry() {
  _player = nullptr;
  DestroyTimer();
  Dispose();
}

void PropDataBase::ForceExpiry() {
  _useTimes = 0;
  Expiry();
}

// The longer stay wins, they are not added: with 4 seconds left and a prop of 10, the effect runs
// 10 more.
void PropDataBase::Reset(const PropDataBase& other) { Payload(std::max(RestTime(), other._config.stayTime)); }
void PropDataBase::Dispose() { PropCtrl::Instance().ReturnRecord(*this); }
float PropDataBase::RestTime() const { return _stayTime - static_cast<float>(Time::Now() - _startTime); }
float PropDataBase::EffectValue() const { return ParseNumber<float>(_config.effectValue).value_or(0); }

void ExpAddPropData::Create(const PropConfig& config) {
  PropDataBase::Create(config);
  _expAdd = EffectValue();
}

void ExpAddPropData::Payload(float stayTime) {
  PropDataBase::Payload(stayTime);
  _player->PayloadExpAddProp(this);
}

void ExpAddPropData::Expiry() {
  // There is no player when a prop is forced to expire before anyone has collected it.
  if (_player) _player->OnExpAddPropExpiry(this);
  PropDataBase::Expiry();
}

void LevelUpPropData::Payload(float stayTime) {
  PropDataBase::Payload(stayTime);
  _player->PlayloadLevelUpProp();
}

void LevelUpPropData::Expiry() {
  if (_player) _player->OnLevelUpPropExpiry(this);
  PropDataBase::Expiry();
}

void ClearScreenPropData::Payload(float) {
  --_useTimes;
  _player->PlayloadClearScreenProp();
  Expiry();
}

void ClearScreenPropData::Expiry() {
  // Charges are left, so the record lives on: of two, the first use leaves 1 and stops here, the
  // second leaves 0 and goes through. ForceExpiry passes because it sets the count to 0 first.
  if (_useTimes > 0) return;
  if (_player) _player->OnClearScreenPropExpiry(this);
  PropDataBase::Expiry();
}

void TimePropData::Create(const PropConfig& config) {
  PropDataBase::Create(config);
  _timeAdd = EffectValue();
}

void TimePropData::Payload(float stayTime) {
  PropDataBase::Payload(stayTime);
  GameCtrl::Instance().AddEndGameRestTime(_timeAdd);
  Expiry();
}

}  // namespace Pelagon
