// The world: it owns every pooled object, creates them, steps them, collides them and draws them.
#pragma once

#include "data/stage_table.h"
#include "engine/node.h"
#include "world/bullet_obj.h"
#include "world/enemy_obj.h"
#include "world/hit_obj.h"
#include "world/host_pool.h"
#include "world/item_obj.h"
#include "world/ptcl_obj.h"
#include "world/target_list.h"
#include "world/text_obj.h"
#include "world/weapons.h"

namespace lumenwick {

// A closed gate, a full pool or an unknown id creates nothing, and says nothing.
class ObjRoot final : public Node {
 public:
  static constexpr Vec2 kNoTarget{10000, 10000};
  static constexpr float kFarthestTargetX = 1000;

  ObjRoot();
  ~ObjRoot() override;

  static inline ObjRoot* instance = nullptr;

  // The gates, which the pages switch.
  static inline bool IsPlayerShootable = false;
  static inline bool IsEnemyCreatable = false;
  static inline bool IsBulletCreatable = false;
  static inline bool IsItemCreatable = false;
  static inline bool IsTextCreatable = false;
  static inline bool IsItemTakable = false;
  static inline bool IsEnemyDamagable = false;
  static inline bool IsPlayerDamagable = false;
  static void SetAllGates(bool open);

  HostPool<EnemyObj> _enemypool;
  HostPool<EnemyObj> _obstaclepool;
  HostPool<BulletObj> _bulletpool;
  HostPool<BulletObj> _playerbulletpool;
  ObjPool<ItemObj> _itempool;
  ObjPool<PtclObj> _effectpool;
  ObjPool<TextObj> _textpool;
  ObjPool<HitObj> _hitpool;

  Weapons weapons{_playerbulletpool};

  // Optional: told of every enemy and bullet, just before its behaviour's PreCreate.
  SpawnObserver onSpawn;

  // Fills the pools, over several frames.
  static Routine InitObjListProc();

  // Empties the world. The gates and the character stay.
  static void Init();

  static void ChangeChr(int chrid) { instance->weapons.ChangeChr(chrid); }
  static void Shoot(Vec2 pos);
  static void DisableAllLasers() { instance->weapons.DisableAllLasers(); }
  static void DeleteAllPlayerBullets() { instance->_playerbulletpool.DeleteAll(); }

  static void CreateEnemy(ColObj* parent, std::string_view enemy, std::string_view ai,
                          std::string_view atk, Vec2 pos, float dir, float speedmax);
  static void CreateEnemy(const StageEventData& eventdata);

  static void CreateBoss(std::string_view enemy, std::string_view ai, std::string_view atk,
                         Vec2 pos, float dir, float speedmax);
  // Announces the boss, then creates it.
  static Routine CreateBoss(StageEventData eventdata);
  static void ForeseeEnemy(std::string_view enemyid);  // its picture, which it will soon need

  // `times` rows of `num` bullets. Those of a friendly parent are the player's shots.
  static void BulletStraight(ColObj* parent, std::string_view bullet, std::string_view ai,
                             std::string_view atk, Vec2 pos, float dir, float speedmax, int num = 1,
                             float width = 0, int times = 1, float interval = 0);

  // Return fire, each bullet aimed anew at the player.
  static void Uchikaeshi(Vec2 pos, float speed, int times, float interval);

  static void CreateItem(int type, Vec2 pos, int num);
  static void CreateItem(int type, Vec2 pos, int num, float randomwidth);  // one after another
  static void CreateEffect(int type, Vec2 pos, int num);
  static void CreateText(int type, int score, int multiplier, Vec2 pos);
  static void CreateHit(float angle, Vec2 pos);

  // The screen clears. The first two last a while; the first spares NotCrashed enemies.
  static void CrashByBoss() { instance->Crash(eCrash::ByBoss); }
  static void CrashAllEnemiesAndBullets() { instance->Crash(eCrash::ByPhase); }
  static void CrashAllBullets();

  // Nothing is left but sparks.
  static bool IsEnd();

  // The nearest enemy that a laser has locked, or kNoTarget.
  static Vec2 GetNearestEnemyPos(Vec2 pos);

  template <class Visit>
  static void ForEachEnemyAndObstacle(Visit visit) {
    instance->_enemypool.ForEach(visit);
    instance->_obstaclepool.ForEach(visit);
  }

  // Every pooled object's step. What these steps create has its first in the next frame.
  void StepObjects();

  // Screen clears, collisions, and the sweep of the pools.
  void Step();

 private:
  enum class eCrash { ByBoss, ByPhase };

  template <class Self, class Visit>
  static void ForEachPool(Self& self, Visit visit);

  HostPool<EnemyObj>& PoolOf(std::string_view enemy);
  template <class T>
  void CreateRows(HostPool<T>& pool, const Spawn& spawn, int num, float width, int times,
                  float interval);
  Routine UchikaeshiProc(Vec2 pos, float speed, int times, float interval);
  Routine ScatterItems(int type, Vec2 pos, int num, float randomwidth);

  void Crash(eCrash type);
  void CrashPass();
  void PlayerShotPass();
  void ObstaclePass();
  void PlayerPass();

  void Draw(DrawList& list, const DrawState& state) const override;

  eCrash crashtype = eCrash::ByBoss;
  float crashtime = 0;  // seconds left
  TargetList _targets;
};

}  // namespace lumenwick
