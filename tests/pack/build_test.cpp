/*
 * Packs a small set of content again and again, changing one thing between runs, and compares the
 * assets that were remade or the problems reported. The last test damages finished assets one at a
 * time and expects the game's own check to name the damaged file.
 */
#include "engine/backend/assets.h"
#include "pack/content_fixture.h"
#include "platform/asset_check.h"

namespace lumenwick::pack {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Building = ContentFixture;

TEST_F(Building, RedoesOnlyWhatChangedAndRemovesOnlyItsOwnLeftovers) {
  WriteDrawing("art/a/parts.svg", 4, 4, "");
  // The list never names parts.svg, so only this include ties it to the hero's page.
  WriteDrawing("art/a/hero.svg", 4, 4, R"(<xi:include href="parts.svg"/>)");
  WriteDrawing("art/a/sky.svg", 4, 4, "");
  Write("art/a/night.css", "");
  Write("art/a/sprites.txt", "hero hero.svg\nsky sky.svg page=sky style=night.css");
  WriteFile(Assets() / "notes.txt", "not the packer's");
  Rebuild();
  EXPECT_THAT(Rebuild(), IsEmpty());

  WriteDrawing("art/a/parts.svg", 4, 4, "<g/>");
  EXPECT_THAT(Rebuild(), ElementsAre("atlas/resident0.png"));
  Write("art/a/night.css", "g {}");
  EXPECT_THAT(Rebuild(), ElementsAre("atlas/sky.0.png"));
  Write("art/palette.css", "g {}");
  // No drawing refers to the palette, yet a change to it remakes both pages.
  EXPECT_THAT(Rebuild(), ElementsAre("atlas/resident0.png", "atlas/sky.0.png"));
  fs::remove(Assets() / "fonts/kr.ttf");
  EXPECT_THAT(Rebuild(), ElementsAre("fonts/kr.ttf"));

  Write("art/a/sprites.txt", "hero hero.svg");
  // The hero's page is unchanged and stays as it is; the page that lost its last sprite is
  // deleted.
  EXPECT_THAT(Rebuild(), ElementsAre("sprites.txt"));
  EXPECT_FALSE(fs::exists(Assets() / "atlas/sky.0.png"));
  EXPECT_TRUE(fs::exists(Assets() / "notes.txt"));
}

TEST_F(Building, AnAssetThatFailedIsTriedAgain) {
  Write("sounds/beep.txt", "layer 0 synth 0.1 sine 440\napply no-such-effect");
  EXPECT_THAT(Pack(), ElementsAre(StartsWith("sounds/beep.txt:2: sox failed")));
  // The source is the same as before, so a failure must not count as up to date.
  EXPECT_THAT(Pack(), ElementsAre(StartsWith("sounds/beep.txt:2: sox failed")));

  Write("sounds/beep.txt", "layer 0 synth 0.1 sine 440");
  EXPECT_THAT(Rebuild(), testing::Contains("sounds/beep.wav"));
  EXPECT_EQ(ReadFile(Assets() / "audio.txt"), "sound beep sounds/beep.wav 0.100\n");
}

TEST_F(Building, TheGameRefusesAnAssetThatIsNotAsItWasMade) {
  Rebuild();
  const auto check = [this] { CheckAssets(lumenwick::Assets(Assets())); };
  const auto refuses = [](const std::string& file) {
    return testing::ThrowsMessage<FatalError>(testing::EndsWith(file));
  };
  EXPECT_NO_THROW(check());

  for (const std::string file : {"fonts/kr.ttf", "data/chrskin", "checksums.txt"}) {
    const std::string sound = ReadFile(Assets() / file);
    // The second damage keeps the file's size, so comparing sizes would not find it. Both need a
    // file that is not empty.
    for (const std::string& bytes : {sound.substr(0, sound.size() - 1), '?' + sound.substr(1)}) {
      WriteFile(Assets() / file, bytes);
      EXPECT_THAT(check, refuses(file));
    }
    fs::remove(Assets() / file);
    EXPECT_THAT(check, refuses(file));
    // Put back before the next round, or the check could name this file instead of the next.
    WriteFile(Assets() / file, sound);
  }
}

}  // namespace
}  // namespace lumenwick::pack
