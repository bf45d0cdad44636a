/*
 * Runs the cycle of a reward: Begin draws a cooldown and times it, BecomeReady sets _isEnd and
 * calls OnReady, and Restart goes round again once the reward is used. Reaching beginLv also
 * starts a round. A level jump draws its step by weight at the moment it is used.
 */
#include "metagame/rewards/hex_skin_made_base.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/event_dispatcher.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/tables/table.h"

namespace Pelagon {
namespace {

int MaxSkinLv() { return PlayerMgr::Instance().MaxSkinLv(); }

}  // namespace

void HexSkinMadeBase::Init(std::shared_ptr<const HexSkinMade> hexSkinMade) {
  _hexSkinMade = std::move(hexSkinMade);
  EventDispatcher::Instance().AddListener(EnumEventType::Event_Player_SkinLvUp, this,
                                          &HexSkinMadeBase::OnSkinLvUp);
}

void HexSkinMadeBase::Begin() {
  _timer.Cancel();
  if (MaxSkinLv() < _hexSkinMade->beginLv) return;
  const float cooldown = std::max(Random::Range(_hexSkinMade->minCd, _hexSkinMade->maxCd), 0.0f);
  _timer = Foundation::Timer::Instance()->Register(cooldown, {this, [this] {
                                                                // Cleared before BecomeReady, because a listener may
                                                                // restart the feature during the event, and clearing
                                                                // later would drop the new timer's handle.
                                                                _timer = nullptr;
                                                                BecomeReady();
                                                              }});
}

void HexSkinMadeBase::Reset() {
  _timer.Cancel();
  _isEnd = false;
}

void HexSkinMadeBase::BecomeReady() {
  _isEnd = true;
  OnReady();
}

void HexSkinMadeBase::Restart() {
  Reset();
  Begin();
}

void HexSkinMadeBase::OnSkinLvUp() {
  // Equality keeps later levels from restarting the cooldown: with a beginLv of 5, reaching 5
  // starts it and reaching 6 changes nothing.
  if (MaxSkinLv() == _hexSkinMade->beginLv) Restart();
}

bool HexSkinMadeBase::IsInWindow(int lv) const {
  // With 20 as the highest level, an nLv of 5 and an xLv of 2, levels 15 to 18 are in.
  return lv >= MaxSkinLv() - _hexSkinMade->nLv && lv <= MaxSkinLv() - _hexSkinMade->xLv;
}

int HexSkinMadeBase::LowestLv() const { return std::max(1, MaxSkinLv() - _hexSkinMade->nLv); }

int HexSkinMadeBase::HighestLv() const { return std::max(LowestLv(), MaxSkinLv() - _hexSkinMade->xLv); }

void HexSkinMadeLevelJump::ReadRanges(std::string_view rangelv) {
  _rangelvs = ParseIntPairs(rangelv, ',', ';');
  for (const Vec2i& range : _rangelvs) _maxRange += range.x;
}

std::optional<int> HexSkinMadeLevelJump::TakeJump(int fromLv) {
  if (!_isEnd) return std::nullopt;
  Restart();
  if (!IsInWindow(fromLv)) return std::nullopt;
  return std::min(fromLv + DrawStep(), MaxSkinLv());
}

int HexSkinMadeLevelJump::DrawStep() const {
  // For "3,1;1,2" the weights add up to 4: draws 0 to 2 give step 1, and 3 gives step 2.
  const int draw = Random::Range(0, _maxRange);
  int sum = 0;
  for (const Vec2i& range : _rangelvs) {
    sum += range.x;
    if (sum > draw) return range.y;
  }
  return 0;
}

}  // namespace Pelagon
