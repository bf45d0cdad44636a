#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/host/host_event.h"

union SDL_Event;

namespace Pelagon {

// Turns SDL's events into the host's. The left mouse button is finger 0.
class WindowEvents {
 public:
  // The window's size in SDL's points and in pixels, and the game's part of it in pixels.
  void SetWindow(Vec2 points, Vec2 pixels, Rect area);
  std::optional<HostEvent> Translate(const SDL_Event& event);

 private:
  std::optional<HostEvent> Touch(HostEvent::Kind kind, std::int64_t id, Vec2 fraction);
  Vec2 ToScreen(Vec2 fraction) const { return Vec2(fraction.x, 1 - fraction.y) * _pixels - _area.Min(); }

  Vec2 _points{1};
  Vec2 _pixels{1};
  Rect _area;
  std::map<std::int64_t, int> _fingers;  // those that are down, by SDL's id
  int _nextFinger = 1;
};

}  // namespace Pelagon
