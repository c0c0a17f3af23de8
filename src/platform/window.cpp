#include "platform/window.h"

#include <cstdlib>

#include "engine/log.h"
#include "engine/viewport.h"

namespace lumenwick {
namespace {

constexpr float kShareOfDisplay = 0.9f;  // leaves room for the title bar

// Left to itself, SDL answers a missing display with a driver that shows nothing.
const char* DesktopDrivers() { return std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11"; }

SdlSubsystem StartVideo(bool offscreen) {
  // The player's own SDL_VIDEODRIVER holds over an ordinary hint.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DesktopDrivers(),
                          offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  return SdlSubsystem(SDL_INIT_VIDEO);
}

Vec2 FitDisplay(Vec2 shape) {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return shape;
  const Vec2 room{static_cast<float>(display.w), static_cast<float>(display.h)};
  return shape * Viewport::Fit(shape, room * kShareOfDisplay).scale;
}

}  // namespace

Window::Window(const Options& options) : _video(StartVideo(options.offscreen)) {
  if (!_video.IsRunning()) throw FatalError("no display to open a window on: {}", SDL_GetError());

  const Vec2 size = options.fitDisplay ? FitDisplay(options.size) : options.size;
  _window.reset(SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(size.x),
      std::lround(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!_window) throw FatalError("cannot open a window: {}", SDL_GetError());
  SDL_SetWindowMinimumSize(handle(), kLeastSide, kLeastSide);
  SDL_StopTextInput();  // or an input method would take the keys
}

void Window::SetIcon(Bitmap icon) {
  const Handle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.rgba.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(handle(), surface.get());
}

}  // namespace lumenwick

#ifdef __SANITIZE_ADDRESS__
// The graphics driver stays loaded, or all that its globals hold would be reported as our leaks.
extern "C" int dlclose(void* /*library*/) { return 0; }

// SDL never shuts D-Bus down, since other libraries may be using it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
#endif
