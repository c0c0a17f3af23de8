#include "platform/mixer_audio.h"

#include <SDL_mixer.h>
#include <fcntl.h>

#include "engine/backend/assets.h"
#include "engine/backend/silent_audio.h"
#include "engine/log.h"
#include "engine/scalar.h"
#include "engine/string_map.h"
#include "platform/descriptor.h"
#include "platform/handle.h"
#include "platform/sdl_subsystem.h"

namespace lumenwick {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForEver = -1;

// The sound libraries write a page of complaints when they find no device.
class MutedStandardError {
 public:
  MutedStandardError() { dup2(Descriptor(open("/dev/null", O_WRONLY)).get(), STDERR_FILENO); }
  ~MutedStandardError() { dup2(_original.get(), STDERR_FILENO); }

 private:
  Descriptor _original{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

// By asset. Music is decoded as it plays.
struct Clips {
  StringMap<Handle<Mix_Music, Mix_FreeMusic>> music;
  StringMap<Handle<Mix_Chunk, Mix_FreeChunk>> sounds;
};

// Has a mixer channel of its own for sounds, and takes the mixer's one stream for music.
class MixerSource final : public AudioSource {
 public:
  MixerSource(const Clips& clips, int channel) : _clips(clips), _channel(channel) {}
  ~MixerSource() override { Stop(); }

  void Play(const AudioClip& clip, bool loop) override {
    Stop();
    _streams = clip.kind == AudioClip::eKind::Music;
    SetVolume(_volume);
    if (_streams) {
      Mix_PlayMusic(_clips.music.at(clip.asset).get(), loop ? kForEver : 1);
    } else {
      Mix_PlayChannel(_channel, _clips.sounds.at(clip.asset).get(), loop ? kForEver : 0);
    }
  }

  void Stop() override { _streams ? Mix_HaltMusic() : Mix_HaltChannel(_channel); }
  void Pause() override { _streams ? Mix_PauseMusic() : Mix_Pause(_channel); }
  void Resume() override { _streams ? Mix_ResumeMusic() : Mix_Resume(_channel); }

  void SetVolume(float volume) override {
    _volume = volume;
    const int level = CeilToInt(Clamp01(volume) * MIX_MAX_VOLUME);
    _streams ? Mix_VolumeMusic(level) : Mix_Volume(_channel, level);
  }

  bool IsPlaying() const override {
    return _streams ? Mix_PlayingMusic() && !Mix_PausedMusic()
                    : Mix_Playing(_channel) && !Mix_Paused(_channel);
  }

 private:
  const Clips& _clips;
  int _channel;
  float _volume = 1;
  bool _streams = false;
};

class MixerAudio final : public Audio {
 public:
  ~MixerAudio() override {
    _clips = {};
    if (_open) Mix_CloseAudio();
    Mix_Quit();
  }

  bool IsOpen() const { return _open; }

  void Load(const Assets& assets) {
    for (const AudioClip& clip : LoadAudioClips(assets)) {
      const std::string file = assets.FileOf(clip.asset);
      const auto keep = [&](auto& clips, auto* loaded) {
        if (!loaded) throw FatalError("damaged asset {}: {}", clip.asset, Mix_GetError());
        clips[clip.asset].reset(loaded);
      };
      if (clip.kind == AudioClip::eKind::Music) {
        keep(_clips.music, Mix_LoadMUS(file.c_str()));
      } else {
        keep(_clips.sounds, Mix_LoadWAV(file.c_str()));
      }
    }
  }

  std::unique_ptr<AudioSource> CreateSource() override {
    const int channel = _channels++;
    Mix_AllocateChannels(_channels);
    return std::make_unique<MixerSource>(_clips, channel);
  }

 private:
  SdlSubsystem _subsystem{SDL_INIT_AUDIO};
  bool _open =
      _subsystem.IsRunning() && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
  Clips _clips;
  int _channels = 0;
};

std::unique_ptr<MixerAudio> OpenMixerQuietly() {
  const MutedStandardError muted;
  return std::make_unique<MixerAudio>();
}

}  // namespace

std::unique_ptr<Audio> OpenAudio(const Assets& assets) {
  std::unique_ptr<MixerAudio> mixer = OpenMixerQuietly();
  if (!mixer->IsOpen()) return std::make_unique<SilentAudio>();
  mixer->Load(assets);
  return mixer;
}

}  // namespace lumenwick
