/*
 * Composes frames and reads the resulting quads, so drawing is checked without looking at a
 * picture. A figure is found by the texture corner of its sprite, and a later place in the list
 * means that it covers what comes before. Batches stand for draw calls.
 */
#include "world_fixture.h"

namespace lumenwick {
namespace {

class Drawing : public WorldFixture {
 protected:
  // Of the first quad that shows the sprite; -1 when none does.
  int Place(const Sprite* sprite) {
    const std::vector<Quad>& quads = game.Compose().quads();
    const auto quad =
        std::ranges::find(quads, sprite->uv.min, [](const Quad& q) { return q[0].uv; });
    return quad == quads.end() ? -1 : static_cast<int>(quad - quads.begin());
  }
  int Place(const SprObj& spr) { return Place(spr.m_renderer.sprite); }
};

TEST_F(Drawing, LowerFiguresCoverHigherOnesAndBulletsAllButTheHitBox) {
  Start();
  EnemyObj& enemy = LiveEnemy({200, -100});
  const BulletObj& bullet = SpawnBullet({0, 400});
  // A missing enemy would give -1 and pass the next comparison unnoticed, so its presence is
  // settled first.
  EXPECT_GE(Place(enemy._anisprobj), 0);
  EXPECT_LT(Place(enemy._anisprobj), Place(player()._anisprobj));
  enemy._curpos.y = -300;
  game.Step();
  EXPECT_GT(Place(enemy._anisprobj), Place(player()._anisprobj));
  EXPECT_GT(Place(bullet._anisprobj), Place(enemy._anisprobj));
  EXPECT_GT(Place(ResourceMgr.Spr("hitbox")), Place(bullet._anisprobj));
}

TEST_F(Drawing, ANumberIsFormattedAndAligned) {
  Start();
  ImageText text("{0:n0}", ImageText::eAlign::Right, kWhite);
  text.Set(1234);
  DrawList list;
  text.Draw(list, {});
  list.Sort();
  // 1234 becomes "1,234", five glyphs: quad 1 is the comma, and the right edge of quad 4 lies at
  // the origin.
  ASSERT_EQ(list.quads().size(), 5);
  EXPECT_EQ(list.quads()[1][0].uv, ResourceMgr.Spr("a_,")->uv.min);
  EXPECT_NEAR(list.quads()[4][1].position.x, 0, 1e-3f);
}

TEST_F(Drawing, ABusyFieldTakesNoMoreDrawCallsThanAnEmptyOne) {
  Start();
  // Measured after Start(), so the hero and the page are already part of the count.
  const std::size_t whenEmpty = game.Compose().batches().size();
  for (int i = 0; i < 9; ++i) {
    const Vec2 pos{200, 30.0f * static_cast<float>(i)};
    LiveEnemy(pos);
    SpawnBullet(pos);
    ObjRoot::CreateItem(0, pos, 1);
    ObjRoot::CreateEffect(i, pos, 1);
    ObjRoot::CreateText(0, 10, 2, pos);
  }
  EXPECT_EQ(game.Compose().batches().size(), whenEmpty);
}

}  // namespace
}  // namespace lumenwick
