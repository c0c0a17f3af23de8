// The game's window on the desktop, or one that nobody sees.
#pragma once

#include <string>

#include "engine/texture.h"
#include "engine/vec2.h"
#include "platform/handle.h"
#include "platform/sdl_subsystem.h"

namespace lumenwick {

class Window {
 public:
  static constexpr int kLeastSide = 160;
  static constexpr int kGreatestSide = 8192;

  struct Options {
    std::string title;
    Vec2 size;
    bool fitDisplay = false;  // keeps only the shape of `size`
    bool offscreen = false;   // needs no display
  };

  // Throws FatalError when there is no display.
  explicit Window(const Options& options);

  void SetIcon(Bitmap icon);

  SDL_Window* handle() const { return _window.get(); }

 private:
  SdlSubsystem _video;
  Handle<SDL_Window, SDL_DestroyWindow> _window;
};

}  // namespace lumenwick
