// The music and the sound effects, each by its name. A name without a clip is ignored.
#pragma once

#include "engine/backend/audio.h"
#include "engine/node.h"
#include "engine/string_map.h"

namespace lumenwick {

class SoundMgr final : public Node {
 public:
  static inline SoundMgr* instance = nullptr;

  SoundMgr();
  ~SoundMgr() override { instance = nullptr; }

  // No name is known before this.
  static void Init();

  // The music that was started last is not started again until it has been stopped.
  static void PlayBgm(std::string_view file, bool loop);
  static void StopBgm();
  static void PauseBgm() { instance->_bgm->Pause(); }
  static void ResumeBgm() { instance->_bgm->Resume(); }
  static const std::string& curbgm() { return instance->_curbgm; }

  // An effect never overlaps itself: a single one starts again, a looped one plays on.
  static void PlaySound(std::string_view file, bool loop = false);
  static bool IsSoundPlaying(std::string_view file);  // false for a looped effect
  static void StopSound(std::string_view file);
  static void StopAllSound();

  static void SetMusicVol(float vol) { instance->_bgm->SetVolume(vol); }
  static void SetSoundVol(float vol);

 private:
  struct Effect {
    const AudioClip* clip;
    std::unique_ptr<AudioSource> source;
    bool loop = false;
  };

  const std::vector<AudioClip> _clips;
  std::unique_ptr<AudioSource> _bgm;
  std::string _curbgm;
  StringMap<const AudioClip*> _bgmmap;
  StringMap<Effect> _soundmap;
};

}  // namespace lumenwick
