#pragma once

#include <string>

// What the device says about itself.
namespace Pelagon::Device {

#ifdef __ANDROID__
inline constexpr bool kIsMobile = true;
#else
inline constexpr bool kIsMobile = false;
#endif

enum class BatteryStatus { Unknown, Charging, Discharging, Full };

struct Battery {
  BatteryStatus status = BatteryStatus::Unknown;
  float level = -1;  // 0 to 1; -1 without a battery
};

// Texts that the system doesn't give are "n/a", such numbers 0.
struct System {
  std::string model, name, operatingSystem;
  std::string installationId;  // the system's own, which is for hashing and not to be shown
  int memoryMiB = 0;
};

struct Graphics {
  std::string name, vendor, version;
  int deviceId = 0, vendorId = 0;
  int memoryMiB = 0;
  int drawBuffers = 0;
};

Battery ReadBattery();
System ReadSystem();
Graphics ReadGraphics();  // starts the host's GL context

}  // namespace Pelagon::Device
