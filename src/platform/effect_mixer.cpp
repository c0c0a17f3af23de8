#include "platform/effect_mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumenwick {
namespace {

// What the dip is told of a frame, as bits: a signal begins, and some signal is within its hold.
constexpr char kBegins = 1;
constexpr char kHeld = 2;

}  // namespace

void EffectMixer::FadeOut(Voice& voice, float frames) {
  voice.ends = true;
  voice.gain.To(0, frames);
}

EffectMixer::EffectMixer(int rate, int channels, int frames)
    : _rate(rate),
      _channels(channels),
      _dip(rate),
      _gain(static_cast<size_t>(frames)),
      _sum(static_cast<size_t>(frames) * channels),
      _signalSum(_sum.size()),
      _signalled(static_cast<size_t>(frames)) {}

int EffectMixer::AddSource() {
  const std::scoped_lock lock(_mutex);
  _sources.emplace_back().used = true;
  return static_cast<int>(_sources.size()) - 1;
}

void EffectMixer::RemoveSource(int source) {
  const std::scoped_lock lock(_mutex);
  _sources[source] = {};
}

void EffectMixer::Play(int id, Sound sound, bool loop) {
  if (sound.frames <= 0) sound = {};  // an empty clip plays nothing, and is over at once
  const std::scoped_lock lock(_mutex);
  Source& source = _sources[id];
  source.paused = false;
  source.pause.To(1, Frames(kPauseFade));

  // What has not been heard yet can start again in place. Otherwise the sound before fades
  // under the new one, which takes the voice that is silent, or failing that the quietest.
  if (source.current < 0 || source.voices[source.current].heard) {
    if (source.current >= 0) FadeOut(source.voices[source.current], Frames(kRestartFade));
    const auto quietest = std::min_element(source.voices.begin(), source.voices.end(),
                                           [](const Voice& a, const Voice& b) {
                                             return (a.sound.samples ? a.gain.value : -1.0f) <
                                                    (b.sound.samples ? b.gain.value : -1.0f);
                                           });
    source.current = static_cast<int>(quietest - source.voices.begin());
  }
  Voice& voice = source.voices[source.current];
  voice = {.sound = sound, .loop = loop};
  // A loop starts wherever its wave stands; a single sound should start silent, and a millisecond
  // takes nothing from its attack.
  voice.gain.value = 0;
  voice.gain.To(1, Frames(loop ? kLoopFadeIn : kFadeIn));
}

void EffectMixer::Stop(int id) {
  const std::scoped_lock lock(_mutex);
  Source& source = _sources[id];
  if (source.current >= 0) FadeOut(source.voices[source.current], Frames(kStopFade));
  source.current = -1;
}

void EffectMixer::Pause(int id) {
  const std::scoped_lock lock(_mutex);
  _sources[id].paused = true;
  _sources[id].pause.To(0, Frames(kPauseFade));
}

void EffectMixer::Resume(int id) {
  const std::scoped_lock lock(_mutex);
  _sources[id].paused = false;
  _sources[id].pause.To(1, Frames(kPauseFade));
}

void EffectMixer::SetVolume(int id, float volume) {
  const std::scoped_lock lock(_mutex);
  _sources[id].volume.To(std::clamp(volume, 0.0f, 1.0f), Frames(kVolumeFade));
}

bool EffectMixer::IsPlaying(int id) const {
  const std::scoped_lock lock(_mutex);
  const Source& source = _sources[id];
  return source.current >= 0 && !source.paused &&
         source.voices[source.current].sound.samples != nullptr;
}

void EffectMixer::Mix(std::int16_t* stream, int frames, const Parts& parts) {
  const std::scoped_lock lock(_mutex);
  const size_t samples = static_cast<size_t>(frames) * _channels;
  if (_sum.size() < samples) {  // a device that asks for more than it was made for
    _gain.resize(frames);
    _sum.resize(samples);
    _signalSum.resize(samples);
    _signalled.resize(frames);
  }
  std::fill_n(_sum.begin(), samples, 0.0f);
  std::fill_n(_signalSum.begin(), samples, 0.0f);
  std::fill_n(_signalled.begin(), frames, 0);
  if (parts.starts) parts.starts->clear();
  for (Source& source : _sources) {
    if (source.used) MixSource(source, frames, parts.starts);
  }
  if (parts.starts) std::ranges::stable_sort(*parts.starts, {}, &Start::frame);

  using Limits = std::numeric_limits<std::int16_t>;
  const auto saturate = [](float sample) {
    return static_cast<std::int16_t>(
        std::clamp<float>(std::round(sample), Limits::min(), Limits::max()));
  };
  for (int f = 0; f < frames; ++f) {
    const char signalled = _signalled[f];
    const float dip =
        _dip.Next({.begins = (signalled & kBegins) != 0, .held = (signalled & kHeld) != 0});
    for (size_t i = static_cast<size_t>(f) * _channels; i < static_cast<size_t>(f + 1) * _channels;
         ++i) {
      // Where nothing dips, the music passes as it came, to the bit.
      const float music = dip == 1 ? static_cast<float>(stream[i]) : dip * stream[i];
      stream[i] = saturate(music + _sum[i]);
      if (parts.effects) parts.effects[i] = saturate(_sum[i]);
      if (parts.signals) parts.signals[i] = saturate(_signalSum[i]);
    }
  }
}

void EffectMixer::MixSource(Source& source, int frames, std::vector<Start>* starts) {
  // A paused source holds its voices where they stand once its fade is over.
  int held = frames;
  for (int f = 0; f < frames; ++f) {
    _gain[f] = source.volume.Next() * source.pause.Next();
    if (source.paused && source.pause.value == 0) {
      held = f;
      break;
    }
  }
  const int hold = _dip.HoldFrames();
  for (int v = 0; v < static_cast<int>(source.voices.size()); ++v) {
    Voice& voice = source.voices[v];
    for (int f = 0; f < held && voice.sound.samples; ++f) {
      const float gain = voice.gain.Next() * _gain[f];
      const std::int16_t* in = voice.sound.samples + static_cast<size_t>(voice.frame) * _channels;
      float* out = _sum.data() + static_cast<size_t>(f) * _channels;
      for (int c = 0; c < _channels; ++c) out[c] += gain * static_cast<float>(in[c]);
      voice.heard = true;
      // A signal that nobody hears, muted or stopped before its fade in let a sample through,
      // neither dips the music nor counts as begun.
      if (voice.sound.signal && gain > 0) {
        float* signal = _signalSum.data() + static_cast<size_t>(f) * _channels;
        for (int c = 0; c < _channels; ++c) signal[c] += gain * static_cast<float>(in[c]);
        char& signalled = _signalled[f];
        if (voice.sounded == 0) {
          signalled = static_cast<char>(signalled | kBegins);
          if (starts) starts->push_back({f, voice.sound.name});
        }
        if (voice.sounded < hold) {
          ++voice.sounded;
          signalled = static_cast<char>(signalled | kHeld);
        }
      }
      const bool over = ++voice.frame == voice.sound.frames;
      if (over && voice.loop) voice.frame = 0;
      if ((over && !voice.loop) || (voice.ends && voice.gain.value == 0)) voice.sound = {};
    }
    if (!voice.sound.samples && source.current == v) source.current = -1;
  }
}

}  // namespace lumenwick
