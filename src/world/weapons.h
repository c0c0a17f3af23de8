// The current character's four attacks: when each is due, and what it fires.
#pragma once

#include <array>

#include "data/chr_table.h"
#include "world/bullet_obj.h"
#include "world/flame_shot.h"
#include "world/host_pool.h"
#include "world/lockon_laser.h"

namespace lumenwick {

class Weapons {
 public:
  explicit Weapons(HostPool<BulletObj>& shots) : _shots(shots) {}

  FlameShot flame;
  std::array<LockonLaser, 3> lockonlaser;

  void Init();
  void ChangeChr(int chrid);
  void Shoot(Vec2 pos);
  void DisableAllLasers();

  void Draw(DrawList& list, const DrawState& field) const;

 private:
  // The attack of that slot when it is due, which also books its next time; else null.
  const ChrAttackData* TakeDue(std::size_t slot);

  void ShootMain(const ChrAttackData& attack, Vec2 pos, bool powered);
  void ShootBullets(const ChrAttackData& attack, Vec2 pos);
  void ShootFlame(const ChrAttackData& attack, Vec2 pos, bool powered);
  void ShootLasers(const ChrAttackData& attack, Vec2 pos, bool powered);

  HostPool<BulletObj>& _shots;
  int _chrid = 0;
  const ChrTableData* _chrdata = nullptr;
  std::array<float, 4> _nextshoottime{};  // main, sub, powered main, powered sub
};

}  // namespace lumenwick
