// What a frame's arithmetic costs with no game around it: bare scalar loops over one flat array.

#include <benchmark/benchmark.h>

#include <span>
#include <vector>

#include "app/vx_math.h"
#include "engine/random.h"

namespace lumenwick {
namespace {

struct Body {
  Vec2 pos;
  float dir;
  float speed;
  float radius;
};

std::vector<Body> Bodies(std::size_t count) {
  Random random(1);
  std::vector<Body> bodies(count);
  for (Body& body : bodies) {
    body = {{random.Float(-320, 320), random.Float(-480, 480)}, random.Float(0, 360), 60, 8};
  }
  return bodies;
}

void Move(std::span<Body> bodies) {
  for (Body& body : bodies) body.pos += VXMath::Heading(body.dir) * body.speed * (1.0f / 60);
  benchmark::ClobberMemory();
}

int Hits(std::span<const Body> attackers, std::span<const Body> targets) {
  int hits = 0;
  for (const Body& attacker : attackers) {
    for (const Body& target : targets) {
      const float reach = attacker.radius + target.radius;
      hits += (attacker.pos - target.pos).SqrLength() <= reach * reach;
    }
  }
  return hits;
}

void FullPools(benchmark::State& state) {
  std::vector<Body> bodies = Bodies(4250);
  const std::span all(bodies);
  const auto obstacles = all.subspan(0, 100);
  const auto obstaclesAndEnemies = all.subspan(0, 600);
  const auto enemiesAndBullets = all.subspan(100, 2000);
  const auto allThatMeetsThePlayer = all.subspan(0, 3100);  // those three, and the items
  const auto shots = all.subspan(3100, 100);
  const std::array player{Body{.pos = {0, -200}, .radius = 8}};
  for ([[maybe_unused]] auto frame : state) {
    Move(all);
    benchmark::DoNotOptimize(Hits(shots, obstaclesAndEnemies) + Hits(obstacles, enemiesAndBullets) +
                             Hits(player, allThatMeetsThePlayer));
  }
}

void Bullets1500(benchmark::State& state) {
  std::vector<Body> bodies = Bodies(1500);
  benchmark::DoNotOptimize(bodies.data());
  for ([[maybe_unused]] auto frame : state) Move(bodies);
}

BENCHMARK(FullPools)->Name("Floor/FullPools")->Unit(benchmark::kMicrosecond);
BENCHMARK(Bullets1500)->Name("Floor/Bullets1500")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumenwick
