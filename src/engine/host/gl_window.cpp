/*
 * Opens SDL windows with an OpenGL ES 3 context, on a real display or offscreen. The video system
 * has to start before a window and outlast it, which the offscreen surface ensures by the order of
 * its members. A window can be replaced while its context lives on, and the context must then be
 * made current again before drawing.
 */
#include "engine/host/gl_window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace Pelagon {
namespace {

[[noreturn]] void FailToDraw() {
  throw std::runtime_error(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
}

SDL_Window* OpenWindow(const char* title, Vec2i size, unsigned flags) {
  // SDL applies these only to windows and contexts made afterwards. Setting them at each opening
  // gives a replacement window the same format, which the surviving context needs.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        flags | SDL_WINDOW_OPENGL);
  if (!window) FailToDraw();
  return window;
}

}  // namespace

VideoSystem::VideoSystem(Display display) {
  // Only a real window turns SIGINT and SIGTERM into a request to quit.
  const bool offscreen = display == Display::Offscreen;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  // Left to choose, SDL would fall back to a window that nobody can see.
  const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
  // The override beats a driver named in the environment, while the default priority gives way to
  // it.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : drivers,
                          offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // Otherwise the override would outlast this object and defeat the choice of a later one.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (started) return;
  if (offscreen) FailToDraw();
  throw std::runtime_error("no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
}

VideoSystem::~VideoSystem() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // A mask of zero asks about all subsystems, so SDL shuts down fully only once none is in use.
  if (!SDL_WasInit(0)) SDL_Quit();
}

GlWindow::GlWindow(const char* title, Vec2i size, unsigned sdlFlags)
    : _window(OpenWindow(title, size, sdlFlags), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
  if (!_context) FailToDraw();
}

void GlWindow::MakeCurrent() const {
  if (SDL_GL_MakeCurrent(_window.get(), _context.get()) != 0) FailToDraw();
}

// The new window opens before the old one is destroyed, so a failure to open leaves the old one in
// place. Its flags are carried over, which keeps a hidden window hidden.
void GlWindow::Replace(Vec2i size) { _window.reset(OpenWindow("", size, SDL_GetWindowFlags(Handle()))); }

OffscreenSurface::OffscreenSurface(Vec2i size) : _window("", size, SDL_WINDOW_HIDDEN), _size(size) {}

void OffscreenSurface::MakeCurrent(Vec2i size) {
  // The exchange stores the new size and returns the old, so the window is replaced only when they
  // differ.
  if (std::exchange(_size, size) != size) _window.Replace(size);
  _window.MakeCurrent();
}

}  // namespace Pelagon
