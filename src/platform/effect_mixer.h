// Mixes the sound effects sample by sample, so that none starts, restarts or stops with a step,
// and dips the music under the signals.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/gain_ramp.h"
#include "platform/music_dip.h"

namespace lumenwick {

// The game thread calls everything but Mix, which the audio thread calls; they take turns.
class EffectMixer {
 public:
  // How long each fade takes, in seconds.
  static constexpr float kRestartFade = 0.0025f;  // the old sound under the new: a declick
  static constexpr float kFadeIn = 0.001f;        // a clip that does not start silent
  static constexpr float kLoopFadeIn = 0.010f;
  static constexpr float kStopFade = 0.030f;
  static constexpr float kPauseFade = 0.010f;
  static constexpr float kVolumeFade = 0.010f;

  // Frames of interleaved samples in the device's format. Must outlive the mixer, and so must its
  // name.
  struct Sound {
    const std::int16_t* samples = nullptr;
    int frames = 0;
    bool signal = false;  // the music dips under it
    std::string_view name;
  };

  // A signal that began to sound, at a frame of the buffer.
  struct Start {
    int frame = 0;
    std::string_view name;
  };

  // What a recording takes of a buffer besides the mix: each, when it is given, in the device's
  // format.
  struct Parts {
    std::int16_t* effects = nullptr;  // all of them
    std::int16_t* signals = nullptr;  // the signals alone
    // Filled in the order in which they began to sound. Room for a few, so that the audio thread
    // need not make any.
    std::vector<Start>* starts = nullptr;
  };

  // Room for a buffer of `frames` frames, so that the audio thread need not make any.
  EffectMixer(int rate, int channels, int frames = 4096);

  // A source plays one sound at a time; a new one ends the sound before it with a short fade.
  int AddSource();
  void RemoveSource(int source);  // silences it at once: for when nothing plays any more

  void Play(int source, Sound sound, bool loop);  // from its beginning
  void Stop(int source);
  void Pause(int source);
  void Resume(int source);
  void SetVolume(int source, float volume);  // 0 to 1
  bool IsPlaying(int source) const;          // false while paused or fading out

  // Adds the effects to `frames` frames of what the device is about to play, the music alone so
  // far, which it first dips under the signals. Saturates. Also writes the parts that are asked
  // for, for a recording.
  void Mix(std::int16_t* stream, int frames, const Parts& parts);
  void Mix(std::int16_t* stream, int frames) { Mix(stream, frames, Parts()); }

 private:
  struct Voice {
    Sound sound;  // no samples when it is silent
    int frame = 0;
    bool loop = false;
    bool heard = false;  // a frame of it has been mixed
    int sounded = 0;     // frames of it mixed at a volume above 0, counted up to the dip's hold
    bool ends = false;   // it is fading out, and is silent when the fade is over
    GainRamp gain;
  };

  struct Source {
    bool used = false;
    bool paused = false;
    int current = -1;             // the voice that plays the source's sound, if any
    std::array<Voice, 4> voices;  // a restart every frame needs two; the rest cover haste
    GainRamp volume;
    GainRamp pause;
  };

  float Frames(float seconds) const { return seconds * static_cast<float>(_rate); }
  static void FadeOut(Voice& voice, float frames);
  void MixSource(Source& source, int frames, std::vector<Start>* starts);

  const int _rate;
  const int _channels;
  mutable std::mutex _mutex;
  std::vector<Source> _sources;
  MusicDip _dip;
  std::vector<float> _gain;       // of a source, by frame of the buffer
  std::vector<float> _sum;        // of every source, by sample of the buffer
  std::vector<float> _signalSum;  // of the signals
  std::vector<char> _signalled;   // by frame: a signal begins, some signal is within its hold
};

}  // namespace lumenwick
