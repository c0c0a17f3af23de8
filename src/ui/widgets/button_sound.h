// The sound of a button's click.
#pragma once

#include "app/sound_mgr.h"
#include "engine/canvas/button.h"

namespace lumenwick {

// Add it after the button's action, which may begin a pause and so silence all effects.
inline void ButtonSound(Button& button, std::string_view soundname) {
  button.onClick.AddListener([name = std::string(soundname)] { SoundMgr::PlaySound(name); });
}

}  // namespace lumenwick
