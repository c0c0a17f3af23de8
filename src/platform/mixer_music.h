// The mixer's one stream of music, which the audio thread starts, stops and pauses behind fades.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/gain_ramp.h"

namespace lumenwick {

// The game thread asks, and the audio thread does it between two buffers, once the tune before
// has faded out: a tune is never cut mid-wave, nor started at full level where its loop joins.
class MixerMusic {
 public:
  static constexpr float kFadeIn = 0.010f;  // seconds
  static constexpr float kFadeOut = 0.030f;
  static constexpr float kPauseFade = 0.030f;  // as a stop: in 10 ms a loud tune fell as if cut
  static constexpr float kVolumeFade = 0.010f;

  explicit MixerMusic(int rate) : _rate(rate) {}

  void Play(Mix_Music& music, bool loop);  // from its beginning
  void Stop();
  void Pause();
  void Resume();
  void SetVolume(float volume);  // 0 to 1
  bool IsPlaying() const;        // false while paused, and once a single play has ended

  // On the audio thread, with the stream that holds the music and nothing else yet.
  void Mix(std::int16_t* stream, int frames, int channels);

 private:
  struct Start {
    Mix_Music* music = nullptr;  // none to stop
    int loops = 0;
  };

  float Frames(float seconds) const { return seconds * static_cast<float>(_rate); }
  void Follow();

  const int _rate;
  mutable std::mutex _mutex;
  std::optional<Start> _next;  // what the mixer is to do once the fade is over
  bool _wanted = false;        // a tune is to play
  bool _paused = false;        // asked
  bool _held = false;          // the mixer holds it paused
  bool _playing = false;       // the mixer played it in the last buffer
  GainRamp _fade{0, 0};
  GainRamp _volume;
};

}  // namespace lumenwick
