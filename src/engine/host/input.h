#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/host/host_event.h"

namespace Pelagon {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};  // since the last frame
};

// What the player did in this frame. A finger has one phase a frame: a press, a move and a release that
// arrive together are delivered over three.
class Input {
 public:
  // Oldest first, with those that ended in this frame.
  static const std::vector<Touch>& Touches();
  // The first finger, or the mouse, where it was last seen.
  static Vec2 PointerPosition();
  static Vec2 Wheel();
  static bool IsHeld(Key key);
  static bool WasPressed(Key key);
  // In order, with the keyboard's repeats.
  static const std::vector<Key>& PressedKeys();
  static const std::string& TypedText();
  static const std::string& Composition();

  // For the frame loop.
  void Queue(HostEvent event) { _queue.push_back(std::move(event)); }
  void CancelAll();
  void BeginFrame();

 private:
  bool Apply(const HostEvent& event);
  bool ApplyTouch(const HostEvent& event);

  std::deque<HostEvent> _queue;
  std::vector<Touch> _touches;
  Vec2 _pointer{0};
  Vec2 _wheel{0};
  std::vector<Key> _held;
  std::vector<Key> _pressed;
  std::string _typed;
  std::string _composition;
};

}  // namespace Pelagon
