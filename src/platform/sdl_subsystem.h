// One of SDL's subsystems, running for as long as this lives.
#pragma once

#include <SDL.h>

namespace lumenwick {

class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flag) : _flag(flag), _running(SDL_InitSubSystem(flag) == 0) {}
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  ~SdlSubsystem() {
    if (_running) SDL_QuitSubSystem(_flag);
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }

  bool IsRunning() const { return _running; }

 private:
  Uint32 _flag;
  bool _running;
};

}  // namespace lumenwick
