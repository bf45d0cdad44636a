#pragma once

#include <string>

#include "engine/core/math.h"

namespace Pelagon {

enum class Key {
  Escape,
  Enter,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Space,
  W,
  A,
  S,
  D,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt
};

// Something that the device or the player did. Positions are pixels from the bottom left.
struct HostEvent {
  enum class Kind {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    Hover,  // the mouse moved with no button down
    Wheel,  // `position` holds the notches, positive up and right
    KeyDown,
    KeyUp,
    Text,
    Composition,  // what the input method shows before it is committed
    Background,
    Foreground,
    Quit,
  };

  Kind kind;
  Vec2 position{0};
  int finger = 0;
  Key key = Key::Escape;
  std::string text;
};

}  // namespace Pelagon
