/*
 * Counts heap allocations by replacing the global operators, and demands none in quiet frames nor
 * in spawns that can reuse earlier memory. The tests warm the world up first and then measure a
 * stretch of play.
 */
#include <cstdlib>

#include "world_fixture.h"

// The sanitizers bring their own operators, and switch the recycling of memory off.
#ifndef __SANITIZE_ADDRESS__

namespace {

// One counter per thread, so work on other threads does not disturb a measurement.
thread_local int allocations = 0;

}  // namespace

// Applies to the whole program. Memory comes from malloc, so both forms of delete below have to
// hand it to free.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size)) return block;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace lumenwick {
namespace {

class Allocation : public WorldFixture {
 protected:
  static int During(const std::function<void()>& work) {
    // The std::function was built before this line, so its own allocation is not counted.
    const int before = allocations;
    work();
    return allocations - before;
  }
};

TEST_F(Allocation, NoneInAFrameInWhichNothingSpawns) {
  Start();
  // Proves that the counter works; without it a zero below would mean little.
  ASSERT_GT(During([&] { LiveEnemy({200, 0}, {.type = eEnemyType::Obstacle}); }), 0);
  for (int i = 0; i < 100; ++i) {
    SpawnEnemy({-200, 300}, {}, 180, 50);
    SpawnBullet({-100, 0}, {}, nullptr, 50);
    SpawnBullet({100, 0}, {}, &player(), 50);
    ObjRoot::CreateItem(0, {200, 200}, 1);
    ObjRoot::CreateEffect(i % 9, {}, 1);
    ObjRoot::CreateText(0, 10, 2, {});
  }
  game.Step();
  EXPECT_EQ(During([&] { game.Step(200); }), 0);
}

TEST_F(Allocation, NoneInASpawnOnceMemoryGoesRound) {
  Start();
  // Six digits from the start, so each volley's text is new but no longer than the last.
  int points = 100000;
  const auto volley = [&] {
    ObjRoot::BulletStraight(nullptr, "shot", "b_hensoku;0.6;70;1;1000", "", {200, 0}, 0, 900, 50,
                            1);
    ObjRoot::CreateItem(0, {200, 0}, 5, 10);
    ObjRoot::CreateText(0, ++points, 12, {});
    game.Step(200);
  };
  // Three rounds fill the stores that the fourth, measured one draws from.
  for (int i = 0; i < 3; ++i) volley();
  EXPECT_EQ(During(volley), 0);
}

}  // namespace
}  // namespace lumenwick

#endif
