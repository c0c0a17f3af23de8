// What a frame of the real game costs at its busiest.

#include <benchmark/benchmark.h>

#include "app/resource_mgr.h"
#include "app/system_root.h"
#include "engine/backend/renderer.h"
#include "platform/png_file.h"
#include "playtest/harness.h"
#include "progress/user_data.h"
#include "world/obj_root.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

constexpr int kWarmUpFrames = 300;
constexpr float kSpeed = 60;

void StartEmptyStage(Harness& game) {
  game.StartPlay({.emptyStage = true});
  UserData.invincible = true;
  // Missiles, because obstacles are tested against those: the most pairs that a frame can have.
  EnemyTable.Read(DataText::Of("bench",
                               "header\n"
                               "bench_missile,2,slime,1,23,44,18,5,8,1,,300,0,0,0,,,,\n"
                               "bench_obstacle,3,stump,1,27,80,26,1,8,0,,300,0,0,0,,,,"));
}

Vec2 InLane(float left, float right) {
  return {Engine::random().Float(left, right), Engine::random().Float(-400, 350)};
}

template <class Pool, class Create>
void Fill(const Pool& pool, Create create) {
  for (int free = pool.ObjAvailable(); free > 0; --free) create();
}

// Replaces whatever has ended. Shots and obstacles keep to lanes of their own, where they are
// tested against everything and destroy nothing.
void FillPools() {
  const ObjRoot& world = *ObjRoot::instance;
  PlayerObj* player = &UIPageGame::instance->_playerobj;
  Fill(world._enemypool, [] {
    ObjRoot::CreateEnemy(nullptr, "bench_missile", "", "", InLane(-300, 50), 180, kSpeed);
  });
  Fill(world._obstaclepool, [] {
    ObjRoot::CreateEnemy(nullptr, "bench_obstacle", "", "", InLane(240, 300), 180, kSpeed);
  });
  Fill(world._bulletpool,
       [] { ObjRoot::BulletStraight(nullptr, "ebullet", "", "", InLane(-300, 50), 180, kSpeed); });
  Fill(world._playerbulletpool, [player] {
    ObjRoot::BulletStraight(player, "p_sword", "", "", InLane(120, 170), 0, kSpeed);
  });
  Fill(world._itempool, [] { ObjRoot::CreateItem(0, InLane(-300, 300), 1); });
  Fill(world._effectpool, [] { ObjRoot::CreateEffect(PtclObj::kSmoke, InLane(-300, 300), 1); });
  Fill(world._textpool, [] { ObjRoot::CreateText(TextObj::kEnemy, 100, 2, InLane(-300, 300)); });
  Fill(world._hitpool, [] { ObjRoot::CreateHit(0, InLane(-300, 300)); });
}

void FullFrame(Harness& game) {
  game.Step();
  FillPools();
}

void WorldFullPools(benchmark::State& state) {
  Harness game;
  StartEmptyStage(game);
  for (int i = 0; i < kWarmUpFrames; ++i) FullFrame(game);
  for ([[maybe_unused]] auto frame : state) FullFrame(game);
}

void DrawFullPools(benchmark::State& state) {
  Harness game({.pictures = true});
  StartEmptyStage(game);
  for (int i = 0; i < kWarmUpFrames; ++i) FullFrame(game);
  for ([[maybe_unused]] auto frame : state) benchmark::DoNotOptimize(game.Compose());
  state.counters["draw_calls"] = static_cast<double>(game.Compose().batches().size());
  state.counters["quads"] = static_cast<double>(game.Compose().quads().size());
}

void WorldBullets1500(benchmark::State& state) {
  constexpr int kReplaced = 10;
  Harness game;
  StartEmptyStage(game);
  const auto& bullets = ObjRoot::instance->_bulletpool;
  int next = 0;
  const auto step = [&] {
    Fill(bullets, [] {
      const Vec2 pos = InLane(-300, 300);
      ObjRoot::BulletStraight(nullptr, "ebullet", "b_hensoku;0.6;20;1;60", "", pos,
                              Engine::random().Float(0, 360), kSpeed);
    });
    for (int i = 0; i < kReplaced; ++i) bullets[next = (next + 1) % bullets.Count()].Destroy();
    game.Step();
  };
  for (int i = 0; i < kWarmUpFrames; ++i) step();
  for ([[maybe_unused]] auto frame : state) step();
}

