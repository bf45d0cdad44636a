#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/host/host_event.h"
#include "engine/io/file_system.h"

namespace Pelagon {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

// Where the mix goes: nowhere, the sound device, or a buffer that a test reads.
enum class AudioOutput { None, Device, Loopback };

// The content's "host.json", with the player's own "host.json" laid over it.
struct HostSettings {
  std::string ntpHost;
  int ntpPort = 123;
  std::string hostIpUrl;
  bool assumeOnline = false;

  void Fields(FieldVisitor& field);
};

// All that the engine knows of the operating system.
class Host {
 public:
  virtual ~Host() = default;

  // Frames and input.
  virtual std::vector<HostEvent> PollEvents() = 0;
  // Sleeps until the next frame is due (no limit at rate 0), or, in the background, until something happens.
  virtual void WaitForNextFrame(int frameRate, bool inBackground) = 0;
  virtual void SetTextInput(bool enabled) = 0;

  // The screen, in pixels: the part of the window that the game fills.
  virtual Vec2 ScreenSize() const = 0;
  virtual Rect SafeArea() const { return Rect::Between(Vec2(0), ScreenSize()); }
  // Makes the GL context current and says where the screen lies in its default framebuffer.
  virtual Rect BeginDrawing() = 0;
  virtual void Present() = 0;
  // False when frames are drawn only on request.
  virtual bool DrawsEveryFrame() const = 0;
  virtual void SetScreenSleep(bool allowed) = 0;

  // Clock and chance.
  virtual double RealSeconds() const = 0;  // steady, from any start
  virtual DateTime UtcNow() const = 0;
  virtual DateTime LocalNow() const = 0;
  virtual std::uint64_t RandomSeed() = 0;

  // The device.
  virtual std::string Locale() const = 0;  // "en_US", "zh_TW", "ja"
  virtual Reachability NetworkReachability() = 0;
  virtual AudioOutput Audio() const = 0;
  virtual void Vibrate(int milliseconds, float strength) = 0;

  // Files.
  virtual FileSystem& Files() = 0;
  virtual const std::string& DataFolder() const = 0;
  virtual const std::string& ContentFolder() const = 0;
  virtual std::optional<std::string> ReadContent(std::string_view file);
  virtual const HostSettings& Settings() = 0;

 protected:
  HostSettings ReadSettings();
};

// The host of the running engine.
Host& CurrentHost();

}  // namespace Pelagon
