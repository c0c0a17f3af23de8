/*
 * Plays music and effects through SDL_mixer, or writes them to a file at the pace of a tap.
 * SDL_mixer decodes the music into its stream, then calls MixEffects on the audio thread, where
 * MixerMusic treats those samples and EffectMixer adds the effects. Both open functions keep one
 * order: open the device, load the clips in its format, then StartEffects, which makes the two
 * mixers and installs the hook. Sources refer to members of the MixerAudio that made them and must
 * go before it.
 */
#include "platform/mixer_audio.h"

#include <SDL_mixer.h>
#include <fcntl.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/backend/assets.h"
#include "engine/backend/silent_audio.h"
#include "engine/log.h"
#include "engine/string_map.h"
#include "platform/descriptor.h"
#include "platform/effect_mixer.h"
#include "platform/handle.h"
#include "platform/mixer_music.h"
#include "platform/sdl_subsystem.h"

namespace lumenwick {
namespace {

constexpr int kSampleRate = 44100;
// In frames, not single samples: 1024 at 44100 a second make a buffer of about 23 milliseconds.
constexpr int kBufferSamples = 1024;

// The sound libraries write a page of complaints when they find no device.
class MutedStandardError {
 public:
  // `_original` is initialized before this body runs, so it holds the real standard error by the
  // time dup2 replaces it. The whole process is muted for as long as the object lives.
  MutedStandardError() { dup2(Descriptor(open("/dev/null", O_WRONLY)).get(), STDERR_FILENO); }
  ~MutedStandardError() { dup2(_original.get(), STDERR_FILENO); }

