/*
 * Checks the list of quads that a frame is drawn from, first on its own and then as composed from
 * an image in the scene. The list tests mark quads by position or count them by batch. The image
 * tests change one image and read back the corners, texture coordinates and alpha of its quads.
 */
#include <gmock/gmock.h>

#include "engine/canvas/image.h"
#include "support/engine_fixture.h"

namespace lumenwick {
namespace {

using testing::ElementsAre;

// Corners 0 and 2 lie opposite each other, lower left and upper right. Texture coordinates run
// downwards, so the lower corner has the larger v.
Rect AreaOf(const Quad& quad) { return {quad[0].position, quad[2].position}; }
Rect UvOf(const Quad& quad) { return {quad[0].uv, quad[2].uv}; }

TEST(DrawListTest, SortsByLayerThenOrderThenArrival) {
  DrawList list;
  const auto add = [&list](float mark, std::uint8_t layer, int order) {
    list.Fill({.layer = Layer{layer}, .order = order}, {{mark, 0}, {9, 9}}, kWhite);
  };
  add(5, 1, -100);
  add(2, 0, 0);
  // However large an order is, it stays within its layer and below the -100 of layer 1. The two
  // quads of equal order must keep the order in which they came.
  add(4, 0, 2'000'000'000);
  add(1, 0, -1);
  add(3, 0, 0);
  list.Sort();

  std::vector<float> marks;
  for (const Quad& quad : list.quads()) marks.push_back(quad[0].position.x);
  EXPECT_THAT(marks, ElementsAre(1, 2, 3, 4, 5));
}

TEST(DrawListTest, OnlyAnotherTextureOrClipBeginsABatch) {
  const Texture atlas;
  const Rect area{{}, {1, 1}};
  DrawList list;
  list.Add({.layer = Layer{0}}, &atlas, area, {}, kWhite);
  list.Fill({.layer = Layer{2}}, area, kWhite);
  // A fully clear fill is dropped. If it were kept, it would stand between the two atlas quads and
  // split their batch.
  list.Fill({.layer = Layer{0}}, area, kClear);
  list.Add({.layer = Layer{1}}, &atlas, area, {}, kRed);
  // The clip has the same area as the quad and cuts nothing off, yet it still begins a batch.
  list.Fill({.clip = area, .layer = Layer{2}}, area, kWhite);
  list.Sort();

  std::vector<std::size_t> counts;
  for (const DrawList::Batch& batch : list.batches()) counts.push_back(batch.count);
  EXPECT_THAT(counts, ElementsAre(2, 1, 1));
}

class ImageTest : public EngineFixture {
 protected:
  const std::vector<Quad>& Quads() { return engine.Compose().quads(); }

  // The image holds a pointer to the sprite, so the sprite comes first, and a border set later
  // shows in the next composed frame.
  Sprite sprite{.size = {40, 40}};
  Image& image = root.Add<Image>(&sprite);
};

TEST_F(ImageTest, BordersKeepTheirSizeAndAreCutByTheFill) {
  sprite.border = {10, 10, 10, 10};
  image.size = {200, 100};
  ASSERT_EQ(Quads().size(), 9);
  EXPECT_EQ(AreaOf(Quads()[0]), (Rect{{-100, -50}, {-90, -40}}));
  EXPECT_EQ(UvOf(Quads()[0]), (Rect{{0, 1}, {0.25f, 0.75f}}));

  // Half of the width ends at x = 0: the right column is gone and the middle one is cut, which
  // leaves 3 rows of 2. The middle spans 0.25 to 0.75 of the sprite, so its cut falls at 0.5.
  image.fillAmount = 0.5f;
  ASSERT_EQ(Quads().size(), 6);
  EXPECT_EQ(Quads()[5][2].position, (Vec2{0, 50}));
  EXPECT_EQ(Quads()[5][2].uv, (Vec2{0.5f, 0}));
}

TEST_F(ImageTest, TheFillStaysWithinTheImage) {
  image.fillMethod = Image::eFill::Vertical;
  // A quarter of the height of 40 is 10, from -20 up to -10. The amount 7 counts as full.
  for (const auto& [amount, top] : {std::pair{0.25f, -10.0f}, {7.0f, 20.0f}}) {
    image.fillAmount = amount;
    ASSERT_EQ(Quads().size(), 1);
    EXPECT_EQ(AreaOf(Quads()[0]), (Rect{{-20, -20}, {20, top}}));
  }
  // NaN compares false with everything, so it is tried here beside 0 and a negative amount.
  for (const float nothing : {0.0f, -1.0f, std::nanf("")}) {
    image.fillAmount = nothing;
    EXPECT_TRUE(Quads().empty());
  }
}

TEST_F(ImageTest, TilesAreCutAtTheEdgeAndAContainedSpriteKeepsItsShape) {
  image.size = {100, 40};
  image.fit = Image::eFit::Tile;
  // 100 / 40 is two and a half tiles, so the third shows half of the sprite.
  ASSERT_EQ(Quads().size(), 3);
  EXPECT_EQ(UvOf(Quads()[2]), (Rect{{0, 1}, {0.5f, 0}}));

  image.fit = Image::eFit::Contain;
  EXPECT_EQ(AreaOf(Quads()[0]), sprite.bounds());
}

TEST_F(ImageTest, AlphaMultipliesDownTheTree) {
  image.alpha = 0.5f;
  image.Add<Image>(&sprite).color = kWhite.WithAlpha(0.4f);
  // 255 * 0.5 * 0.4 = 51; the child is drawn after its parent.
  EXPECT_EQ(Quads()[1][0].rgba[3], 51);
}

}  // namespace
}  // namespace lumenwick
