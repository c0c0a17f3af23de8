#include "pack/audio/sox.h"
#include "pack/content_fixture.h"

namespace lumenwick::pack {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using Audio = ContentFixture;

const std::string kHeader = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

TEST_F(Audio, ALoopEndsAtItsLastBarLineAndRingsOnOverItsStart) {
  // Two seconds, then four at half the tempo. Only the last beat has a note: a bell.
  const std::string bars = "%%MIDI program 14\nz4 |\nQ:1/4=60\nz3 c |\n";
  Write("music/loop.abc", kHeader + bars);
  Write("music/once.abc", kHeader + "%%once\n" + bars);
  Rebuild();

  const auto opening = [](const Clip& clip) {
    return Clip({clip.Samples().begin(), clip.Samples().begin() + Clip::kRate / 10}).Rms();
  };
  const Clip loop = sox::Load(Assets() / "music/loop.ogg");
  EXPECT_NEAR(loop.Seconds(), 6, 0.002);
  EXPECT_GT(opening(loop), loop.Rms() - 12);  // whatever the level that the bell is brought to
  const Clip once = sox::Load(Assets() / "music/once.ogg");
  EXPECT_GT(once.Seconds(), 6.2);
  EXPECT_LT(opening(once), -80);
}

TEST_F(Audio, FaultyScoresAndRecipesAreReportedWithTheirLines) {
  Write("music/bar.abc", kHeader + "C4 | C4 |\nC3 | C4 |\n");
  Write("music/empty.abc", "");
  Write("music/voices.abc", kHeader + "V:1\nC4 | C4 |\nV:2\nE4 |\n");
  Write("sounds/bad.txt",
        "layer 0 synth sine 440\nlayer 0 notes 9 120 [c\npeak 3\nstir well\nsignal now");
  Write("sounds/empty.txt", "# to do");
  EXPECT_THAT(
      Pack(),
      ElementsAre(StartsWith("music/bar.abc:7: "), StartsWith("music/empty.abc:1: "),
                  StartsWith("music/voices.abc:10: Track 2 is"),
                  "sounds/bad.txt:1: \"sine\" is not a number", StartsWith("sounds/bad.txt:2: "),
                  "sounds/bad.txt:3: the peak must be below 0 dB",
                  "sounds/bad.txt:4: unknown step \"stir\"",
                  "sounds/bad.txt:5: \"signal\" stands alone on its line",
                  "sounds/empty.txt:1: the recipe has no layer"));
}

// The game dips the music under a signal, so the list of clips says which effects are.
TEST_F(Audio, ASignalIsMarkedInTheListOfClips) {
  const std::string layer = "layer 0 synth 0.1 sine 440\n";
  Write("sounds/alarm.txt", "# rings\nsignal\n" + layer);
  Write("sounds/tick.txt", layer);
  Rebuild();
  EXPECT_THAT(ReadFile(Assets() / "audio.txt"),
              testing::AllOf(testing::HasSubstr("signal alarm sounds/alarm.wav 0.1"),
                             testing::HasSubstr("sound tick sounds/tick.wav 0.1")));
}

}  // namespace
}  // namespace lumenwick::pack
