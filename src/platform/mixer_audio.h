// Sound through the machine's audio device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/backend/audio.h"
#include "platform/effect_mixer.h"

namespace lumenwick {

// What records the mix as the device plays it. Both calls come on the audio thread, once for each
// buffer that passes through the mixer, in turn.
class AudioTap {
 public:
  virtual ~AudioTap() = default;

  // A buffer as the device is to play it, and its parts as they were added: in the device's
  // format, stereo.
  struct Buffer {
    const std::int16_t* mix;
    const std::int16_t* effects;                 // alone
    const std::int16_t* signals;                 // alone, a part of the effects
    std::span<const EffectMixer::Start> starts;  // of the signals, in the order they sound
    int frames;
  };

  // Before the buffer of `frames` frames gets its effects. May wait, and so hold the device back.
  virtual void BeforeBuffer(int frames) = 0;
  virtual void AfterBuffer(const Buffer& buffer) = 0;
};

// Silent when there is no device. Throws FatalError when a clip is missing or damaged.
std::unique_ptr<Audio> OpenAudio(const Assets& assets);

// On the audio device that writes what it plays to `file` (16 bits, stereo, 44.1 kHz) as fast as
// the tap lets it, the only device of the process from then on. The tap must outlive the audio, and
// let the device go on before it is closed. Throws FatalError also when the device does not open.
std::unique_ptr<Audio> OpenRecordingAudio(const Assets& assets, const std::filesystem::path& file,
                                          AudioTap& tap);

}  // namespace lumenwick