 private:
  Descriptor _original{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

// An effect, as the effect mixer plays it.
struct Effect {
  // The effect mixer gets a bare pointer into these samples, so the chunk has to stay until the
  // device is closed.
  Handle<Mix_Chunk, Mix_FreeChunk> chunk;
  std::string name;  // for as long as the mixer runs
  bool signal = false;
};

// By asset. Music is decoded as it plays.
struct Clips {
  StringMap<Handle<Mix_Music, Mix_FreeMusic>> music;
  StringMap<Effect> sounds;
};

// Plays its sounds through the effect mixer, and takes the mixer's one stream for music.
class MixerSource final : public AudioSource {
 public:
  MixerSource(const Clips& clips, MixerMusic& music, EffectMixer& effects)
      : _clips(clips), _music(music), _effects(effects), _source(effects.AddSource()) {}
  ~MixerSource() override {
    // A source that last played an effect leaves the music stream alone, which may be playing for
    // another.
    if (_streams) _music.Stop();
    _effects.RemoveSource(_source);
  }

  void Play(const AudioClip& clip, bool loop) override {
    const bool streams = clip.kind == AudioClip::eKind::Music;
    // Stop goes by `_streams`, so it has to run before the flag changes.
    if (streams != _streams) Stop();  // otherwise the new clip takes over from the old
    _streams = streams;
    // A volume set earlier went to the path in use then: 0.5 set while playing effects has to
    // reach the music as it starts.
    SetVolume(_volume);
    if (_streams) {
      _music.Play(*_clips.music.at(clip.asset), loop);
    } else {
      _effects.Play(_source, SoundOf(_clips.sounds.at(clip.asset)), loop);
    }
  }

  void Stop() override { _streams ? _music.Stop() : _effects.Stop(_source); }
  void Pause() override { _streams ? _music.Pause() : _effects.Pause(_source); }
  void Resume() override { _streams ? _music.Resume() : _effects.Resume(_source); }

  void SetVolume(float volume) override {
    _volume = volume;
    _streams ? _music.SetVolume(volume) : _effects.SetVolume(_source, volume);
  }

  bool IsPlaying() const override {
    return _streams ? _music.IsPlaying() : _effects.IsPlaying(_source);
  }

 private:
  // The clips were converted to the device's format as they were loaded.
  static EffectMixer::Sound SoundOf(const Effect& effect) {
    int channels = 0;
    Mix_QuerySpec(nullptr, nullptr, &channels);
    // `alen` counts bytes: in stereo a frame takes 4, so 176400 bytes are 44100 frames.
    const int frameBytes = static_cast<int>(sizeof(std::int16_t)) * channels;
    return {.samples = reinterpret_cast<const std::int16_t*>(effect.chunk->abuf),
            .frames = static_cast<int>(effect.chunk->alen) / frameBytes,
            .signal = effect.signal,
            .name = effect.name};
  }

  const Clips& _clips;
  MixerMusic& _music;
  EffectMixer& _effects;
  const int _source;
  float _volume = 1;
  bool _streams = false;
};

class MixerAudio final : public Audio {
 public:
  // The device closes first, so that every buffer it played has passed through the effects.
  ~MixerAudio() override {
    if (_open) {
      Mix_CloseAudio();
      Mix_SetPostMix(nullptr, nullptr);
    }
    // Freed here because the members' own destructors would run after Mix_Quit, which unloads the
    // decoders that the music uses.
    _clips = {};
    Mix_Quit();
  }

  bool IsOpen() const { return _open; }

  // The music's fades and the effects go onto the stream once the mixer has put the music in it;
  // the mixer's channels stay unused.
  void StartEffects(AudioTap* tap) {
    // The device may have taken another rate or number of channels than was asked for, so the
    // mixers are built on what it reports.
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (format != AUDIO_S16SYS) throw FatalError("the audio device took another sample format");
    _music.emplace(rate);
    _effects.emplace(rate, channels);
    _channels = channels;
    _tap = tap;
    if (_tap) {
      _effectsAlone.resize(static_cast<size_t>(kBufferSamples) * channels);
      _signalsAlone.resize(_effectsAlone.size());
      _starts.reserve(kBufferSamples);
    }
    // Comes last, since the audio thread may call the hook at once and it uses what is set above.
    Mix_SetPostMix(&MixEffects, this);
  }

  void Load(const Assets& assets) {
    for (const AudioClip& clip : LoadAudioClips(assets)) {
      const std::string file = assets.FileOf(clip.asset);
      const auto loaded = [&](auto* handle) {
        if (!handle) throw FatalError("damaged asset {}: {}", clip.asset, Mix_GetError());
        return handle;
      };
      if (clip.kind == AudioClip::eKind::Music) {
        _clips.music[clip.asset].reset(loaded(Mix_LoadMUS(file.c_str())));
      } else {
        Effect& effect = _clips.sounds[clip.asset];
        effect.chunk.reset(loaded(Mix_LoadWAV(file.c_str())));
        effect.name = clip.name;
        effect.signal = clip.kind == AudioClip::eKind::Signal;
      }
    }
  }

  std::unique_ptr<AudioSource> CreateSource() override {
    return std::make_unique<MixerSource>(_clips, *_music, *_effects);
  }

 private:
  static void SDLCALL MixEffects(void* audio, Uint8* stream, int bytes) {
    MixerAudio& self = *static_cast<MixerAudio*>(audio);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    const int frames = bytes / static_cast<int>(sizeof(std::int16_t)) / self._channels;
    if (!self._tap) {
      // Music goes first, while the stream holds no effects yet: its fades would otherwise act on
      // them too.
      self._music->Mix(samples, frames, self._channels);
      self._effects->Mix(samples, frames);
      return;
    }
    self._tap->BeforeBuffer(frames);
    self._effectsAlone.resize(static_cast<size_t>(frames) * self._channels);
    self._signalsAlone.resize(self._effectsAlone.size());
    self._music->Mix(samples, frames, self._channels);
    self._effects->Mix(samples, frames,
                       {.effects = self._effectsAlone.data(),
                        .signals = self._signalsAlone.data(),
                        .starts = &self._starts});
    // The parts point into vectors that the next buffer overwrites, so a tap has to copy what it
    // wants to keep.
    self._tap->AfterBuffer({.mix = samples,
                            .effects = self._effectsAlone.data(),
                            .signals = self._signalsAlone.data(),
                            .starts = self._starts,
                            .frames = frames});
  }

  // Comes before `_open`, whose initializer asks it, and is destroyed last, after the device is
  // closed.
  SdlSubsystem _subsystem{SDL_INIT_AUDIO};
  bool _open =
      _subsystem.IsRunning() && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
  Clips _clips;
  std::optional<MixerMusic> _music;
  std::optional<EffectMixer> _effects;
  int _channels = 0;
  AudioTap* _tap = nullptr;
  // The parts of the buffer, for the tap.
  std::vector<std::int16_t> _effectsAlone;
  std::vector<std::int16_t> _signalsAlone;
  std::vector<EffectMixer::Start> _starts;
};

std::unique_ptr<MixerAudio> OpenMixerQuietly() {
  // Covers the constructor, which starts SDL's audio and opens the device; standard error is back
  // before a caller reports a failure.
  const MutedStandardError muted;
  return std::make_unique<MixerAudio>();
}

}  // namespace

std::unique_ptr<Audio> OpenAudio(const Assets& assets) {
  std::unique_ptr<MixerAudio> mixer = OpenMixerQuietly();
  if (!mixer->IsOpen()) return std::make_unique<SilentAudio>();
  mixer->Load(assets);
  mixer->StartEffects(nullptr);
  return mixer;
}

// Throws where OpenAudio falls back to silence. `tap` is kept by pointer and has to outlive the
// result.
std::unique_ptr<Audio> OpenRecordingAudio(const Assets& assets, const std::filesystem::path& file,
                                          AudioTap& tap) {
  // Set before the mixer is opened, as SDL reads them when it starts the driver; the last argument
  // replaces a value that the environment already holds.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);  // milliseconds to a buffer: the tap sets the pace
  std::unique_ptr<MixerAudio> mixer = OpenMixerQuietly();
  if (!mixer->IsOpen()) {
    throw FatalError("the audio device that writes {} does not open", file.string());
  }
  mixer->Load(assets);
  mixer->StartEffects(&tap);
  return mixer;
}

}  // namespace lumenwick
