/*
 * Follows sprites from a list's patterns and drawings to rendered pixels, atlas pages and contact
 * sheets. Tests that need sprites write the drawings first, then a list that refers to them. The
 * test of bad lines runs the whole pack instead and compares the problems it reports.
 */
#include "pack/art/atlas.h"
#include "pack/art/contact_sheets.h"
#include "pack/art/drawing.h"
#include "pack/art/name_pattern.h"
#include "pack/art/sprite_list.h"
#include "pack/content_fixture.h"

namespace lumenwick::pack {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class Art : public ContentFixture {
 protected:
  // Any drawing the list names has to be written before this call, and each call replaces the same
  // list file. A reported problem fails the test, yet the sprites that were read are still
  // returned.
  std::vector<Sprite> Sprites(std::string_view list) {
    Write("art/a/sprites.txt", list);
    Problems problems;
    std::vector<Sprite> sprites = ReadSprites(Content() / "art", problems);
    EXPECT_THAT(problems.Lines(), testing::IsEmpty());
    return sprites;
  }
};

TEST(NamePattern, MakesEveryCombinationAndRepeatsItsValues) {
  // The leftmost group changes slowest, {09..10} keeps its leading zero, and {1} and {2} repeat
  // the values picked from the first and second group.
  EXPECT_THAT(ExpandNamePattern("{a|b}{09..10} {1}.svg#{2}{1}"),
              ElementsAre("a09 a.svg#09a", "a10 a.svg#10a", "b09 b.svg#09b", "b10 b.svg#10b"));
  // In turn: an unclosed brace, a range that runs down, a bound that is no number, and a reference
  // to a second group where there is only one.
  for (const char* bad : {"a{0..1 a.svg", "a{3..1} a.svg", "a{x..1} a.svg", "a{0..1} a.svg#{2}"}) {
    EXPECT_THROW(ExpandNamePattern(bad), std::runtime_error) << bad;
  }
}

TEST_F(Art, ASkinRecoloursShowsAndHidesThePartsOfOneFrame) {
  WriteDrawing("art/a/hero.svg", 4, 1, R"(
      <style>.hair { fill: #0f0; } .hat { display: none; }</style>
      <defs><g id="body">
        <rect class="red cape" x="0" width="1" height="1"/>
        <rect class="hair" x="1" width="1" height="1"/>
        <rect class="red hat" x="2" width="1" height="1"/>
        <rect class="red belt" x="3" width="1" height="1"/>
      </g></defs>
      <g id="stand"><use href="#body"/></g>
      <g id="other"><rect width="4" height="1"/></g>)");
  Write("art/a/skin.css",
        ".cape, .hair { fill: #00f; } .hat { display: inline; } .belt { display: none; }");
  const auto sprites = Sprites("plain hero.svg#stand\nskin hero.svg#stand style=skin.css");
  const auto row = [](const Sprite& sprite) {
    const Image image = RenderSprite(sprite, 4, 1);
    return std::vector{image.At(0, 0), image.At(1, 0), image.At(2, 0), image.At(3, 0)};
  };
  // A hidden part leaves an empty pixel. Had #other been drawn along with #stand, it would cover
  // all four.
  EXPECT_THAT(row(sprites.at(0)), ElementsAre(kRed, kGreen, Pixel{}, kRed));
  EXPECT_THAT(row(sprites.at(1)), ElementsAre(kBlue, kBlue, kRed, Pixel{}));
}

TEST_F(Art, APageHasStraightAlphaBledColoursAndAGutter) {
  WriteDrawing("art/a/a.svg", 4, 2, R"(<rect class="red" width="1" height="2" opacity="0.2"/>)");
  const auto pages = LayOutAtlas(Sprites("a a.svg density=1 pivot=0.5,0 slice=1,0,2,1 page=sky"));
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(DescribePage(pages[0]),
            "page atlas/sky.0.png 8 6 0\nsprite a 2 2 4 2 1 0.5 0 1 0 2 1\n");

  const Image image = RenderPage(pages[0]);
  // The opacity goes into alpha alone, 0.2 x 255 = 51, while red stays at 255. The gutter's corner
  // repeats the sprite's corner, and the clear pixel beside the bar takes its red, so that
  // filtering blends in no black.
  EXPECT_EQ(image.At(2, 2), (Pixel{255, 0, 0, 51}));
  EXPECT_EQ(image.At(0, 0), image.At(2, 2));
  EXPECT_EQ(image.At(3, 2), (Pixel{255, 0, 0, 0}));
}

TEST_F(Art, WhatOnePageCannotHoldSpillsOntoASmallerOne) {
  WriteDrawing("art/a/a.svg", 1000, 1000, "");
  const auto pages = LayOutAtlas(Sprites("a{1..5} a.svg"));
  // Without density= the 1000 units become 2000 pixels, so four sprites fill a page and the fifth
  // gets one cut down to its own size.
  ASSERT_EQ(pages.size(), 2);
  EXPECT_EQ(pages[0].sprites.size(), 4);
  EXPECT_EQ(pages[1].sprites.size(), 1);
  EXPECT_TRUE(pages[1].resident);
  EXPECT_NE(pages[0].file, pages[1].file);
  EXPECT_EQ(pages[1].width, 2000 + 2 * kGutter);
}

TEST_F(Art, APageHasEvenSidesSoThatItCanBeKeptAtHalfSize) {
  WriteDrawing("art/a/a.svg", 3, 1, "");
  const auto pages = LayOutAtlas(Sprites("a a.svg density=1 page=sky"));
  ASSERT_EQ(pages.size(), 1);
  // Twice the gutter is even, so the odd 3 and 1 each need one more pixel.
  EXPECT_EQ(pages[0].width, 3 + 2 * kGutter + 1);
  EXPECT_EQ(pages[0].height, 1 + 2 * kGutter + 1);
}

TEST_F(Art, APictureTooLargeForAContactSheetGetsOneToItself) {
  WriteDrawing("art/a/sky.svg", 640, 960, "");
  WriteDrawing("art/a/road.svg", 960, 10, "");
  EXPECT_THAT(WriteContactSheets(Sprites("sky sky.svg\nroad road.svg"), Assets(), 2),
              ElementsAre(Assets() / "a-1.png", Assets() / "a-2.png"));
}

TEST_F(Art, EveryBadLineIsReportedWithItsNumber) {
  WriteDrawing("art/a/a.svg", 10, 10, "");
  Write("art/a/torn.svg", "<svg>\n<g>");
  Write("art/a/sprites.txt", R"(# a comment
good  a.svg
good  a.svg
b     gone.svg
c     a.svg#gone
d     a.svg colour=red
e     a.svg pivot=1
f     a.svg slice=6,0,6,0
g     a.svg density=500
h     a.svg page=../up
i     torn.svg
j)");
  EXPECT_THAT(Pack(), ElementsAre(StartsWith("art/a/sprites.txt:3: the sprite \"good\" is already"),
                                  "art/a/sprites.txt:4: there is no file gone.svg",
                                  "art/a/sprites.txt:5: a.svg has no element #gone",
                                  "art/a/sprites.txt:6: unknown option \"colour\"",
                                  "art/a/sprites.txt:7: pivot= takes 2 numbers",
                                  StartsWith("art/a/sprites.txt:8: the slice's borders"),
                                  StartsWith("art/a/sprites.txt:9: 5000 x 5000 pixels"),
                                  StartsWith("art/a/sprites.txt:10: \"../up\" cannot"),
                                  StartsWith("art/a/sprites.txt:11: torn.svg: "),
                                  StartsWith("art/a/sprites.txt:12: a sprite needs")));
}

}  // namespace
}  // namespace lumenwick::pack
