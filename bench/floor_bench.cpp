// What a frame's arithmetic costs with no game around it: the best plain loops over flat arrays,
// built with the game's own flags, against which the world's frame is measured.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "app/vx_math.h"
#include "engine/random.h"

namespace lumenwick {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kSpeed = 60;  // pixels a second

// One array for each field, so that the loops below run four or eight bodies at a time.
struct Bodies {
  std::vector<float> x, y;
  std::vector<float> dir;     // degrees, for the moves that take a sine and a cosine
  std::vector<float> vx, vy;  // pixels a second, kept from one frame to the next
  std::vector<float> radius;

  explicit Bodies(std::size_t count)
      : x(count), y(count), dir(count), vx(count), vy(count), radius(count, 8) {
    Random random(1);
    for (std::size_t i = 0; i < count; ++i) {
      x[i] = random.Float(-320, 320);
      y[i] = random.Float(-480, 480);
      dir[i] = random.Float(0, 360);
      const Vec2 velocity = VXMath::Heading(dir[i]) * kSpeed;
      vx[i] = velocity.x;
      vy[i] = velocity.y;
    }
  }

  std::size_t size() const { return x.size(); }
};

// A run of bodies [first, first + count) of one set.
struct Slice {
  const Bodies& bodies;
  std::size_t first;
  std::size_t count;
};

void MoveCached(Bodies& bodies) {
  float* __restrict x = bodies.x.data();
  float* __restrict y = bodies.y.data();
  const float* __restrict vx = bodies.vx.data();
  const float* __restrict vy = bodies.vy.data();
  for (std::size_t i = 0, n = bodies.size(); i < n; ++i) {
    x[i] += vx[i] * kFrameSeconds;
    y[i] += vy[i] * kFrameSeconds;
  }
  benchmark::ClobberMemory();
}

void MoveByHeading(Bodies& bodies) {
  for (std::size_t i = 0, n = bodies.size(); i < n; ++i) {
    const Vec2 step = VXMath::Heading(bodies.dir[i]) * kSpeed * kFrameSeconds;
    bodies.x[i] += step.x;
    bodies.y[i] += step.y;
  }
  benchmark::ClobberMemory();
}

// Every attacker against every target: the pairs that the world's passes stand for. The targets go
// by in runs of a fixed length, which the compiler turns into vector code.
int Hits(Slice attackers, Slice targets) {
  constexpr std::size_t kRun = 16;
  const float* __restrict tx = targets.bodies.x.data() + targets.first;
  const float* __restrict ty = targets.bodies.y.data() + targets.first;
  const float* __restrict tr = targets.bodies.radius.data() + targets.first;
  const std::size_t whole = targets.count - targets.count % kRun;
  int hits = 0;
  for (std::size_t a = attackers.first, end = a + attackers.count; a < end; ++a) {
    const float ax = attackers.bodies.x[a];
    const float ay = attackers.bodies.y[a];
    const float ar = attackers.bodies.radius[a];
    const auto touches = [&](std::size_t t) {
      const float dx = ax - tx[t];
      const float dy = ay - ty[t];
      const float reach = ar + tr[t];
      return static_cast<int>(dx * dx + dy * dy <= reach * reach);
    };
    for (std::size_t run = 0; run < whole; run += kRun) {
      int touching = 0;
      for (std::size_t t = run; t < run + kRun; ++t) touching += touches(t);
      hits += touching;
    }
    for (std::size_t t = whole; t < targets.count; ++t) hits += touches(t);
  }
  return hits;
}

void FullPools(benchmark::State& state) {
  Bodies all(4250);
  Bodies player(1);
  player.x[0] = 0;
  player.y[0] = -200;
  const Slice obstacles{all, 0, 100};
  const Slice obstaclesAndEnemies{all, 0, 600};
  const Slice enemiesAndBullets{all, 100, 2000};
  const Slice allThatMeetsThePlayer{all, 0, 3100};  // those three, and the items
  const Slice shots{all, 3100, 100};
  for ([[maybe_unused]] auto frame : state) {
    MoveCached(all);
    benchmark::DoNotOptimize(Hits(shots, obstaclesAndEnemies) + Hits(obstacles, enemiesAndBullets) +
                             Hits({player, 0, 1}, allThatMeetsThePlayer));
  }
}

void Bullets1500(benchmark::State& state) {
  Bodies bodies(1500);
  benchmark::DoNotOptimize(bodies.x.data());
  for ([[maybe_unused]] auto frame : state) MoveByHeading(bodies);
}

void Bullets1500Cached(benchmark::State& state) {
  Bodies bodies(1500);
  benchmark::DoNotOptimize(bodies.x.data());
  for ([[maybe_unused]] auto frame : state) MoveCached(bodies);
}

BENCHMARK(FullPools)->Name("Floor/FullPools")->Unit(benchmark::kMicrosecond);
BENCHMARK(Bullets1500)->Name("Floor/Bullets1500")->Unit(benchmark::kMicrosecond);
BENCHMARK(Bullets1500Cached)->Name("Floor/Bullets1500Cached")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumenwick
