/*
 * Drives the sound manager through a whole engine whose audio only writes down which clips were
 * started. The fixture puts a small sound table into a scratch folder, adds the manager to the
 * scene and initialises it. The tests then call its static functions and compare the list of
 * starts, so a call that is ignored shows up as a missing name.
 */
#include <gmock/gmock.h>

#include "app/sound_mgr.h"
#include "engine/backend/headless.h"
#include "engine/backend/key_value_store.h"
#include "engine/engine.h"
#include "support/scratch_folder.h"

namespace lumenwick {
namespace {

using testing::ElementsAre;

// Notes each clip that is started; none ever ends by itself.
struct NotingAudio final : Audio {
  struct Source final : AudioSource {
    explicit Source(NotingAudio& audio) : audio(audio) {}

    void Play(const AudioClip& clip, bool) override {
      audio.started.push_back(clip.name);
      playing = true;
    }
    void Stop() override { playing = false; }
    void Pause() override {}
    void Resume() override {}
    void SetVolume(float) override {}
    bool IsPlaying() const override { return playing; }

    NotingAudio& audio;
    bool playing = false;
  };

  std::unique_ptr<AudioSource> CreateSource() override { return std::make_unique<Source>(*this); }

  std::vector<std::string> started;
};

class Sound : public testing::Test {
 protected:
  Sound() {
    // The members below are built before this body runs, so the engine and its scene already
    // exist. The table is in place before Init.
    folder.Write("blank", "");
    folder.Write("audio.txt", "music menu blank 9\nsound shot blank 1\nsignal alert blank 1\n");
    Engine::scene().root().Add<SoundMgr>();
    SoundMgr::Init();
  }

  ScratchFolder folder;
  Assets assets{folder.path()};
  BlindRenderer renderer{{1, 1}};
  BoxFonts fonts;
  NotingAudio audio;
  KeyValueStore store;
  HeadlessDevice device;
  Engine engine{{assets, renderer, fonts, audio, store, device}, {1, 1}, 1};
};

TEST_F(Sound, MusicStartsAgainOnlyAfterItWasStopped) {
  // Only the first call starts a clip: an unknown name and an effect are no music, and menu is
  // still playing at the last call.
  for (const char* name : {"menu", "unknown", "shot", "menu"}) SoundMgr::PlayBgm(name, true);
  EXPECT_THAT(audio.started, ElementsAre("menu"));
  SoundMgr::StopBgm();
  SoundMgr::PlayBgm("menu", true);
  EXPECT_THAT(audio.started, ElementsAre("menu", "menu"));
}

TEST_F(Sound, ASingleEffectStartsAgainAndALoopedOnePlaysOn) {
  for (int frame = 0; frame < 2; ++frame) {
    SoundMgr::PlaySound("shot");
    SoundMgr::PlaySound("alert", true);
    SoundMgr::PlaySound("unknown");
  }
  EXPECT_TRUE(SoundMgr::IsSoundPlaying("shot"));
  // The looped alert was started and not stopped, yet this query does not report it.
  EXPECT_FALSE(SoundMgr::IsSoundPlaying("alert"));

  SoundMgr::StopSound("alert");
  SoundMgr::PlaySound("alert", true);
  EXPECT_THAT(audio.started, ElementsAre("shot", "alert", "shot", "alert"));
}

}  // namespace
}  // namespace lumenwick
