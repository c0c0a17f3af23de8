// Audio that counts how often each clip is started, and plays them on other audio: by default on
// silence.
#pragma once

#include "engine/backend/silent_audio.h"
#include "engine/string_map.h"

namespace lumenwick {

class CountingAudio final : public Audio {
 public:
  // The other audio is not owned and must outlive this object.
  explicit CountingAudio(Audio* heard = nullptr) : _heard(heard ? *heard : _silent) {}

  std::unique_ptr<AudioSource> CreateSource() override {
    // The source keeps a reference to the counts, so it must not outlive this object, but it owns
    // the source it plays on.
    return std::make_unique<Source>(_starts, _heard.CreateSource());
  }

  // A clip that was not started has no entry and gives 0.
  int TimesPlayed(std::string_view clip) const {
    const int* starts = Lookup(_starts, clip);
    return starts ? *starts : 0;
  }

 private:
  class Source final : public AudioSource {
   public:
    Source(StringMap<int>& starts, std::unique_ptr<AudioSource> heard)
        : _starts(starts), _heard(std::move(heard)) {}

    void Play(const AudioClip& clip, bool loop) override {
      // Counts calls, not repeats: a looping clip adds one however long it sounds.
      ++_starts[clip.name];
      _heard->Play(clip, loop);
    }
    void Stop() override { _heard->Stop(); }
    void Pause() override { _heard->Pause(); }
    void Resume() override { _heard->Resume(); }
    void SetVolume(float volume) override { _heard->SetVolume(volume); }
    bool IsPlaying() const override { return _heard->IsPlaying(); }

   private:
    StringMap<int>& _starts;
    std::unique_ptr<AudioSource> _heard;
  };

  // Declared before the reference, which may be bound to it in the constructor.
  SilentAudio _silent;
  Audio& _heard;
  StringMap<int> _starts;
};

}  // namespace lumenwick
