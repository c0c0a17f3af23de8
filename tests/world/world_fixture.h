// A play with heroes, coins, enemies and bullets whose numbers are the tests' own.
#pragma once

#include "progress/save_data.h"
#include "support/play_fixture.h"

namespace lumenwick {

struct EnemyKind {
  eEnemyType type = eEnemyType::Normal;
  float hp = 100;
  float radius = 20;
  float power = 10;
  int score = 50;
  int item = 0;
  float dmgitem = 0;
  bool firesBack = false;
};

struct BulletKind {
  float radius = 5;
  float hp = 1;  // 0 pierces
  float power = 10;
};

// Every hero has 100 hit points, a hit box of 10 and a range of 60.
class WorldFixture : public PlayFixture {
 protected:
  static constexpr Vec2 kStart = PlayerObj::kStart;
  static constexpr float kFrame = Harness::kFrameTime;

  WorldFixture() {
    const auto hero = [](int id, std::string_view main, std::string_view poweredMain) {
      return fmt::format("{},,,,,1,0,0,100,100,60,60,10,10,0,0,{},1,0,,,0,0,0,0,{},1,0,,,0,0,0,0\n",
                         id, main, poweredMain);
    };
    game.SetData("data/player",
                 "header\n" + hero(0, "0.49,40,shot,,0,600,3,10", "0.49,0,shot,,20,600,3,15") +
                     hero(1, "0,0,,,0,600,60,30", "0,0,,,0,600,120,30") +
                     hero(3, "0,0,,,0,0,60,0", "0,0,,,0,0,60,20"));
    SetSkins(",,,,,,,,,,,");
    game.SetData("data/item",
                 "header\n0,coin,,,,,,,1,20,10,1\n1,coin,,,,,,,1,20,20,2\n2,coin,,,,,,,1,20,30,3");
  }

  // The twelve bonus cells of every hero's default skin.
  void SetSkins(std::string_view bonuses) {
    game.SetData("data/chrskin",
                 fmt::format("header\n0,ch0,0,{0}\n100,ch1,0,{0}\n300,ch3,0,{0}", bonuses));
  }

  void SetScript(const std::string& rows) { game.SetData("data/000", "header\n" + rows); }

  void Start(PlayChoice choice = {.mode = 1}) {
    PlayFixture::Start(choice);
    AddBullets("shot,p_sword,1,5,1,10,,300,0");
  }

  // Each makes a row for the occasion, and leaves the object as it was spawned.
  EnemyObj& SpawnEnemy(Vec2 pos, const EnemyKind& kind = {}, float dir = 180, float speed = 0) {
    ObjRoot::CreateEnemy(nullptr, AddEnemy(kind), "", "", pos, dir, speed);
    return Last(kind.type == eEnemyType::Obstacle ? world()._obstaclepool : world()._enemypool);
  }
  EnemyObj& SpawnBoss(Vec2 pos) {
    ObjRoot::CreateBoss(AddEnemy({.type = eEnemyType::Boss}), "", "", pos, 180, 0);
    return Last(world()._enemypool);
  }
  BulletObj& SpawnBullet(Vec2 pos, const BulletKind& kind = {}, ColObj* parent = nullptr,
                         float speed = 0) {
    const std::string id = fmt::format("test{}", ++_rows);
    AddBullets(
        fmt::format("{},orb_magenta,1,{},{},{},,300,0", id, kind.radius, kind.hp, kind.power));
    ObjRoot::BulletStraight(parent, id, "", "", pos, 0, speed);
    return Last(parent == &player() ? world()._playerbulletpool : world()._bulletpool);
  }

  // An enemy that is in KEEP and, inside the field, can be hit.
  EnemyObj& LiveEnemy(Vec2 pos, const EnemyKind& kind = {}) {
    EnemyObj& enemy = SpawnEnemy(pos, kind);
    enemy.SkipCreate();
    game.Step();
    return enemy;
  }

  std::string AddEnemy(const EnemyKind& kind, std::string id = {}) {
    if (id.empty()) id = fmt::format("test{}", ++_rows);
    AddEnemies(fmt::format("{},{},slime,1,0,0,0,{},{},{},,90,{},{},{},,{},,", id,
                           static_cast<int>(kind.type), kind.hp, kind.radius, kind.power,
                           kind.score, kind.item, kind.dmgitem, kind.firesBack ? "x" : ""));
    return id;
  }

  template <class T>
  static T& Last(const ObjPool<T>& pool) {
    return pool[pool.Count() - 1];
  }

 private:
  int _rows = 0;
};

}  // namespace lumenwick
