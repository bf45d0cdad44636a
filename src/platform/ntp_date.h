#pragma once

#include "engine/core/date_time.h"
#include "framework/mono_singleton.h"

namespace Pelagon {

class NtpRequest;

// The clock for stored times: the network's time when it can be had, else the device's, carried on by
// real time so that setting the device's clock doesn't move it.
class NTPDate : public MonoSingleton<NTPDate> {
 public:
  NTPDate();
  ~NTPDate() override;

  DateTime Date();
  bool IsTimeInitialized() const { return isTimeInitialized; }
  void SetTime(DateTime time);

  // Without a server in the host's settings it asks nobody, and the clock is set to the device's time.
  void RefreshNetworkTimeAsync();
  bool threadRunning() const;
  void Reset();
  void Dispose() override;

  Signal<> OnTimeInitialized;
  Signal<> OnTimeRequestError;

 private:
  void OnCreate() override;
  void OnBackground(bool inBackground) override;
  void OnQuit() override { Dispose(); }
  Routine AwaitReply();

  bool isTimeInitialized = false;
  DateTime ntpDate;
  double updateTime = 0;
  double lastSytemUptime = 0;
  std::unique_ptr<NtpRequest> _request;
  RoutineHandle _waiting;
};

}  // namespace Pelagon
