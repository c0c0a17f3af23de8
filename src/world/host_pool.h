// A pool of enemies or bullets, which also lays them out in rows and fans.
#pragma once

#include "app/game_time.h"
#include "world/col_obj.h"
#include "world/formation.h"
#include "world/obj_pool.h"
#include "world/spawn.h"

namespace lumenwick {

// An id that the table lacks creates nothing, and a formation stops where the pool runs out.
template <class T>
class HostPool : public ObjPool<T> {
 public:
  T* Create(const Spawn& spawn) {
    const auto* row = T::Row(spawn.id);
    T* host = row ? ObjPool<T>::Create(*row, spawn) : nullptr;
    if (host) host->_parent = spawn.parent;
    return host;
  }

  void CreateStraight(const Spawn& spawn, int num, float width) {
    ForRow(spawn.pos, spawn.dir, num, width, Placer(spawn));
  }

  void CreateSpread(const Spawn& spawn, int num, float width, float adjust) {
    ForFan(spawn.pos, spawn.dir, num, width, adjust, Placer(spawn));
  }

  // `times` of them, `interval` seconds apart. To be started at once, while the spawn's texts last.
  Routine CreateStraight(const Spawn& spawn, int num, float width, int times, float interval) {
    return Repeat(spawn, times, interval,
                  [=, this](const Spawn& row) { CreateStraight(row, num, width); });
  }

  Routine CreateSpread(const Spawn& spawn, int num, float width, int times, float interval) {
    return Repeat(spawn, times, interval,
                  [=, this](const Spawn& fan) { CreateSpread(fan, num, width, 0); });
  }

 private:
  template <class Volley>
  static Routine Repeat(Spawn spawn, int times, float interval, Volley volley) {
    const ObjRef<ColObj> parent = spawn.parent;
    const std::string id(spawn.id);
    const std::string ai(spawn.ai);
    const std::string atk(spawn.atk);
    for (int i = 0; i < times; ++i) {
      volley(Spawn{parent.get(), id, ai, atk, spawn.pos, spawn.dir, spawn.speedmax});
      co_await WaitForGameTime(interval);
    }
  }

  auto Placer(const Spawn& spawn) {
    return [this, &spawn](Vec2 pos, float dir) { return Create(spawn.At(pos, dir)) != nullptr; };
  }
};

}  // namespace lumenwick
