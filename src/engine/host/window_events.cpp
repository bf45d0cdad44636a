/*
 * Turns single SDL events into host events, or into nothing when none fits. Translate picks the
 * case; the mouse and the fingers both arrive as fractions of the window and pass through Touch,
 * which remembers who is down. Moves and releases count only for a pointer in that map. Positions
 * rest on the sizes from SetWindow, so it has to be called before the first pointer event and
 * after each change of size.
 */
#include "engine/host/window_events.h"

#include <SDL.h>

namespace Pelagon {
namespace {

using Kind = HostEvent::Kind;

// Shares the map with SDL's finger ids, so it sits at the far end of their range.
constexpr std::int64_t kMouse = INT64_MIN;

// By their place on the keyboard, so that W, A, S and D suit every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {{SDL_SCANCODE_ESCAPE, Key::Escape},
                                                  {SDL_SCANCODE_RETURN, Key::Enter},
                                                  {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                                  {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                  {SDL_SCANCODE_DELETE, Key::Delete},
                                                  {SDL_SCANCODE_LEFT, Key::Left},
                                                  {SDL_SCANCODE_RIGHT, Key::Right},
                                                  {SDL_SCANCODE_UP, Key::Up},
                                                  {SDL_SCANCODE_DOWN, Key::Down},
                                                  {SDL_SCANCODE_HOME, Key::Home},
                                                  {SDL_SCANCODE_END, Key::End},
                                                  {SDL_SCANCODE_SPACE, Key::Space},
                                                  {SDL_SCANCODE_W, Key::W},
                                                  {SDL_SCANCODE_A, Key::A},
                                                  {SDL_SCANCODE_S, Key::S},
                                                  {SDL_SCANCODE_D, Key::D},
                                                  {SDL_SCANCODE_LSHIFT, Key::LeftShift},
                                                  {SDL_SCANCODE_RSHIFT, Key::RightShift},
                                                  {SDL_SCANCODE_LCTRL, Key::LeftControl},
                                                  {SDL_SCANCODE_RCTRL, Key::RightControl},
                                                  {SDL_SCANCODE_LALT, Key::LeftAlt},
                                                  {SDL_SCANCODE_RALT, Key::RightAlt}};

// A key that is not in the table gives nothing. SDL reports a held key as further key downs, and
// each of them becomes a KeyDown here too.
std::optional<HostEvent> KeyEvent(Kind kind, SDL_Scancode code) {
  for (const auto& [scancode, key] : kKeys) {
    if (scancode == code) return HostEvent{.kind = kind, .key = key};
  }
  return std::nullopt;
}

// Maximizing also gives Foreground, so that event can come without a Background before it.
std::optional<HostEvent> WindowEvent(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return HostEvent{Kind::Background};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return HostEvent{Kind::Foreground};
    default: return std::nullopt;
  }
}

}  // namespace

void WindowEvents::SetWindow(Vec2 points, Vec2 pixels, Rect area) {
  _points = points;
  _pixels = pixels;
  _area = area;
}

std::optional<HostEvent> WindowEvents::Translate(const SDL_Event& event) {
  // Half a point is added to aim at the middle of the point: in a window 100 points wide, x = 0
  // gives 0.005 and x = 99 gives 0.995. The division is by points, not pixels, because SDL counts
  // mouse positions in points.
  const auto mouse = [&](int x, int y) { return (Vec2(x, y) + 0.5f) / _points; };
  // SDL already gives finger positions as fractions of the window, so nothing is divided here.
  const auto finger = [&](Kind kind) {
    return Touch(kind, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
  };
  switch (event.type) {
    case SDL_QUIT: return HostEvent{Kind::Quit};
    case SDL_WINDOWEVENT: return WindowEvent(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return Touch(event.type == SDL_MOUSEBUTTONDOWN ? Kind::TouchDown : Kind::TouchUp, kMouse,
                   mouse(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      // The mouse is in the map only while a press that began inside the area lasts. Any other
      // motion, even with the button held after a press on a bar, is a hover.
      if (_fingers.contains(kMouse))
        return Touch(Kind::TouchMove, kMouse, mouse(event.motion.x, event.motion.y));
      return HostEvent{Kind::Hover, ToScreen(mouse(event.motion.x, event.motion.y))};
    case SDL_MOUSEWHEEL: return HostEvent{Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return finger(Kind::TouchDown);
    case SDL_FINGERMOTION: return finger(Kind::TouchMove);
    case SDL_FINGERUP: return finger(Kind::TouchUp);
    case SDL_KEYDOWN: return KeyEvent(Kind::KeyDown, event.key.keysym.scancode);
    case SDL_KEYUP: return KeyEvent(Kind::KeyUp, event.key.keysym.scancode);
    case SDL_TEXTINPUT: return HostEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_TEXTEDITING: return HostEvent{.kind = Kind::Composition, .text = event.edit.text};
    default: return std::nullopt;
  }
}

// A touch that begins on a bar is none; one that strays there goes on.
std::optional<HostEvent> WindowEvents::Touch(Kind kind, std::int64_t id, Vec2 fraction) {
  const Vec2 position = ToScreen(fraction);
  // ToScreen counts from the area's corner while the area itself is in window pixels, so the
  // corner is added back. With 1000 pixels of height and an area that starts at 100, a fraction of
  // 0.25 becomes 650, and 750 is what gets tested.
  if (kind == Kind::TouchDown && _area.Contains(position + _area.Min())) {
    // Real fingers are numbered from 1 upwards and a number is not used again after release. An id
    // that is already down keeps the number it has.
    _fingers.emplace(id, id == kMouse ? 0 : _nextFinger++);
  }
  const auto finger = _fingers.find(id);
  if (finger == _fingers.end()) return std::nullopt;
  // The event copies the finger's number before the erase below makes the iterator invalid.
  const HostEvent event{kind, position, finger->second};
  if (kind == Kind::TouchUp) _fingers.erase(finger);
  return event;
}

}  // namespace Pelagon
