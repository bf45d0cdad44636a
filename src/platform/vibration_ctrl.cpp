/*
 * Turns presets and custom requests into one vibrate call on the host, with a length in
 * milliseconds and a strength given as a fraction of 1. Both kinds end in Send(), which limits the
 * amplitude; only the custom path checks the length.
 */
#include "platform/vibration_ctrl.h"

#include "engine/host/host.h"

namespace Pelagon {
namespace {

// The host knows one kind of pulse, so the presets differ in length and amplitude.
struct Pulse {
  int milliseconds;
  int amplitude;
};

constexpr int kMaxAmplitude = 255;
constexpr Pulse kDefault{400, 255}, kSelection{10, 40};
constexpr Pulse kSuccess{60, 160}, kWarning{120, 200}, kFailure{200, 255};
constexpr Pulse kLight{20, 50}, kMedium{40, 130}, kHeavy{80, 255};

void Send(Pulse pulse) {
  // The clamp turns 0 into 1/255 and 300 into 1. Without the cast the division would be of
  // integers, and every amplitude below 255 would come out as 0.
  CurrentHost().Vibrate(pulse.milliseconds,
                        static_cast<float>(std::clamp(pulse.amplitude, 1, kMaxAmplitude)) / kMaxAmplitude);
}

}  // namespace

void VibrationCtrl::TriggerVibrate(std::int64_t milliseconds, int amplitude) {
  VibrationStrength(milliseconds, amplitude);
}

void VibrationCtrl::TriggerDefault() { Send(kDefault); }
void VibrationCtrl::TriggerSelection() { Send(kSelection); }
void VibrationCtrl::TriggerSuccess() { Send(kSuccess); }
void VibrationCtrl::TriggerWarning() { Send(kWarning); }
void VibrationCtrl::TriggerFailure() { Send(kFailure); }
void VibrationCtrl::TriggerLightImpact() { Send(kLight); }
void VibrationCtrl::TriggerMediumImpact() { Send(kMedium); }
void VibrationCtrl::TriggerHeavyImpact() { Send(kHeavy); }

void VibrationCtrl::VibrationStrength(std::int64_t milliseconds, int amplitude) {
  // A length of zero or less makes no call at all.
  if (milliseconds > 0) Send({static_cast<int>(milliseconds), amplitude});
}

// Goes through the virtual triggers and not straight to Send(), so a subclass that overrides one
// changes this path too.
void VibrationCtrl::VibrationStrength(Shockproofness strength) {
  switch (strength) {
    case Shockproofness::LightImpact: return TriggerLightImpact();
    case Shockproofness::MediumImpact: return TriggerMediumImpact();
    case Shockproofness::HeavyImpact: return TriggerHeavyImpact();
    case Shockproofness::Success: return TriggerSuccess();
    case Shockproofness::Warning: return TriggerWarning();
    case Shockproofness::Failure: return TriggerFailure();
    default: return TriggerDefault();
  }
}

}  // namespace Pelagon
