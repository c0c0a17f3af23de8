// Audio without a device: nothing is heard, but a clip still plays for as long as it lasts.
#pragma once

#include "engine/backend/audio.h"

namespace lumenwick {

class SilentAudio final : public Audio {
 public:
  std::unique_ptr<AudioSource> CreateSource() override;
};

}  // namespace lumenwick
