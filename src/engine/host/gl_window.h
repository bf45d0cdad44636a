#pragma once

#include <memory>

#include "engine/core/math.h"

struct SDL_Window;

namespace Pelagon {

// SDL's video system, for as long as it lives. Throws std::runtime_error when there is no such display.
class VideoSystem {
 public:
  enum class Display { Real, Offscreen };

  explicit VideoSystem(Display display);
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem();
};

// A window with an OpenGL ES 3 context. Throws std::runtime_error when it can't be had.
class GlWindow {
 public:
  GlWindow(const char* title, Vec2i size, unsigned sdlFlags);

  SDL_Window* Handle() const { return _window.get(); }
  void MakeCurrent() const;
  // Swaps the window for one of another size. The context, and all that it holds, stays.
  void Replace(Vec2i size);

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
};

// Somewhere to draw without a display.
class OffscreenSurface {
 public:
  explicit OffscreenSurface(Vec2i size);

  void MakeCurrent(Vec2i size);

 private:
  VideoSystem _video{VideoSystem::Display::Offscreen};
  GlWindow _window;
  Vec2i _size;
};

}  // namespace Pelagon
