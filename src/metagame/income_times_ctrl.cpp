/*
 * Runs the timer that takes one second at a time off the multiplier's stored rest. Init resumes a
 * rest above 0, and Event_MulIncome_End cancels the timer until the next start.
 */
#include "metagame/income_times_ctrl.h"

#include "framework/event_dispatcher.h"
#include "gameplay/record/player_mgr.h"
#include "gameplay/tables/constant_mgr.h"

namespace Pelagon {

// From its creation, since a start into an unfinished game never runs Init.
void IncomeTimesCtrl::OnCreate() {
  MonoSingleton::OnCreate();
  EventDispatcher::Instance().AddListener(EnumEventType::Event_MulIncome_End, this,
                                          &IncomeTimesCtrl::StopCountdown);
}

void IncomeTimesCtrl::Init() {
  if (const int rest = PlayerMgr::Instance().GetMulIncomeRestTime(); rest > 0) StartMulIncome(rest);
}

void IncomeTimesCtrl::StartMulIncome(int restTime) {
  if (restTime <= 0) restTime = ConstantMgr::Config().adMulStayTime;
  PlayerMgr::Instance().StartMulIncome(restTime);
  // Two timers at once would take off 2 seconds per second, so a restart during a countdown drops
  // the old one first.
  StopCountdown();
  _timer = Foundation::Timer::Instance()->Register(
      "mulIncome", 1.0f, restTime, {this, [] { PlayerMgr::Instance().CutMulIncomeRestTime(1); }});
}

void IncomeTimesCtrl::Dispose() {
  EventDispatcher::Instance().RemoveListener(EnumEventType::Event_MulIncome_End, this,
                                             &IncomeTimesCtrl::StopCountdown);
}

}  // namespace Pelagon
