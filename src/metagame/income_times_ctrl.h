#pragma once

#include "framework/mono_singleton.h"
#include "framework/timer.h"

namespace Pelagon {

// Counts the income multiplier down. The seconds left are in the record, so it survives a restart.
class IncomeTimesCtrl : public MonoSingleton<IncomeTimesCtrl> {
 public:
  // Resumes a stored multiplier.
  void Init();
  // Zero or less means the full length.
  void StartMulIncome(int restTime);
  void Dispose() override;

 private:
  void OnCreate() override;
  // Event_MulIncome_End: the time is up, or a game starts.
  void StopCountdown() { _timer.Cancel(); }

  KeyedTimerHandle _timer;
};

}  // namespace Pelagon
