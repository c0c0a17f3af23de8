#include "platform/effect_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// The music's gain, frame by frame, while it holds one level: what the mixer leaves of it.
std::vector<float> MusicGain(EffectMixer& mixer, int frames) {
  std::vector<std::int16_t> music(frames, kLevel);
  mixer.Mix(music.data(), frames);
  std::vector<float> gain(frames);
  std::ranges::transform(music, gain.begin(),
                         [](std::int16_t sample) { return 1.0f * sample / kLevel; });
  return gain;
}

EffectMixer::Sound Signal(const std::vector<std::int16_t>& samples) {
  return {samples.data(), static_cast<int>(samples.size()), true, "signal"};
}

TEST(EffectMixer, DipsTheMusicUnderASignalAndBringsItBack) {
  EffectMixer mixer(kRate, 1);
  const int source = mixer.AddSource();
  const std::vector<std::int16_t> silentSignal(2 * kRate, 0);
  mixer.Play(source, Signal(silentSignal), false);
  const std::vector<float> gain = MusicGain(mixer, 2 * kRate);

  const float floor = std::pow(10.0f, MusicDip::kDepth / 20);
  const auto reaches = [&](float level, int from) {
    return static_cast<int>(
        std::find_if(gain.begin() + from, gain.end(),
                     [&](float g) { return std::abs(g - level) * kLevel < 1; }) -
        gain.begin());
  };
  const int down = reaches(floor, 0);
  EXPECT_NEAR(down, MusicDip::kAttack * kRate, 1);
  const int hold = MusicDip::kHold * kRate;
  EXPECT_NEAR(*std::max_element(gain.begin() + down, gain.begin() + hold), floor, 1e-3f);
  EXPECT_NEAR(reaches(1, hold) - hold, MusicDip::kRelease * kRate, 2);
  EXPECT_EQ(gain.back(), 1);
  // Smoothly both ways: no step larger than a linear ramp's.
  float steepest = 0;
  for (size_t i = 1; i < gain.size(); ++i)
    steepest = std::max(steepest, std::abs(gain[i] - gain[i - 1]));
  EXPECT_LE(steepest, (1 - floor) / (MusicDip::kAttack * kRate) + 1e-3f);
}

// Signals started one after another on four sources, and again while they sound.
TEST(EffectMixer, DipsNoDeeperForAPileOfSignals) {
  EffectMixer mixer(kRate, 1);
  const std::vector<std::int16_t> silentSignal(kRate, 0);
  const std::array sources{mixer.AddSource(), mixer.AddSource(), mixer.AddSource(),
                           mixer.AddSource()};
  float lowest = 1;
  for (int step = 0; step < 12; ++step) {
    mixer.Play(sources[step % 4], Signal(silentSignal), false);
    for (const float g : MusicGain(mixer, 150)) lowest = std::min(lowest, g);
  }
  EXPECT_NEAR(lowest, std::pow(10.0f, MusicDip::kDepth / 20), 1e-3f);
}

// The music's gain over `seconds`, frame by frame, with each sound started at its time, in order.
std::vector<float> Paced(const std::vector<std::pair<float, EffectMixer::Sound>>& starts,
                         float seconds) {
  EffectMixer mixer(kRate, 1);
  const int source = mixer.AddSource();
  std::vector<float> gain;
  for (const auto& [at, sound] : starts) {
    const int now = static_cast<int>(gain.size());
    const std::vector<float> before = MusicGain(mixer, static_cast<int>(at * kRate) - now);
    gain.insert(gain.end(), before.begin(), before.end());
    mixer.Play(source, sound, false);
  }
  const std::vector<float> after =
      MusicGain(mixer, static_cast<int>(seconds * kRate) - gain.size());
  gain.insert(gain.end(), after.begin(), after.end());
  return gain;
}

