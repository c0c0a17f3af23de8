// What vanishes, splits or explodes, also when it is shot down. Comments begin with the parameters.
#pragma once

#include "app/sound_mgr.h"
#include "behaviours/scripted.h"
#include "world/obj_root.h"

namespace lumenwick {

// life in seconds, 0 for no end.
class AIb_van final : public AIAttackBase {
  void MoveKeep() override {
    if (_aiparam[0] != 0 && _statustime() > _aiparam[0]) Delete();
  }

  void MoveDelete() override {
    Smoke();
    Destroy();
  }
};

// tenths of a second in flight. Then sticks to the ground; unless that is 0, it dies with its
// parent.
class AIb_obs final : public AIAttackBase {
  void MoveKeep() override {
    if (!_parentexists() && _aiparam[0] != 0) return Delete();
    if (_statustime() * 10 > _aiparam[0]) {
      _targetmovespeed() = 0;
      RideTheGround();
    }
  }

  void MoveDelete() override {
    Smoke();
    Destroy();
  }
};

// count;fuse in seconds, 0 for none. A shell that bursts into a ring.
class AIbunretu_bullet final : public AIAttackBase {
  static constexpr PerMode<float> speed{150, 200, 200};

  void MoveKeep() override {
    if (_aiparam[1] != 0 && _statustime() > _aiparam[1]) Delete();
  }

  void MoveDelete() override {
    RefreshDifficulty();
    Smoke();
    if (const float count = _aiparam[0]; count >= 1) {
      BulletSpread("ebullet", {.speed = speed(), .count = TruncToInt(count), .width = 360 / count});
    }
    Destroy();
  }
};

// A big slime that splashes into small ones.
class AIbunretu_slime final : public AIAttackBase {
  static constexpr PerMode<int> way{3, 5, 5};

  void MoveDelete() override {
    RefreshDifficulty();
    const Spec hop("b_slime", 0.2f, 0.5f, _movespeed());
    EnemySpread("slime", AsRing({.angle = 0, .speed = 1300, .count = way(), .ai = hop}));
    Destroy();
  }
};

// Answers its death with a ring around the player's direction.
class AIuchikaeshi_n final : public AIAttackBase {
  static constexpr PerMode<float> speed{250, 350, 350};
  static constexpr PerMode<int> way{6, 8, 8};

  void MoveDelete() override {
    ShootSpread(AsRing({.angle = AngleToPlayer(), .speed = speed(), .count = way()}));
    Destroy();
  }
};

// Flies at full speed and leaves a blast: one motionless object of its own shot kind.
class Bomb : public AIAttackBase {
 public:
  void PostCreate() override { FullSpeed(); }

 protected:
  void LeaveBlast(std::string_view ai) { ShootSpread({.angle = 0, .ai = ai}); }

  void Explode(std::string_view ai) {
    LeaveBlast(ai);
    ObjRoot::CreateEffect(PtclObj::kExplosion, _curpos(), 5);
    Destroy();
    SoundMgr::PlaySound("bomb");
  }
};

// Without fire or noise.
class AIexploder final : public Bomb {
  void MoveDelete() override {
    LeaveBlast("explodearea");
    Destroy();
  }
};

class AIexploderEx final : public DiesWithParent<Bomb> {
  void MoveDelete() override { Explode("explodeareaEx"); }
};

// Lobbed: comes to rest, and goes off on its fuse.
class AIexploder_e final : public Bomb {
  static constexpr PerMode<float> waittime{0.3f, 0.4f, 0.45f};
  static constexpr float kFuse = 1.5f;

  void PostCreate() override {
    Bomb::PostCreate();
    StartRoutine(MoveProc());
  }

  Routine MoveProc() {
    RefreshDifficulty();
    co_await WaitForSpeedRate(waittime());
    _targetmovespeed() = 1;
  }

  void MoveKeep() override {
    if (_statustime() > kFuse) Delete();
  }

  void MoveDelete() override { Explode("explodearea_e"); }
};

// A blast that is over at once.
class AIexplodearea final : public AIAttackBase {
  void PostCreate() override { Delete(); }
};

// A blast that lasts 0.29 s.
class AIexplodearea_e : public Scripted {
  Routine MoveProc() override {
    FullSpeed();
    while (_statustime() * 100 < 29) co_await NextFrame();
    Delete();
  }
};

class AIexplodeareaEx final : public AIexplodearea_e {};

}  // namespace lumenwick
