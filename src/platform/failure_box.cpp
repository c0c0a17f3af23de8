#include "platform/failure_box.h"

#include <SDL.h>

#include <cstdlib>

namespace lumenwick {

void ShowFailureBox(const char* title, const char* sentence) {
  // Without a display SDL would only fail to open one, and a test has no one to close the box.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, sentence, nullptr);
}

}  // namespace lumenwick
