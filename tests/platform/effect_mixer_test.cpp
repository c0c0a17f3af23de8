#include "platform/effect_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lumenwick {
namespace {

// A rate at which a frame is 0.1 ms, one channel, and a sound that holds one level.
constexpr int kRate = 10000;
constexpr std::int16_t kLevel = 10000;
const std::vector<std::int16_t> kSteady(kRate, kLevel);
const std::vector<std::int16_t> kSilence(kRate, 0);

EffectMixer::Sound Of(const std::vector<std::int16_t>& samples) {
  return {samples.data(), static_cast<int>(samples.size())};
}

std::vector<std::int16_t> Mix(EffectMixer& mixer, int frames) {
  std::vector<std::int16_t> out(frames, 0);
  mixer.Mix(out.data(), frames);
  return out;
}

int LargestStep(const std::vector<std::int16_t>& out, std::int16_t before) {
  int step = std::abs(out.front() - before);
  for (size_t i = 1; i < out.size(); ++i) step = std::max(step, std::abs(out[i] - out[i - 1]));
  return step;
}

// How many frames pass until the level has gone, or come.
int Settles(const std::vector<std::int16_t>& out, std::int16_t at) {
  return static_cast<int>(std::find(out.begin(), out.end(), at) - out.begin());
}

TEST(EffectMixer, FadesInsteadOfStepping) {
  struct Case {
    const char* what;
    float seconds;
    std::int16_t from, to;
    void (*act)(EffectMixer&, int source);
  };
  const Case cases[] = {
      {"a restart ends the old sound under the new", EffectMixer::kRestartFade, kLevel, 0,
       [](EffectMixer& mixer, int source) { mixer.Play(source, Of(kSilence), false); }},
      {"a stop", EffectMixer::kStopFade, kLevel, 0,
       [](EffectMixer& mixer, int source) { mixer.Stop(source); }},
      {"a pause", EffectMixer::kPauseFade, kLevel, 0,
       [](EffectMixer& mixer, int source) { mixer.Pause(source); }},
      {"a loop's start", EffectMixer::kLoopFadeIn, 0, kLevel,
       [](EffectMixer& mixer, int source) { mixer.Play(source, Of(kSteady), true); }},
      {"a single sound's start", EffectMixer::kFadeIn, 0, kLevel,
       [](EffectMixer& mixer, int source) { mixer.Play(source, Of(kSteady), false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EffectMixer mixer(kRate, 1);
    const int source = mixer.AddSource();
    if (c.from != 0) mixer.Play(source, Of(kSteady), true);
    Mix(mixer, 500);
    c.act(mixer, source);
    const std::vector<std::int16_t> out = Mix(mixer, 1000);
    const float frames = c.seconds * kRate;
    EXPECT_NEAR(Settles(out, c.to), frames, 1);
    EXPECT_LE(LargestStep(out, c.from), std::ceil(kLevel / frames));
  }
}

TEST(EffectMixer, IsSilentOnceASoundIsOverAndSaysSoAtOnce) {
  EffectMixer mixer(kRate, 1);
  const int source = mixer.AddSource();
  const std::vector<std::int16_t> shortSound(100, kLevel);
  mixer.Play(source, Of(shortSound), false);
  EXPECT_TRUE(mixer.IsPlaying(source));
  EXPECT_EQ(Mix(mixer, 200)[150], 0);
  EXPECT_FALSE(mixer.IsPlaying(source));

  mixer.Play(source, Of(kSteady), true);
  mixer.Stop(source);
  EXPECT_FALSE(mixer.IsPlaying(source));

  mixer.Play(source, {kSteady.data(), 0}, false);
  EXPECT_FALSE(mixer.IsPlaying(source));
  EXPECT_EQ(Mix(mixer, 500).back(), 0);
}

TEST(EffectMixer, StartsAgainInPlaceWhatNobodyHasHeardYet) {
  EffectMixer mixer(kRate, 1);
  const int source = mixer.AddSource();
  for (int frame = 0; frame < 10; ++frame) mixer.Play(source, Of(kSteady), false);
  const std::vector<std::int16_t> out = Mix(mixer, 100);
  EXPECT_EQ(std::count(out.begin(), out.end(), kLevel), 100 - EffectMixer::kFadeIn * kRate + 1);
}

TEST(EffectMixer, HoldsAPausedSoundWhereItStands) {
  EffectMixer mixer(kRate, 1);
  const int source = mixer.AddSource();
  std::vector<std::int16_t> rising(kRate);
  for (int i = 0; i < kRate; ++i) rising[i] = static_cast<std::int16_t>(i);
  mixer.Play(source, Of(rising), false);
  Mix(mixer, 1000);
  mixer.Pause(source);
  EXPECT_FALSE(mixer.IsPlaying(source));
  const std::vector<std::int16_t> paused = Mix(mixer, 1000);
  EXPECT_EQ(paused.back(), 0);
  mixer.Resume(source);
  const std::vector<std::int16_t> resumed = Mix(mixer, 1000);
  // The sound went on for the 100 frames of the fade, and goes on from there.
  EXPECT_EQ(resumed.back(), 1000 + 100 + 1000 - 1);
}

TEST(EffectMixer, AddsToWhatIsThereAndSaturates) {
  EffectMixer mixer(kRate, 1, 10);  // and takes a larger buffer than it was made for
  for (int i = 0; i < 4; ++i) mixer.Play(mixer.AddSource(), Of(kSteady), false);
  std::vector<std::int16_t> out(100, -1000);
  mixer.Mix(out.data(), 100);
  EXPECT_EQ(out.back(), 32767);
}

}  // namespace
}  // namespace lumenwick
