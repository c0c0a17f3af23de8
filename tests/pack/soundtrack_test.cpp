// Measures the game's own music and effects, as they were built.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "pack/audio/sox.h"
#include "pack/audio/tune.h"

namespace lumenwick::pack {
namespace {

const fs::path kAssets = BUILT_ASSETS;

Clip Effect(const std::string& name) { return sox::Load(kAssets / "sounds" / (name + ".wav")); }

// The stretch of a loop that lies within `frames` of its join.
Clip AroundJoin(const Clip& loop, int frames) {
  const std::vector<float>& samples = loop.Samples();
  const int count = frames * Clip::kChannels;
  std::vector<float> around(samples.end() - count, samples.end());
  around.insert(around.end(), samples.begin(), samples.begin() + count);
  return Clip(around);
}

float LargestStep(const Clip& clip) {
  const std::vector<float>& samples = clip.Samples();
  float step = 0;
  for (size_t i = Clip::kChannels; i < samples.size(); ++i) {
    step = std::max(step, std::abs(samples[i] - samples[i - Clip::kChannels]));
  }
  return step;
}

// No click: the wave takes a larger step nearby than across the join. No gap: the level holds.
void ExpectSeamless(const Clip& loop) {
  const Clip near = AroundJoin(loop, Clip::kRate / 50);
  EXPECT_LT(LargestStep(AroundJoin(loop, 1)), LargestStep(near));
  EXPECT_GT(near.Rms(), loop.Rms() - 12);
}

TEST(Soundtrack, TunesAreEquallyLoudAndLoopWithoutASeam) {
  for (const std::string name : {"menu", "game", "boss", "lastboss", "clear", "ed", "gameover"}) {
    SCOPED_TRACE(name);
    const Clip tune = sox::Load(kAssets / "music" / (name + ".ogg"));
    EXPECT_NEAR(sox::Loudness(tune), Tune::kLoudness, 0.5);
    EXPECT_LT(tune.Peak(), -6);
    if (name == "gameover") continue;
    EXPECT_GE(tune.Seconds(), 45);
    ExpectSeamless(tune);
  }
}

TEST(Soundtrack, HeldEffectsLoopWithoutASeam) {
  for (const char* name : {"flame", "zizizi", "count"}) {
    SCOPED_TRACE(name);
    ExpectSeamless(Effect(name));
  }
}

TEST(Soundtrack, ConstantEffectsSitUnderTheMusic) {
  for (const char* name : {"shot", "hit", "nodamage", "coin", "flame", "zizizi"}) {
    EXPECT_LT(sox::Loudness(Effect(name)), Tune::kLoudness - 6) << name;
  }
}

// An offset is the mark of a sweep that stands still.
TEST(Soundtrack, EffectsLeaveHeadroomAndHaveNoOffset) {
  const std::vector<fs::path> files = ListFolder(kAssets / "sounds");
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    const Clip effect = sox::Load(file);
    const std::vector<float>& samples = effect.Samples();
    EXPECT_LT(effect.Peak(), -4.9) << file;
    EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / samples.size(), 0, 0.005) << file;
  }
}

}  // namespace
}  // namespace lumenwick::pack
