// Sound through the machine's audio device.
#pragma once

#include <memory>

#include "engine/backend/audio.h"

namespace lumenwick {

// Silent when there is no device. Throws FatalError when a clip is missing or damaged.
std::unique_ptr<Audio> OpenAudio(const Assets& assets);

}  // namespace lumenwick
