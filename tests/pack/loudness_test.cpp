// The game's tunes, as they were built, at one loudness.

#include <gtest/gtest.h>

#include "pack/audio/loudness.h"
#include "pack/audio/sox.h"
#include "pack/audio/tune.h"

namespace lumenwick::pack {
namespace {

struct Built {
  const char* name;
  bool loops;
};

// Within half a unit of the level, and so within one of each other. A loop is heard across its
// join, as it plays.
TEST(Loudness, EveryTuneIsAtTheOneLevel) {
  for (const auto& [name, loops] :
       {Built{"menu", true}, Built{"game", true}, Built{"boss", true}, Built{"lastboss", true},
        Built{"clear", true}, Built{"ed", true}, Built{"gameover", false}}) {
    const Clip tune = sox::Load(fs::path(BUILT_ASSETS) / "music" / (std::string(name) + ".ogg"));
    const double loudness = Loudness(tune, loops);
    RecordProperty(name, std::to_string(loudness));
    EXPECT_NEAR(loudness, Tune::kLoudness, 0.5) << name;
  }
}

}  // namespace
}  // namespace lumenwick::pack
