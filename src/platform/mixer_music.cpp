/*
 * Each request from the game is only noted under the mutex, along with a fade to set going. Mix
 * scales a buffer by the volume and the fade, and Follow then carries out what was noted once the
 * fade has come down to zero.
 */
#include "platform/mixer_music.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace lumenwick {

void MixerMusic::Play(Mix_Music& music, bool loop) {
  const std::scoped_lock lock(_mutex);
  // Overwrites a request that still waits for its fade, so of several Play and Stop calls within
  // one fade only the last takes effect.
  _next = Start{&music, loop ? -1 : 1};
  _wanted = true;
  _paused = false;
  _fade.To(0, Frames(kFadeOut));
}

void MixerMusic::Stop() {
  const std::scoped_lock lock(_mutex);
  _next = Start{};
  _wanted = false;
  _paused = false;
  _fade.To(0, Frames(kFadeOut));
}

void MixerMusic::Pause() {
  const std::scoped_lock lock(_mutex);
  if (!_wanted) return;
  _paused = true;
  _fade.To(0, Frames(kPauseFade));
}

void MixerMusic::Resume() {
  const std::scoped_lock lock(_mutex);
  if (!_paused) return;
  _paused = false;
  if (!_held) _fade.To(1, Frames(kPauseFade));  // else once the mixer plays it again
}

void MixerMusic::SetVolume(float volume) {
  const std::scoped_lock lock(_mutex);
  _volume.To(std::clamp(volume, 0.0f, 1.0f), Frames(kVolumeFade));
}

bool MixerMusic::IsPlaying() const {
  const std::scoped_lock lock(_mutex);
  // A tune that waits for its fade counts as playing already.
  return _wanted && !_paused && (_next || _playing);
}

void MixerMusic::Mix(std::int16_t* stream, int frames, int channels) {
  const std::scoped_lock lock(_mutex);
  for (int frame = 0; frame < frames; ++frame) {
    const float gain = _volume.Next() * _fade.Next();
    if (gain == 1) continue;
    std::int16_t* samples = stream + static_cast<std::ptrdiff_t>(frame) * channels;
    for (int c = 0; c < channels; ++c) {
      samples[c] = static_cast<std::int16_t>(std::lround(gain * static_cast<float>(samples[c])));
    }
  }
  Follow();
}

// What is asked takes effect from the next buffer on. The calls take the audio device's lock,
// which the audio thread already holds.
void MixerMusic::Follow() {
  if (_next && _fade.value == 0) {
    if (_next->music) {
      Mix_PlayMusic(_next->music, _next->loops);
      Mix_ResumeMusic();
      // With a Pause since the Play, the tune starts silent, and a later call holds it.
      _fade.To(_paused ? 0 : 1, Frames(kFadeIn));
    } else {
      Mix_HaltMusic();
    }
    _next.reset();
    _held = false;
  } else if (_paused && !_held && _fade.value == 0) {
    Mix_PauseMusic();
    _held = true;
  } else if (!_paused && _held) {
    Mix_ResumeMusic();
    _held = false;
    _fade.To(1, Frames(kPauseFade));
  }
  // IsPlaying reads this copy, since asking the mixer while holding the mutex could deadlock with
  // the audio thread, which holds the device's lock and waits for the mutex.
  _playing = Mix_PlayingMusic() != 0;
}

}  // namespace lumenwick
