#pragma once

#include "framework/mono_singleton.h"

namespace Pelagon {

enum class Shockproofness {
  None,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  Success,
  Warning,
  Failure,
  Default
};

// Makes the device vibrate. Callers look at the player's setting first.
class VibrationCtrl : public MonoSingleton<VibrationCtrl> {
 public:
  virtual void TriggerDefault();
  // The amplitude runs from 1 to 255.
  virtual void TriggerVibrate(std::int64_t milliseconds, int amplitude);
  virtual void TriggerSelection();
  virtual void TriggerSuccess();
  virtual void TriggerWarning();
  virtual void TriggerFailure();
  virtual void TriggerLightImpact();
  virtual void TriggerMediumImpact();
  virtual void TriggerHeavyImpact();

  void VibrationStrength(std::int64_t milliseconds, int amplitude);
  void VibrationStrength(Shockproofness strength);
};

}  // namespace Pelagon
