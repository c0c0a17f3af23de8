// Whatever plays clips, and the list of the clips among the assets.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lumenwick {

class Assets;

struct AudioClip {
  // A signal is an effect that tells the player something that matters, rarely: the music dips
  // under it.
  enum class eKind { Music, Sound, Signal };

  eKind kind;
  std::string name;
  std::string asset;
  float seconds = 0;
};

// Throws FatalError when the packer's list or a clip is missing or damaged.
std::vector<AudioClip> LoadAudioClips(const Assets& assets);

// Plays one clip at a time. At most one source plays music.
class AudioSource {
 public:
  virtual ~AudioSource() = default;

  virtual void Play(const AudioClip& clip, bool loop) = 0;  // from its beginning
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void SetVolume(float volume) = 0;  // 0 to 1
  virtual bool IsPlaying() const = 0;        // false while paused
};

class Audio {
 public:
  virtual ~Audio() = default;

  virtual std::unique_ptr<AudioSource> CreateSource() = 0;
};

}  // namespace lumenwick