// One iteration is one call that spawns one such bullet, behaviour and all. The pool is emptied
// whenever it is full, off the clock.
void WorldSpawnBullet(benchmark::State& state) {
  Harness game;
  StartEmptyStage(game);
  auto& bullets = ObjRoot::instance->_bulletpool;
  std::vector<std::pair<Vec2, float>> places(bullets.ObjAvailable());
  for (auto& [pos, dir] : places) pos = InLane(-300, 300), dir = Engine::random().Float(0, 360);
  std::size_t next = 0;
  for ([[maybe_unused]] auto bullet : state) {
    if (next == places.size()) {
      state.PauseTiming();
      bullets.DeleteAll();
      next = 0;
      state.ResumeTiming();
    }
    const auto& [pos, dir] = places[next++];
    ObjRoot::BulletStraight(nullptr, "ebullet", "b_hensoku;0.6;20;1;60", "", pos, dir, kSpeed);
  }
  if (bullets.Count() == 0) state.SkipWithError("no bullet was spawned");
}

// The wraith's last phase on Hard has the most bullets of any boss. A whole frame, pixels included.
void RenderBusiestBoss(benchmark::State& state) {
  Harness game({.pictures = true});
  game.StartPlay({.stage = 3, .mode = 2, .bossAttack = true});
  UserData.invincible = true;
  const ObjRoot& world = *ObjRoot::instance;
  game.StepUntil([&] { return world._enemypool.Count() > 0; });
  EnemyObj& boss = world._enemypool[0];
  game.Down({});
  int peak = 0;
  const auto step = [&] {
    boss._curhp = 0.2f * boss._hpmax;
    game.Step();
    peak = std::max(peak, world._bulletpool.Count());
  };
  for (int i = 0; i < kWarmUpFrames; ++i) step();
  game.Render(/*waitForPictures=*/true);
  for ([[maybe_unused]] auto frame : state) {
    step();
    game.Render();
  }
  state.counters["peak_bullets"] = peak;
}

// The unit that a software rasteriser's fill is counted in: one full-screen blended quad, of a
// background's whole pixels so that its texels are read as they were before any of them were
// spared.
void RenderOneLayer(benchmark::State& state) {
  Harness game({.pictures = true});
  game.StepUntil([] { return !SystemRoot::IsStartingUp(); });
  const Sprite& background = *ResourceMgr.Spr("bg03");
  const Texture picture{.bitmap = LoadPixels(Engine::assets(), *background.texture)};
  DrawList list;
  const Viewport viewport = Viewport::Fit(kFieldSize, kFieldSize);
  list.Add({}, &picture, background.bounds(), background.uv, kWhite.WithAlpha(0.5f));
  list.Sort();
  Renderer& renderer = Engine::renderer();
  const auto render = [&] {
    renderer.Render(list, viewport);
    renderer.ReadPixels({0, 0, 1, 1});  // as Harness::Render does
  };
  renderer.WaitForPictures(true);
  render();
  renderer.WaitForPictures(false);
  for ([[maybe_unused]] auto frame : state) render();
}

BENCHMARK(WorldFullPools)->Name("World/FullPools")->Unit(benchmark::kMicrosecond);
BENCHMARK(WorldBullets1500)->Name("World/Bullets1500")->Unit(benchmark::kMicrosecond);
BENCHMARK(WorldSpawnBullet)->Name("World/SpawnBullet");
BENCHMARK(DrawFullPools)->Name("Draw/FullPools")->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderBusiestBoss)
    ->Name("Render/BusiestBoss")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(900);  // one whole cycle of its rings
BENCHMARK(RenderOneLayer)
    ->Name("Render/OneLayer")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace lumenwick