// Signals a second apart: the first two are two dips, as the mixer cannot know that the second is
// coming, and from then on the music stays down until the run is over. Signals farther apart than
// a run are dips of their own.
TEST(EffectMixer, KeepsTheMusicDownThroughARunOfSignals) {
  const std::vector<std::int16_t> silence(kRate / 4, 0);  // shorter than the hold
  const EffectMixer::Sound dips = Signal(silence);
  const float floor = MusicDip::Floor();
  const auto at = [](float seconds) { return static_cast<int>(seconds * kRate); };
  const auto highest = [](const std::vector<float>& gain, float from, float to) {
    return *std::max_element(gain.begin() + static_cast<int>(from * kRate),
                             gain.begin() + static_cast<int>(to * kRate));
  };
  const float afterAttack = 1 + 2 * MusicDip::kAttack;

  const std::vector<float> run = Paced({{0, dips}, {1, dips}, {2, dips}, {3, dips}}, 6);
  EXPECT_GT(run[at(0.9f)], floor + 0.3f);
  EXPECT_NEAR(highest(run, afterAttack, 3 + MusicDip::kRun), floor, 1e-3f);
  EXPECT_EQ(run[at(3 + MusicDip::kRun + MusicDip::kRelease + 0.01f)], 1);

  const std::vector<float> apart = Paced({{0, dips}, {1 + MusicDip::kRun, dips}}, 4);
  EXPECT_EQ(apart[at(1 + MusicDip::kRun - 0.01f)], 1);
  EXPECT_EQ(apart[at(1 + MusicDip::kRun + 0.25f + MusicDip::kRelease + 0.01f)], 1);
}

// What is no signal, or a signal nobody hears, passes the music as it came and is not logged: a
// muted one, and one stopped before a sample of it was heard, as the game pauses for a hint in
// the frame in which the gauge fills.
TEST(EffectMixer, LeavesTheMusicUntouchedWithoutASignal) {
  EffectMixer mixer(kRate, 1);
  const int bed = mixer.AddSource();
  const int muted = mixer.AddSource();
  const int stopped = mixer.AddSource();
  mixer.SetVolume(muted, 0);
  mixer.Play(bed, Of(kSteady), true);
  MusicGain(mixer, 500);  // the muted source's volume has faded to 0
  mixer.Play(muted, Signal(kSteady), false);
  mixer.Play(stopped, Signal(kSteady), false);
  mixer.Stop(stopped);
  std::vector<std::int16_t> music(kRate);
  for (int i = 0; i < kRate; ++i) music[i] = static_cast<std::int16_t>(i % 2000 - 1000);
  std::vector<std::int16_t> out = music;
  std::vector<std::int16_t> effects(kRate);
  std::vector<EffectMixer::Start> starts;
  starts.reserve(4);
  mixer.Mix(out.data(), kRate, {.effects = effects.data(), .starts = &starts});
  for (int i = 0; i < kRate; ++i) ASSERT_EQ(out[i] - effects[i], music[i]) << i;
  EXPECT_TRUE(starts.empty());
}

// The signals alone, apart from the rest, and the frame at which each begins to sound: a restart
// is a new start, a loop going round is not.
TEST(EffectMixer, TellsWhereEachSignalBegins) {
  EffectMixer mixer(kRate, 1);
  const int bed = mixer.AddSource();
  const int looped = mixer.AddSource();
  const int single = mixer.AddSource();
  const std::vector<std::int16_t> shortLoop(50, kLevel);
  mixer.Play(bed, Of(kSteady), true);
  mixer.Play(looped, {shortLoop.data(), 50, true, "looped"}, true);
  std::vector<std::int16_t> out(300), effects(300), signals(300);
  std::vector<EffectMixer::Start> starts;
  starts.reserve(8);
  const EffectMixer::Parts parts{effects.data(), signals.data(), &starts};
  const auto names = [&] {
    std::vector<std::string_view> names;
    for (const EffectMixer::Start& start : starts) {
      EXPECT_EQ(start.frame, 0);
      names.push_back(start.name);
    }
    return names;
  };
  mixer.Mix(out.data(), 300, parts);
  EXPECT_EQ(names(), std::vector<std::string_view>{"looped"});
  EXPECT_EQ(effects.back() - signals.back(), kLevel);
  EXPECT_EQ(signals.back(), kLevel);

  mixer.Play(single, {kSteady.data(), kRate, true, "single"}, false);
  mixer.Mix(out.data(), 300, parts);
  EXPECT_EQ(names(), std::vector<std::string_view>{"single"});
  EXPECT_EQ(signals.back(), 2 * kLevel);
  mixer.Mix(out.data(), 300, parts);
  EXPECT_TRUE(starts.empty());
  mixer.Play(single, {kSteady.data(), kRate, true, "single"}, false);
  mixer.Mix(out.data(), 300, parts);
  EXPECT_EQ(names(), std::vector<std::string_view>{"single"});
}

}  // namespace
}  // namespace lumenwick
