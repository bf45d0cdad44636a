/*
 * Runs the game in one resizable SDL window on Linux. The constructor settles folders and settings
 * first, then starts the devices, which later calls reach through a single pointer. Measuring the
 * window yields the area that the game fills, and drawing, the reported screen size and event
 * translation all work from that measurement. It is taken once at the start and again at each
 * window event.
 */
#include "engine/host/desktop_host.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <random>
#include <thread>

#include "engine/host/desktop_system.h"
#include "engine/host/gl_window.h"
#include "engine/host/window_events.h"
#include "engine/render/bitmap.h"

namespace Pelagon {
namespace {

using Duration = std::chrono::duration<double>;

constexpr float kPortrait = 9.0f / 16;
constexpr float kWidestWithoutBars = 3.0f / 4;
constexpr float kShareOfDisplay = 0.9f;  // leaves room for the title bar
constexpr float kTallestWindow = 1920;
constexpr Vec2i kSmallestWindow{180, 320};
constexpr int kBackgroundWaitMilliseconds = 250;  // signals are noticed only between waits
constexpr double kNetworkProbeSeconds = 1;

// The height is cut to whole steps of 16 so that the shape is exactly 9:16. A usable area of 1920
// by 1080 allows a height of 972, which makes 60 steps and a window of 540 by 960. The starting
// rectangle stands in when SDL can't report the display.
Vec2i FittingWindowSize() {
  SDL_Rect usable{0, 0, 1080, 1080};
  SDL_GetDisplayUsableBounds(0, &usable);
  const float height = std::min({usable.h * kShareOfDisplay, usable.w / kPortrait, kTallestWindow});
  return Vec2i(9, 16) * static_cast<int>(height / 16);
}

}  // namespace

struct DesktopHost::Devices {
  explicit Devices(const Options& options)
      : lock(options.dataFolder),
        window(options.title.c_str(), options.windowSize.value_or(FittingWindowSize()),
               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {}
  ~Devices() {
    // An empty optional means that vibration was never tried, a null inside it that no device was
    // opened.
    if (haptic.value_or(nullptr)) SDL_HapticClose(*haptic);
    if (haptic) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  // Members start in this order and end in reverse. The folder is locked before a window appears,
  // and video must be up before FittingWindowSize asks about the display. At the end the window
  // closes before video quits, and the lock goes last.
  FolderLock lock;
  VideoSystem video{VideoSystem::Display::Real};
  GlWindow window;
  WindowEvents events;
  std::optional<SDL_Haptic*> haptic;  // looked for at the first vibration; null when there is none
};

DesktopHost::DesktopHost(Options options) : _options(std::move(options)) {
  PrepareHeap();
  if (_options.contentFolder.empty()) _options.contentFolder = FindContentFolder();
  if (_options.dataFolder.empty()) _options.dataFolder = DefaultDataFolder();
  // FolderLock takes a folder that won't open as no reason to stop, so without this a first run
  // would go unlocked.
  _files.CreateFolders(_options.dataFolder);
  _settings = ReadSettings();

  SDL_SetHint(SDL_HINT_APP_NAME, _options.title.c_str());
  // SDL would otherwise report each touch a second time as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that gives the window focus also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  _devices = std::make_unique<Devices>(_options);
  SDL_SetWindowMinimumSize(_devices->window.Handle(), kSmallestWindow.x, kSmallestWindow.y);
  SDL_GL_SetSwapInterval(0);  // frames are paced by sleeping
  // SDL starts text input along with desktop video, so it is turned off until SetTextInput asks
  // for it.
  SDL_StopTextInput();
  SetIcon();
  MeasureWindow();
}

// Defined here because the unique_ptr can only delete Devices where that type is complete.
DesktopHost::~DesktopHost() = default;

void DesktopHost::SetIcon() {
  std::optional<Bitmap> icon = Bitmap::Decode(Host::ReadContent("icon.png").value_or(""));
  if (!icon) return;
  // The surface borrows the bitmap's pixels, so the bitmap must outlive it. SDL copies them for
  // the window icon, after which both can go.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->width, icon->height, 32,
                                                            icon->width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_devices->window.Handle(), surface);
  SDL_FreeSurface(surface);
}

Rect DesktopHost::ScreenArea(Vec2i windowPixels) {
  const Vec2 size = glm::max(windowPixels, 1);
  // A window of 1920 by 1080 is wider than 810, so the game gets 608 columns starting at 656. One
  // of 1080 by 1920 is filled whole.
  if (size.x <= size.y * kWidestWithoutBars) return {0, 0, size.x, size.y};
  const float width = std::round(size.y * kPortrait);
  return {std::floor((size.x - width) / 2), 0, width, size.y};
}

void DesktopHost::MeasureWindow() {
  Vec2i points, pixels;
  SDL_GetWindowSize(_devices->window.Handle(), &points.x, &points.y);
  SDL_GL_GetDrawableSize(_devices->window.Handle(), &pixels.x, &pixels.y);
  _area = ScreenArea(pixels);
  _devices->events.SetWindow(points, pixels, _area);
}

std::vector<HostEvent> DesktopHost::PollEvents() {
  std::vector<HostEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Measuring comes before translating, so that this event and those after it are placed by the
    // current size.
    if (event.type == SDL_WINDOWEVENT) MeasureWindow();
    if (auto translated = _devices->events.Translate(event)) events.push_back(std::move(*translated));
  }
  return events;
}

void DesktopHost::WaitForNextFrame(int frameRate, bool inBackground) {
  if (inBackground) {
    // With a null pointer the event that ends the wait stays in the queue for PollEvents.
    SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
    return;
  }
  if (frameRate <= 0) return;
  // Frames keep to a beat, but a late one is not made up for.
  const double now = RealSeconds();
  // At 50 frames a second with the last frame due at 10.00, a call at 10.005 sleeps until 10.02. A
  // call at 10.05 doesn't sleep, and the beat goes on from there.
  _frameDue = std::max(_frameDue + 1.0 / frameRate, now);
  std::this_thread::sleep_for(Duration(_frameDue - now));
}

void DesktopHost::SetTextInput(bool enabled) { enabled ? SDL_StartTextInput() : SDL_StopTextInput(); }
void DesktopHost::Present() { SDL_GL_SwapWindow(_devices->window.Handle()); }
void DesktopHost::SetScreenSleep(bool allowed) {
  allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

// Unlike the steady clock, this one goes on while the computer sleeps.
double DesktopHost::RealSeconds() const {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

DateTime DesktopHost::UtcNow() const {
  return DateTime::FromUnixSeconds(Duration(std::chrono::system_clock::now().time_since_epoch()).count());
}

DateTime DesktopHost::LocalNow() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return UtcNow().PlusSeconds(local.tm_gmtoff);
}

std::uint64_t DesktopHost::RandomSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

std::string DesktopHost::Locale() const {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  // SDL returns the list as one block, best match first, so a single free is enough.
  if (!locales || !locales->language) return "en_US";
  return locales->language + (locales->country ? std::string("_") + locales->country : "");
}

Reachability DesktopHost::NetworkReachability() {
  if (_settings.assumeOnline) return Reachability::ViaLocalNetwork;
  if (!_reachabilitySeen || RealSeconds() - *_reachabilitySeen >= kNetworkProbeSeconds) {
    _reachability = ProbeNetwork();
    _reachabilitySeen = RealSeconds();
  }
  return _reachability;
}

void DesktopHost::Vibrate(int milliseconds, float strength) {
  std::optional<SDL_Haptic*>& haptic = _devices->haptic;
  if (!haptic) {
    // A failed first try is kept as null, so later calls don't search again.
    haptic = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    if (*haptic) SDL_HapticRumbleInit(*haptic);
  }
  // SDL takes the length as unsigned, where -1 would mean forever.
  if (*haptic) SDL_HapticRumblePlay(*haptic, Clamp01(strength), std::max(milliseconds, 0));
}

}  // namespace Pelagon
