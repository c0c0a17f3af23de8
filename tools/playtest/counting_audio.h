// Silent audio that counts how often each clip is started.
#pragma once

#include "engine/backend/silent_audio.h"
#include "engine/string_map.h"

namespace lumenwick {

class CountingAudio final : public Audio {
 public:
  std::unique_ptr<AudioSource> CreateSource() override { return std::make_unique<Source>(_starts); }

  int TimesPlayed(std::string_view clip) const {
    const int* starts = Lookup(_starts, clip);
    return starts ? *starts : 0;
  }

 private:
  class Source final : public AudioSource {
   public:
    explicit Source(StringMap<int>& starts) : _starts(starts) {}

    void Play(const AudioClip& clip, bool loop) override {
      ++_starts[clip.name];
      _silent->Play(clip, loop);
    }
    void Stop() override { _silent->Stop(); }
    void Pause() override { _silent->Pause(); }
    void Resume() override { _silent->Resume(); }
    void SetVolume(float volume) override { _silent->SetVolume(volume); }
    bool IsPlaying() const override { return _silent->IsPlaying(); }

   private:
    StringMap<int>& _starts;
    std::unique_ptr<AudioSource> _silent = SilentAudio().CreateSource();
  };

  StringMap<int> _starts;
};

}  // namespace lumenwick
