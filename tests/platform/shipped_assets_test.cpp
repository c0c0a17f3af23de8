// The back ends that read assets, on those that the game ships with.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/backend/silent_audio.h"
#include "engine/log.h"
#include "platform/font_files.h"
#include "platform/mixer_audio.h"
#include "support/scratch_folder.h"

namespace lumenwick {
namespace {

const Assets kShipped(BUILT_ASSETS);

TEST(FontFiles, EachFaceKnowsWhatItLacks) {
  FontFiles fonts(kShipped);
  EXPECT_TRUE(fonts.Rasterize(eFont::Japanese, U'灯', 24, 0));
  // A character that the face lacks gives no bitmap at all, rather than a placeholder box.
  EXPECT_FALSE(fonts.Rasterize(eFont::Japanese, U'한', 24, 0));
  for (const char32_t character : std::u32string_view(U"한∞★▶")) {
    EXPECT_GT(fonts.Rasterize(eFont::Korean, character, 24, 0).value().width, 8);
  }
}

// Texts are laid out by the advance alone, which must not move when it is found without painting.
TEST(FontFiles, TheAdvanceIsThePaintedOnes) {
  FontFiles fonts(kShipped);
  for (const eFont font : {eFont::Japanese, eFont::Korean}) {
    // The Japanese face lacks 한, so the set also checks that both calls agree on a missing
    // character.
    for (const char32_t character : std::u32string_view(U"Wi.灯한★ ")) {
      const auto painted = fonts.Rasterize(font, character, 128, 0);
      EXPECT_EQ(fonts.Advance(font, character, 128),
                painted ? std::optional(painted->advance) : std::nullopt);
    }
  }
}

TEST(FontFiles, AnOutlineGrowsTheWholeGlyphInPlace) {
  FontFiles fonts(kShipped);
  for (const eFont font : {eFont::Japanese, eFont::Korean}) {
    const GlyphBitmap plain = fonts.Rasterize(font, U'I', 100, 0).value();
    const GlyphBitmap grown = fonts.Rasterize(font, U'I', 100, 2).value();
    EXPECT_EQ(grown.advance, plain.advance);
    // An outline of 2 adds 2 pixels on each side: left moves by -2, top by +2, and the width grows
    // by 4. The advance stays, so outlined and plain text are laid out alike.
    EXPECT_EQ(grown.left, plain.left - 2);
    EXPECT_EQ(grown.top, plain.top + 2);
    EXPECT_EQ(grown.width, plain.width + 4);
    // The middle pixel of the middle row lies in the stem of the I, so the grown bitmap must be
    // filled, not just a rim.
    EXPECT_EQ(grown.coverage[grown.height / 2 * grown.width + grown.width / 2], 255);
  }
}

std::unique_ptr<Audio> OpenAudioOn(const char* driver, const Assets& assets) {
  // Override priority beats a driver set in the environment. The hint must be in place before the
  // audio is opened.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  return OpenAudio(assets);
}

TEST(MixerAudio, MusicAndEffectsPlayPauseAndEndEachByItself) {
  const std::unique_ptr<Audio> audio = OpenAudioOn("dummy", kShipped);
  const std::vector clips = LoadAudioClips(kShipped);
  const AudioClip& tune = *std::ranges::find(clips, AudioClip::eKind::Music, &AudioClip::kind);
  // The shortest clip keeps the wait for its end brief.
  const AudioClip& blip = std::ranges::min(clips, {}, &AudioClip::seconds);

  const auto music = audio->CreateSource();
  const auto looped = audio->CreateSource();
  const auto single = audio->CreateSource();
  music->Play(tune, true);
  looped->Play(blip, true);
  // Once this single play has ended, the looped source with the same clip must still be playing.
  single->Play(blip, false);
  while (single->IsPlaying()) std::this_thread::sleep_for(std::chrono::milliseconds(5));

  for (AudioSource* source : {music.get(), looped.get()}) {
    EXPECT_TRUE(source->IsPlaying());
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    EXPECT_TRUE(source->IsPlaying());
    source->Pause();
    // Playing a paused source must start it again without a Resume.
    source->Play(source == music.get() ? tune : blip, true);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
  }
}

TEST(MixerAudio, IsSilentWithoutADevice) {
  // No SDL driver is called "none", so opening the device fails and the silent back end takes
  // over.
  EXPECT_TRUE(dynamic_cast<SilentAudio*>(OpenAudioOn("none", kShipped).get()));
}

TEST(ShippedAssets, ADamagedFontOrClipIsFatal) {
  const ScratchFolder folder;
  const Assets assets(folder.path());
  folder.Write("fonts/jp.ttf", "RIFF, and then no more of it");
  // Lists the same broken file as a sound, so one file serves both checks. The dummy driver does
  // open, which leaves the clip as the cause of the error.
  folder.Write("audio.txt", "sound hit fonts/jp.ttf 1\n");
  EXPECT_THROW(FontFiles{assets}, FatalError);
  EXPECT_THROW(OpenAudioOn("dummy", assets), FatalError);
}

}  // namespace
}  // namespace lumenwick
