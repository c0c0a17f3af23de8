/*
 * Spawns, steps, collides and draws the pooled objects of the world. Requests arrive through
 * static functions that act on `instance`, pass a gate where they have one, and take an object
 * from a pool. StepObjects moves the objects; Step runs the crash and the collisions, and ends
 * with the sweep. An object destroyed during the passes keeps its place in its pool until that
 * sweep. Before InitObjListProc has filled the pools there is nothing to hand out.
 */
#include "world/obj_root.h"

#include "app/screens.h"
#include "app/sound_mgr.h"
#include "progress/user_data.h"
#include "world/page_game.h"
#include "world/scatter.h"

namespace lumenwick {
namespace {

constexpr std::size_t kEnemies = 500;
constexpr std::size_t kObstacles = 100;
constexpr std::size_t kBullets = 1500;
constexpr std::size_t kPlayerShots = 100;
constexpr std::size_t kItems = 1000;
constexpr std::size_t kEffects = 500;
constexpr std::size_t kTexts = 500;
constexpr std::size_t kSparks = 50;
// Must equal the number of visits in ForEachPool: StepObjects keeps one count for each pool in an
// array of this size, and a ninth pool would write past its end.
constexpr std::size_t kPools = 8;

// No enemy bullet starts off the screen, or in the strip behind the player's back.
constexpr Rect kSpawnBox{{-320, -440}, {320, 480}};

constexpr float kItemInterval = 0.02f;
constexpr float kCrashSeconds = 1.1f;
constexpr float kAlertSeconds = 1.5f;
constexpr int kLastStage = kStageCount - 1;
constexpr float kFarthestTarget = 10000000;  // squared

// InitObjListProc asks for these names. A pool whose name has no template stays empty.
void AddTemplates() {
  ResourceMgr.AddPrefab("enemyobj", ObjectTemplate::Of<EnemyObj>());
  ResourceMgr.AddPrefab("bulletobj", ObjectTemplate::Of<BulletObj>(/*friendly=*/false));
  ResourceMgr.AddPrefab("pbulletobj", ObjectTemplate::Of<BulletObj>(/*friendly=*/true));
  ResourceMgr.AddPrefab("itemobj", ObjectTemplate::Of<ItemObj>());
  ResourceMgr.AddPrefab("ptcl", ObjectTemplate::Of<PtclObj>());
  ResourceMgr.AddPrefab("textobj", ObjectTemplate::Of<TextObj>());
  ResourceMgr.AddPrefab("hitptcl", ObjectTemplate::Of<HitObj>());
}

}  // namespace

ObjRoot::ObjRoot() : Node("world") {
  instance = this;
  SetAllGates(false);
  AddTemplates();
  // ObstaclePass makes the longest list, at most 500 enemies and 1500 bullets; PlayerShotPass adds
  // at most 600 targets.
  _targets.Reserve(kEnemies + kBullets);
}

ObjRoot::~ObjRoot() { instance = nullptr; }

void ObjRoot::SetAllGates(bool open) {
  IsPlayerShootable = IsEnemyCreatable = IsBulletCreatable = IsItemCreatable = open;
  IsTextCreatable = IsItemTakable = IsEnemyDamagable = IsPlayerDamagable = open;
}

// Self may be const, so that Draw can share the list. StepObjects matches its counts to the pools
// by position, and so relies on the fixed order.
template <class Self, class Visit>
void ObjRoot::ForEachPool(Self& self, Visit visit) {
  visit(self._enemypool);
  visit(self._obstaclepool);
  visit(self._bulletpool);
  visit(self._playerbulletpool);
  visit(self._itempool);
  visit(self._effectpool);
  visit(self._textpool);
  visit(self._hitpool);
}

Routine ObjRoot::InitObjListProc() {
  co_await instance->_enemypool.InitProc("enemyobj", kEnemies);
  co_await instance->_obstaclepool.InitProc("enemyobj", kObstacles);
  co_await instance->_bulletpool.InitProc("bulletobj", kBullets);
  co_await instance->_playerbulletpool.InitProc("pbulletobj", kPlayerShots);
  co_await instance->_itempool.InitProc("itemobj", kItems);
  co_await instance->_effectpool.InitProc("ptcl", kEffects);
  co_await instance->_textpool.InitProc("textobj", kTexts);
  co_await instance->_hitpool.InitProc("hitptcl", kSparks);
}

void ObjRoot::Init() {
  // First, or a row or scatter still under way would go on creating objects in the emptied world.
  instance->StopAllRoutines();
  ForEachPool(*instance, [](auto& pool) { pool.DeleteAll(); });
  instance->weapons.Init();
  TextObj::_order = 0;
  instance->crashtime = 0;
}

void ObjRoot::Shoot(Vec2 pos) {
  if (IsPlayerShootable) instance->weapons.Shoot(pos);
}

// The table's type decides, not the caller. An id without a row goes to the enemy pool.
HostPool<EnemyObj>& ObjRoot::PoolOf(std::string_view enemy) {
  const EnemyTableData* row = EnemyTable.Get(enemy);
  return row && row->type == eEnemyType::Obstacle ? _obstaclepool : _enemypool;
}

// Only a single row is created at once; other values of `times`, zero included, start a routine on
// this node, which Init stops. So num 5 with times 3 starts a routine, num 5 with times 1 makes a
// row now, and num 1 with times 1 is a plain Create that ignores the width.
template <class T>
void ObjRoot::CreateRows(HostPool<T>& pool, const Spawn& spawn, int num, float width, int times,
                         float interval) {
  if (times != 1) {
    StartRoutine(pool.CreateStraight(spawn, num, width, times, interval));
  } else if (num == 1) {
    pool.Create(spawn);
  } else {
    pool.CreateStraight(spawn, num, width);
  }
}

void ObjRoot::CreateEnemy(ColObj* parent, std::string_view enemy, std::string_view ai,
                          std::string_view atk, Vec2 pos, float dir, float speedmax) {
  if (IsEnemyCreatable) {
    instance->PoolOf(enemy).Create({parent, enemy, ai, atk, pos, dir, speedmax});
  }
}

void ObjRoot::CreateEnemy(const StageEventData& eventdata) {
  if (!IsEnemyCreatable) return;
  const StageEventData& wave = eventdata;
  instance->CreateRows(
      instance->PoolOf(wave.enemyid),
      {nullptr, wave.enemyid, wave.ainame, wave.atkname, wave.pos, wave.dir, wave.speed}, wave.num,
      wave.width, wave.times, wave.interval);
}

// Uses the enemy pool without asking PoolOf. The mark is set after Create returns, so nothing that
// runs within Create can count on it.
void ObjRoot::CreateBoss(std::string_view enemy, std::string_view ai, std::string_view atk,
                         Vec2 pos, float dir, float speedmax) {
  if (!IsEnemyCreatable) return;
  EnemyObj* boss = instance->_enemypool.Create({nullptr, enemy, ai, atk, pos, dir, speedmax});
  if (boss) boss->_stageboss = true;
}

void ObjRoot::ForeseeEnemy(std::string_view enemyid) {
  if (const EnemyTableData* data = EnemyTable.Get(enemyid)) ResourceMgr.Foresee(data->ani);
}

// The event comes by value, because the routine needs its own copy across the waits, after the
// caller has moved on.
Routine ObjRoot::CreateBoss(StageEventData eventdata) {
  SoundMgr::StopBgm();
  SystemRoot::ShowUI("warning");
  const int alerts = UserData.bossattack ? 1 : 3;
  for (int i = 0; i < alerts; ++i) {
    SoundMgr::PlaySound("alert");
    co_await WaitForGameTime(kAlertSeconds);
  }
  SystemRoot::HideUI("warning");
  // A hero who fell during the warning keeps the game over's tune.
  if (!UIPageGame::instance->_playerobj.IsKilled()) {
    SoundMgr::PlayBgm(UserData.stage == kLastStage ? "lastboss" : "boss", true);
  }
  // Set after the warning, whose 3 x 1.5 = 4.5 seconds (1.5 in a boss attack) thus stay out of the
  // boss time.
  UserData.bossstarttime = SystemRoot::time();
  UIPageGame::instance->bossattackstart = true;
  CreateBoss(eventdata.enemyid, eventdata.ainame, eventdata.atkname, eventdata.pos, eventdata.dir,
             eventdata.speed);
}

// A null parent counts as hostile. The box is tested once, against `pos`, and the player's shots
// skip it: at (0, -460) a hostile call creates nothing, while a friendly one goes ahead.
void ObjRoot::BulletStraight(ColObj* parent, std::string_view bullet, std::string_view ai,
                             std::string_view atk, Vec2 pos, float dir, float speedmax, int num,
                             float width, int times, float interval) {
  const bool friendly = parent && parent->IsFriendly();
  if (!IsBulletCreatable || !(friendly || kSpawnBox.Contains(pos))) return;
  instance->CreateRows(friendly ? instance->_playerbulletpool : instance->_bulletpool,
                       {parent, bullet, ai, atk, pos, dir, speedmax}, num, width, times, interval);
}

void ObjRoot::Uchikaeshi(Vec2 pos, float speed, int times, float interval) {
  instance->StartRoutine(instance->UchikaeshiProc(pos, speed, std::max(times, 1), interval));
}

Routine ObjRoot::UchikaeshiProc(Vec2 pos, float speed, int times, float interval) {
  // The gate is read again before each bullet, so closing it ends the volley early.
  for (int i = 0; i < times && IsBulletCreatable; ++i) {
    const float aim = VXMath::Angle(pos, UIPageGame::_playerpos());
    _bulletpool.Create({nullptr, "edagger", "uchikaeshi", "", pos, aim, speed});
    co_await WaitForGameTime(interval);
  }
}

void ObjRoot::CreateItem(int type, Vec2 pos, int num) {
  if (!IsItemCreatable) return;
  for (int i = 0; i < num; ++i) instance->_itempool.Create(type, pos);
}

void ObjRoot::CreateItem(int type, Vec2 pos, int num, float randomwidth) {
  if (IsItemCreatable) instance->StartRoutine(instance->ScatterItems(type, pos, num, randomwidth));
}

// Ten items take ten waits of 0.02 seconds, 0.2 in all. The gate was read before the start and is
// not read again here.
Routine ObjRoot::ScatterItems(int type, Vec2 pos, int num, float randomwidth) {
  for (int i = 0; i < num; ++i) {
    _itempool.Create(type, pos + Scatter(randomwidth, randomwidth));
    co_await WaitForGameTime(kItemInterval);
  }
}

void ObjRoot::CreateEffect(int type, Vec2 pos, int num) {
  for (int i = 0; i < num; ++i) instance->_effectpool.Create(type, pos);
}

void ObjRoot::CreateText(int type, int score, int multiplier, Vec2 pos) {
  if (IsTextCreatable) instance->_textpool.Create(type, score, multiplier, pos);
}

void ObjRoot::CreateHit(float angle, Vec2 pos) {
  instance->_hitpool.Create(TruncToInt(angle), pos);
}

// A second crash during the first replaces its type and restarts the time, rather than adding to
// it.
void ObjRoot::Crash(eCrash type) {
  crashtype = type;
  crashtime = kCrashSeconds;
  UIPageGame::SetShake(40, 40, 1);
}

void ObjRoot::CrashAllBullets() {
  instance->_bulletpool.ForEach([](BulletObj& bullet) { bullet.Killed(true); });
}

// The sum equals the sparks' count only when the other seven pools are empty: 3 sparks alone give
// 3 == 3, and one text more gives 4. A destroyed object counts until the sweep.
bool ObjRoot::IsEnd() {
  int live = 0;
  ForEachPool(*instance, [&live](const auto& pool) { live += pool.Count(); });
  return live == instance->_hitpool.Count();
}

// Compares squared distances, which saves the roots. At equal distance the earlier laser wins.
Vec2 ObjRoot::GetNearestEnemyPos(Vec2 pos) {
  Vec2 nearest = kNoTarget;
  float best = kFarthestTarget;
  for (const LockonLaser& laser : instance->weapons.lockonlaser) {
    const float distance = (laser.LockedPos() - pos).SqrLength();
    if (!laser.IsLocked() || distance >= best) continue;
    best = distance;
    nearest = laser.LockedPos();
  }
  return nearest;
}

// The counts of all pools are taken before the first step. If an enemy's step adds a bullet to a
// pool of 40, the bullets' loop still ends after 40.
void ObjRoot::StepObjects() {
  std::array<int, kPools> counts{};
  auto count = counts.begin();
  ForEachPool(*this, [&count](const auto& pool) { *count++ = pool.Count(); });
  count = counts.begin();
  ForEachPool(*this, [&count](const auto& pool) {
    for (int i = 0, live = *count++; i < live; ++i) pool[i].Step();
  });
  weapons.flame.Step();
}

void ObjRoot::Step() {
  if (Engine::clock().timeScale <= 0) return;
  if (crashtime > 0) {
    // Counted down before the pass, so the frame that reaches zero still gets one. Repeating the
    // pass also catches what is created while the crash lasts.
    crashtime -= SystemRoot::deltaTime();
    CrashPass();
  }
  if (IsItemTakable) {
    PlayerObj& player = UIPageGame::instance->_playerobj;
    _itempool.ForEach([&player](ItemObj& item) { player.TryCatchItem(item); });
  }
  if (IsEnemyDamagable) {
    PlayerShotPass();
    ObstaclePass();
  }
  PlayerPass();
  for (LockonLaser& laser : weapons.lockonlaser) laser.CheckEnemy();
  // Last, because the sweep moves live objects into freed places: with 5 live and index 1
  // destroyed, the fifth takes index 1.
  ForEachPool(*this, [](auto& pool) { pool.Update(); });
}

// Once the stage is cleared, every enemy and obstacle is killed, whatever the crash type. Before
// that, obstacles are spared.
void ObjRoot::CrashPass() {
  const UIPageGame& game = *UIPageGame::instance;
  _enemypool.ForEach([&](EnemyObj& enemy) {
    const bool caught =
        crashtype == eCrash::ByBoss ? enemy.IsCrashable() : enemy.IsCrashableByPhase();
    if (caught || game.IsCleared()) enemy.Killed(true);
  });
  if (game.IsCleared()) _obstaclepool.ForEach([](EnemyObj& obstacle) { obstacle.Killed(true); });
  CrashAllBullets();
}

void ObjRoot::PlayerShotPass() {
  if (_playerbulletpool.Count() == 0) return;
  _targets.Clear();
  ForEachEnemyAndObstacle([this](EnemyObj& enemy) { _targets.Add(enemy); });
  _playerbulletpool.ForEach([this](BulletObj& shot) {
    // A spent shot stays in the pool for one more frame.
    if (shot._curhp > 0 && _targets.Attack(shot, true)) shot.Damaged(1, false);
  });
}

// Obstacles wear down missiles and bullets.
void ObjRoot::ObstaclePass() {
  if (_obstaclepool.Count() == 0) return;
  const auto add = [this](ColObj& target) {
    if (target._dmgbyobstacle) _targets.Add(target);
  };
  _targets.Clear();
  _enemypool.ForEach(add);
  _bulletpool.ForEach(add);
  // The obstacles themselves are not in the list, so they do not wear down one another.
  _obstaclepool.ForEach([this](EnemyObj& obstacle) { _targets.Attack(obstacle, false); });
}

void ObjRoot::PlayerPass() {
  PlayerObj& player = UIPageGame::instance->_playerobj;
  bool pushed = false;
  // With |= each obstacle is tested; a short circuit would stop at the first push.
  _obstaclepool.ForEach([&](EnemyObj& obstacle) { pushed |= obstacle.IntersectObstacle(player); });
  // Once, after all the pushes, so that the attacks below meet the player where it finally stands.
  if (pushed) player.Border();

  const auto attack = [&player](ColObj& attacker) { attacker.TryAttackPlayer(player); };
  _bulletpool.ForEach(attack);
  _enemypool.ForEach(attack);
}

void ObjRoot::Draw(DrawList& list, const DrawState& state) const {
  UIPageGame::instance->_playerobj.Draw(list, state);
  weapons.Draw(list, state);
  ForEachPool(*this, [&](const auto& pool) {
    pool.ForEach([&](const auto& obj) { obj.Draw(list, state); });
  });
}

}  // namespace lumenwick
