// Enemies that come in, strike and leave. Each comment begins with the spec's parameters.
#pragma once

#include "behaviours/steering.h"

namespace lumenwick {

// kx;pause;chase seconds;1 for a straight approach. From the side to its x divided by kx.
class AIyokokara final : public Scripted {
  Routine MoveProc() override {
    FullSpeed();
    const Vec2 post{Divided(_curposx(), _aiparam[0]), _curposy()};
    const Routine approach = _aiparam[3] == 1 ? MoveToPointProc(post) : DirToPointProc(post);
    co_await approach;
    Attack();
    co_await WaitForGameTime(_aiparam[1]);
    DirToPlayer();
    co_await WaitForGameTime(_aiparam[2]);
    Custom();
  }
};

// From the side to the middle, one shot, and a dive at the player.
class AIyokokaraex final : public Scripted {
  Routine MoveProc() override {
    FullSpeed();
    co_await DirToPointProc({0, _curposy()});
    ShootAimed("bullet", 500);
    co_await WaitForGameTime(0.5f);
    DirToPlayer();
    co_await WaitForGameTime(1.5f);
    Custom();
  }
};

// pause. Hovers, attacks, and charges at where the player was.
class AItaiatari final : public Scripted {
  Routine MoveProc() override {
    co_await MoveToPointProc(_curpos());
    co_await WaitForGameTime(_aiparam[0]);
    Attack();
    MoveToPlayer();
    co_await WaitForGameTime(0.01f);
    Custom();
  }
};

// y;pause. Down to that height, an attack, and back out the way it came.
class AIuchinige final : public Scripted {
  void PostCreate() override {
    startpos = _curpos();
    Scripted::PostCreate();
  }

  Routine MoveProc() override {
    co_await MoveToPointProc({startpos.x, _aiparam[0]});
    co_await WaitForGameTime(_aiparam[1]);
    Attack();
    co_await MoveToPointProc(startpos);
    Destroy();
  }

  Vec2 startpos;
};

// Down to the middle, one shot, and up to rest above the field.
class AIuchinigeex final : public Scripted {
  Routine MoveProc() override {
    co_await MoveToPointProc({_curposx(), 0});
    co_await WaitForGameTime(0.5f);
    ShootAimed("bullet", 600);
    MoveToPoint({_curposx(), 550});
  }
};

}  // namespace lumenwick
