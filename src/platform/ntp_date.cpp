/*
 * Runs a clock as a base date plus the real seconds since that date was set, so reading it needs
 * no network. A refresh starts a request on its own thread and a routine that looks at it each
 * frame, then sets the base from the reply, or from the device when none came.
 */
#include "platform/ntp_date.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/ntp_request.h"

namespace Pelagon {
namespace {

double Uptime() { return Engine::Current().RealSecondsSinceStart(); }

}  // namespace

// The device's time already holds the seconds since the start, so they count from now on.
NTPDate::NTPDate() : ntpDate(CurrentHost().UtcNow()), updateTime(Uptime()) {}
NTPDate::~NTPDate() = default;

DateTime NTPDate::Date() {
  lastSytemUptime = Uptime();
  // With the base set at 100 seconds of uptime and read at 160, the result is the base plus 60.
  return ntpDate.PlusSeconds(lastSytemUptime - updateTime);
}

void NTPDate::SetTime(DateTime time) {
  updateTime = Uptime();
  ntpDate = time;
  // Raised only for the first time set after construction or Reset(); later refreshes move the
  // clock silently.
  if (!std::exchange(isTimeInitialized, true)) OnTimeInitialized.Raise();
}

void NTPDate::RefreshNetworkTimeAsync() {
  // The old routine goes first, or it would wake to find the new request in place of its own.
  _waiting.Stop();
  Dispose();
  const HostSettings& settings = CurrentHost().Settings();
  if (!settings.ntpHost.empty()) _request = std::make_unique<NtpRequest>(settings.ntpHost, settings.ntpPort);
  _waiting = StartRoutine(AwaitReply());
}

bool NTPDate::threadRunning() const { return _request && _request->Running(); }

void NTPDate::Reset() {
  isTimeInitialized = false;
  RefreshNetworkTimeAsync();
}

void NTPDate::Dispose() { _request.reset(); }

void NTPDate::OnCreate() {
  MonoSingleton::OnCreate();
  RefreshNetworkTimeAsync();
}

void NTPDate::OnBackground(bool inBackground) {
  // An uptime below the last reading means that the count has started over, so the base no longer
  // fits it.
  if (!inBackground && isTimeInitialized && Uptime() < lastSytemUptime && !threadRunning())
    RefreshNetworkTimeAsync();
}

Routine NTPDate::AwaitReply() {
  const double deadline = Uptime() + NtpRequest::kWaitSeconds;
  // A frame at least, so that whoever made the clock can subscribe first.
  do {
    co_await NextFrame();
  } while (threadRunning() && Uptime() < deadline);

  if (const std::optional<DateTime> answer = _request ? _request->Answer() : std::nullopt) {
    const DateTime initialDate = DateTime::FromUnixSeconds(0);
    if (*answer > initialDate) SetTime(*answer);
    co_return;
  }
  if (_request && !_request->Problem().empty()) Log::Warning(_request->Problem());
  SetTime(CurrentHost().UtcNow());
  Log::Warning("NTP is using device time.");
  OnTimeRequestError.Raise();
}

}  // namespace Pelagon
