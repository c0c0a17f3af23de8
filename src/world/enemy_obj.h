// An enemy, boss, missile or obstacle, as a row of the enemy table describes it.
#pragma once

#include "data/enemy_table.h"
#include "world/ai_obj.h"

namespace lumenwick {

class EnemyObj final : public AIObj {
 public:
  static constexpr float kNotBlocked = 10000;

  EnemyObj();

  const EnemyTableData* _data = nullptr;
  bool _stageboss = false;  // set after Init, so not yet in the behaviour's PreCreate

  static const EnemyTableData* Row(std::string_view id) { return EnemyTable.Get(id); }
  void Init(const EnemyTableData& row, const Spawn& spawn);

  std::string_view _bullet() const override { return _data->bullet; }
  bool BulletIsEnemy() const override { return _data->bullettype == 1; }

  // Whether the screen clear of a boss's death, or that of a phase's end, kills it.
  bool IsCrashable() const { return IsCrashableByPhase() && !Is(eEnemyType::NotCrashed); }
  bool IsCrashableByPhase() const { return !IsBoss() && _activated; }

  // How far above `pos` it stops an upright beam, or kNotBlocked.
  float TryBlockFlame(Vec2 pos, float length, float width) const;

  // Its squared distance to the player when the segment crosses it, else kFarAway.
  float TryBlockLockonLaser(Vec2 pos, Vec2 targetpos) const {
    return IntersectLineCircle(pos, targetpos) ? _curdist : kFarAway;
  }

  void Step();
  void Draw(DrawList& list, const DrawState& field) const;

 private:
  bool Is(eEnemyType type) const { return _data->type == type; }
  bool IsBoss() const { return _stageboss || Is(eEnemyType::Boss); }
  int DoubledByGraze(int reward) const;
  int CoinKind() const;

  bool GrowsIn() const override { return Is(eEnemyType::Normal) || Is(eEnemyType::NotCrashed); }
  void UpdateDelete() override;
  void OnDamaged(float amount) override;
  void OnKilled(bool byPlayer) override;

  void DropDamageCoins(float amount);
  void Explode();
  void Reward();
  void Score() const;
  void ReturnFire() const;
  Routine DeleteBoss();

  void DrawHpBar(DrawList& list, const DrawState& field) const;

  float _totaldamage = 0;  // of this life, up to its hit points
  float _shaketime = 0;    // the game time until which it trembles
  const Sprite* _shadow;
  const Sprite* _hpbarroot;
  const Sprite* _hpbar;
};

}  // namespace lumenwick
