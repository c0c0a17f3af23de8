// Measures the game's own music and effects, as they were built.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <numeric>
#include <sstream>
#include <tuple>

#include "pack/audio/sox.h"
#include "pack/files.h"
#include "pack/loudness.h"

namespace lumenwick::pack {
namespace {

const fs::path kAssets = BUILT_ASSETS;
const std::vector<std::string> kTunes = {"menu",  "game", "boss",    "lastboss",
                                         "clear", "ed",   "gameover"};

Clip Music(const std::string& name) { return sox::Load(kAssets / "music" / (name + ".ogg")); }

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

// Nor does the loop fall quiet or swell as it starts again: the 3 s before its join and the 3 s
// after sound alike.
void ExpectEvenAcrossTheJoin(const Clip& loop) {
  constexpr double kWindow = 3;  // seconds, the short-term loudness's
  EXPECT_NEAR(ShortTermLoudness(Stretch(loop, 0, kWindow)),
              ShortTermLoudness(Stretch(loop, loop.Seconds() - kWindow, kWindow)), 3);
}

TEST(Soundtrack, TunesAreEquallyLoudAndLoopWithoutASeam) {
  for (const std::string& name : kTunes) {
    SCOPED_TRACE(name);
    const Clip tune = Music(name);
    EXPECT_LT(tune.Peak(), -6);
    if (name == "gameover") continue;
    EXPECT_GE(tune.Seconds(), 45);
    ExpectSeamless(tune);
    ExpectEvenAcrossTheJoin(tune);
  }
}

// In LU, what the mono fold-down loses against the stereo.
double MonoLoss(const Clip& clip) {
  return IntegratedLoudness(clip) - IntegratedLoudness(FoldedToMono(clip));
}

// Phones, laptops and many small speakers play (L + R) / 2, in which a voice whose channels are
// out of phase cancels. A whole tune may lose a little of its width, but no passage its voice.
TEST(Soundtrack, TunesHoldWhenFoldedToMono) {
  constexpr double kPassage = 10;  // seconds
  for (const std::string& name : kTunes) {
    SCOPED_TRACE(name);
    const Clip tune = Music(name);
    EXPECT_LT(MonoLoss(tune), 1.5);
    double worst = 0, worstStart = 0;
    for (double start = 0; start + kPassage <= tune.Seconds(); ++start) {
      const double loss = MonoLoss(Stretch(tune, start, kPassage));
      if (loss > worst) std::tie(worst, worstStart) = std::pair(loss, start);
    }
    EXPECT_LT(worst, 3) << "from " << worstStart << " s";
  }
}

// The first notes of a tune's first voice, its melody, as degrees of the scale from 1 to 7: what
// the ear keeps of an opening, whatever its key, mode, octave or rhythm. A tied note counts once.
std::vector<int> Opening(const std::string& abc, size_t count) {
  constexpr std::string_view kLetters = "CDEFGAB";
  std::istringstream lines(abc);
  std::string line;
  size_t tonic = std::string_view::npos;
  bool melody = false, tied = false;
  std::vector<int> degrees;
  while (degrees.size() < count && std::getline(lines, line)) {
    if (tonic == std::string_view::npos && line.starts_with("K:")) tonic = kLetters.find(line[2]);
    if (line.starts_with("V:")) melody = line == "V:1";
    if (!melody || line.starts_with("V:") || line.starts_with("%")) continue;
    line.erase(std::min(line.find('%'), line.size()));
    for (size_t i = 0; i < line.size() && degrees.size() < count; ++i) {
      const char c = line[i];
      if (c == '!') i = std::min(line.find('!', i + 1), line.size());  // a dynamic such as !mf!
      if (c == '-') tied = true;
      const size_t letter = kLetters.find(std::toupper(c));
      if (!std::isalpha(c) || letter == std::string_view::npos) continue;
      if (!tied) degrees.push_back((letter + 7 - tonic) % 7 + 1);
      tied = false;
      const size_t chordEnd = line.find(']', i);
      if (chordEnd < line.find('[', i)) i = chordEnd;  // a chord counts by its first note
    }
  }
  return degrees;
}

// Six notes are a head such as 5 1 2 3 6 5: two tunes that share one sound alike.
TEST(Soundtrack, EveryTuneOpensWithItsOwnIdea) {
  std::map<std::vector<int>, std::string> heads;
  const std::vector<fs::path> files = ListFolder(PROJECT_FOLDER "/content/music");
  ASSERT_EQ(files.size(), 7u);
  for (const fs::path& file : files) {
    const std::vector<int> head = Opening(ReadFile(file), 6);
    ASSERT_EQ(head.size(), 6u) << file;
    const auto [other, fresh] = heads.emplace(head, file.stem().string());
    EXPECT_TRUE(fresh) << file.stem() << " opens like " << other->second;
  }
}

TEST(Soundtrack, HeldEffectsLoopWithoutASeam) {
  for (const char* name : {"flame", "zizizi", "count"}) {
    SCOPED_TRACE(name);
    ExpectSeamless(Effect(name));
  }
}

// The clips are too short for an R128 measure, so the music is heard by the same ear as they are.
TEST(Soundtrack, ConstantEffectsSitUnderTheMusic) {
  const double music = WeightedLevel(Music("game"));
  for (const char* name : {"shot", "hit", "nodamage", "coin", "flame", "zizizi"}) {
    EXPECT_LT(WeightedLevel(Effect(name)), music - 6) << name;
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
