#pragma once

#include <map>
#include <memory>

#include "engine/host/host.h"

namespace Pelagon {

class OffscreenSurface;

// A simulated device for tests and playtests: its clock moves only when told, it sends nothing to any
// network, and it draws only on request. It outlives the engines that run on it, as a phone does its apps.
class HeadlessHost : public Host {
 public:
  struct Vibration {
    int milliseconds;
    float strength;
  };

  // Without a data folder it makes a temporary one, and removes that at its end.
  explicit HeadlessHost(std::string contentFolder, std::string dataFolder = "");
  ~HeadlessHost() override;

  void Advance(double seconds) { _seconds += seconds; }
  void Send(HostEvent event) { _events.push_back(std::move(event)); }

  // What the device is like, and what was asked of it.
  Vec2 screenSize{1080, 1920};
  std::optional<Rect> safeArea;
  DateTime startTime = *DateTime::ParseIso("2026-03-02T10:00:00Z");
  std::uint64_t seed = 1;
  std::string locale = "en_US";
  Reachability reachability = Reachability::ViaLocalNetwork;
  AudioOutput audio = AudioOutput::None;
  HostSettings settings;
  std::unique_ptr<FileSystem> files = std::make_unique<FileSystem>();
  // Laid over the content folder, by file name; an entry without a text hides the file.
  std::map<std::string, std::optional<std::string>, std::less<>> content;
  std::vector<Vibration> vibrations;
  bool textInput = false;
  bool screenSleep = true;

  std::vector<HostEvent> PollEvents() override { return std::exchange(_events, {}); }
  void WaitForNextFrame(int frameRate, bool inBackground) override;
  void SetTextInput(bool enabled) override { textInput = enabled; }
  Vec2 ScreenSize() const override { return screenSize; }
  Rect SafeArea() const override { return safeArea.value_or(Host::SafeArea()); }
  Rect BeginDrawing() override;
  void Present() override {}
  bool DrawsEveryFrame() const override { return false; }
  void SetScreenSleep(bool allowed) override { screenSleep = allowed; }
  double RealSeconds() const override { return _seconds; }
  DateTime UtcNow() const override { return startTime.PlusSeconds(_seconds); }
  DateTime LocalNow() const override { return UtcNow(); }
  std::uint64_t RandomSeed() override { return seed + (_starts++ << 32); }
  std::string Locale() const override { return locale; }
  Reachability NetworkReachability() override { return reachability; }
  AudioOutput Audio() const override { return audio; }
  void Vibrate(int milliseconds, float strength) override { vibrations.push_back({milliseconds, strength}); }
  FileSystem& Files() override { return *files; }
  const std::string& DataFolder() const override { return _dataFolder; }
  const std::string& ContentFolder() const override { return _contentFolder; }
  std::optional<std::string> ReadContent(std::string_view file) override;
  const HostSettings& Settings() override { return settings; }

 private:
  std::string _contentFolder;
  std::string _dataFolder;
  bool _ownsDataFolder;
  double _seconds = 0;
  std::uint64_t _starts = 0;
  std::vector<HostEvent> _events;
  std::shared_ptr<OffscreenSurface> _surface;
};

}  // namespace Pelagon
