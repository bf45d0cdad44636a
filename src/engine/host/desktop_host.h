#pragma once

#include <memory>

#include "engine/host/host.h"

namespace Pelagon {

// A window on the Linux desktop, where the mouse is the finger.
class DesktopHost : public Host {
 public:
  struct Options {
    std::string title = "Pelagon";
    std::string dataFolder;           // $XDG_DATA_HOME/pelagon when empty
    std::string contentFolder;        // found from the program's own place when empty
    std::optional<Vec2i> windowSize;  // else 9:16, as large as suits the display
    AudioOutput audio = AudioOutput::Device;
  };

  // Throws std::runtime_error, with one line for the player, when there is no display or no content, or
  // when another copy is using the data folder.
  explicit DesktopHost(Options options);
  DesktopHost() : DesktopHost(Options{}) {}
  ~DesktopHost() override;

  // The part of a window that the game fills: all of it, or 9:16 between bars when it is wider than 3:4.
  static Rect ScreenArea(Vec2i windowPixels);

  std::vector<HostEvent> PollEvents() override;
  void WaitForNextFrame(int frameRate, bool inBackground) override;
  void SetTextInput(bool enabled) override;
  Vec2 ScreenSize() const override { return _area.Size(); }
  Rect BeginDrawing() override { return _area; }
  void Present() override;
  bool DrawsEveryFrame() const override { return true; }
  void SetScreenSleep(bool allowed) override;
  double RealSeconds() const override;
  DateTime UtcNow() const override;
  DateTime LocalNow() const override;
  std::uint64_t RandomSeed() override;
  std::string Locale() const override;
  Reachability NetworkReachability() override;
  AudioOutput Audio() const override { return _options.audio; }
  void Vibrate(int milliseconds, float strength) override;
  FileSystem& Files() override { return _files; }
  const std::string& DataFolder() const override { return _options.dataFolder; }
  const std::string& ContentFolder() const override { return _options.contentFolder; }
  const HostSettings& Settings() override { return _settings; }

 private:
  struct Devices;

  void SetIcon();
  void MeasureWindow();

  Options _options;
  FileSystem _files;
  HostSettings _settings;
  std::unique_ptr<Devices> _devices;
  Rect _area;
  double _frameDue = 0;
  Reachability _reachability = Reachability::NotReachable;
  std::optional<double> _reachabilitySeen;
};

}  // namespace Pelagon
