#include "support/play_fixture.h"

namespace lumenwick {
namespace {

class Heroes : public PlayFixture {
 protected:
  // Against a boss-sized target straight ahead.
  float DamagePerSecond(int chr, bool powered) {
    constexpr float kSeconds = 10;
    Start({.chr = chr});
    if (!EnemyTable.Get("dummy")) AddEnemies("dummy,1,boss_slime,1,0,0,0,99999,85,0,,0,0,0,0,,,,");
    ObjRoot::CreateEnemy(nullptr, "dummy", "", "", PlayerObj::kStart + Vec2{0, 300}, 0, 0);
    UserData.powertime = powered ? 100 : 0;
    game.Down({});
    game.StepSeconds(2);
    UserData.totaldamage = 0;
    game.StepSeconds(kSeconds);
    game.Up({});
    return UserData.totaldamage / kSeconds;
  }
};

// A weapon whose row has fallen into one of the table's traps is off by far more.
TEST_F(Heroes, DealComparableDamageAndMoreInAPowerUp) {
  const float knight = DamagePerSecond(0, false);
  for (int chr = 0; chr < kChrCount; ++chr) {
    const float plain = DamagePerSecond(chr, false);
    EXPECT_NEAR(plain / knight, 1, 0.33f) << "hero " << chr;
    EXPECT_NEAR(DamagePerSecond(chr, true) / plain, 1.8f, 0.4f) << "hero " << chr;
  }
}

}  // namespace
}  // namespace lumenwick
