// The carrier of a behaviour: what enemies and bullets have in common.
#pragma once

#include <memory>
#include <optional>

#include "world/behaviour.h"
#include "world/col_obj.h"
#include "world/spawn.h"
#include "world/spr_obj.h"

namespace lumenwick {

class AIObj : public ColObj {
 public:
  // The routines go before the behaviour that they run in.
  ~AIObj() override { StopAllRoutines(); }

  std::unique_ptr<Behaviour> _ai;  // null when the spec named none
  SprObj _anisprobj;

  // The id of what it shoots by default, and whether that is an enemy's.
  virtual std::string_view _bullet() const = 0;
  virtual bool BulletIsEnemy() const = 0;
  virtual float _rotate() const { return 0; }

  // Asks for the second of growing in. Only a bullet listens, and only before its first step.
  virtual void EnableCreateAni() {}

  // Ends the spawn phase at once.
  void SkipCreate();

  // Said by a behaviour that does nothing in KEEP, so that it is no longer asked in this life.
  void StopMovingInKeep() { SkipUpdateKeep(); }

  // In the pool's loop, so that a bullet's step costs one call.
  void Step() {
    Obj::Step();
    PostUpdate();
    if (const ColObj* parent = _parent.get(); parent && parent->IsDestroyed()) _parent = {};
    _anisprobj.Step();
  }

 protected:
  // Takes what enemy and bullet rows have in common.
  template <class Row>
  void BeginLife(const Row& row, float speedmax) {
    _curhp = _hpmax = row.hpmax;
    _power = row.power;
    _body_radius = _atk_radius = row.radius;
    _turnspeed = row.turnspeed;
    _sprwidth = row.sprwidth;
    _fullScale = row.scale;
    _movespeed = speedmax;
    _speeddownrate = 1;
    _closed = false;
    _curdist = kFarAway;
    _parent = {};
    _growth.reset();
    SetStatus(eObjStatus::CREATE);
  }

  // Binds the behaviour, which places the carrier at `pos`.
  void InitAi(const Spawn& spawn, Vec2 pos);

  virtual bool GrowsIn() const = 0;

  void UpdateCreate() override;
  void UpdateKeep() override;
  void UpdateDelete() override;

  // The spawn ring and the radius.
  void DrawMarks(DrawList& list, const DrawState& field) const;

 private:
  float _fullScale = 1;
  std::optional<float> _growth;  // from 0 to 1, while the spawn ring shows
};

}  // namespace lumenwick
