// A play in which one carrier, the subject, is watched, with a log of all that is spawned after it.
#pragma once

#include <algorithm>

#include "app/vx_math.h"
#include "behaviours/ai_attack_base.h"
#include "support/play_fixture.h"
#include "support/sample_data.h"

namespace lumenwick {

struct Shot {
  int frame;
  std::string id, ai, atk;
  Vec2 pos;
  float dir, speed;
  const ColObj* parent;
  ObjRef<AIObj> host;

  // Of the subject, at that moment.
  Vec2 origin;
  float age;
  float aim;
};

class BehaviourFixture : public PlayFixture {
 protected:
  static constexpr Vec2 kPlayer{150, -300};

  // All turn at 300 degrees a second. "probe" is alive in its first frame and outlives the screen
  // clears, "grower" grows in for a second first, and "breeder" shoots enemies.
  void SetUp() override {
    Start();
    AddEnemies(EnemyRow("probe,1,slime,1,,,,1000,20,1,shot") +
               EnemyRow("grower,0,slime,1,,,,1000,20,1,shot") +
               EnemyRow("breeder,1,slime,1,,,,1000,20,1,grower"));
    AddBullets(BulletRow("shot,orb_cyan,1,5,1,1,blast") + BulletRow("blast,orb_cyan,1,5"));
    world().onSpawn = [this](AIObj& host, const Spawn& spawn) { Record(host, spawn); };
    game.Step();
    Reset();
  }

  // An empty field, as before any behaviour has run. `rate` is the enemy bullets' speed factor.
  void Reset(int mode = 0, float rate = 1) {
    ObjRoot::Init();
    AIAttackBase::ResetStatics();
    UserData.stagemode = mode;
    UserData.enemytbulletspeedrate = rate;
    ObjRoot::IsPlayerDamagable = false;
    MovePlayer(kPlayer);
    subject = {};
    shots.clear();
    frame = 0;
    clocks = {SystemRoot::clock()};
  }

  static void MovePlayer(Vec2 pos) {
    player().SetPos(pos);
    player().SetTransform();
  }

  struct Launch {
    std::string_view atk;
    Vec2 pos{0, 200};
    float dir = 180;
    float speed = 0;
    ColObj* parent = nullptr;
  };

  // Each makes a new subject, which comes alive in the next frame unless it grows in.
  AIObj& Enemy(std::string_view id, std::string_view ai, const Launch& at) {
    return Watch(
        [&] { ObjRoot::CreateEnemy(at.parent, id, ai, at.atk, at.pos, at.dir, at.speed); });
  }
  AIObj& Probe(std::string_view ai, const Launch& at) { return Enemy("probe", ai, at); }
  AIObj& Probe(std::string_view ai) { return Probe(ai, Launch()); }
  AIObj& StageBoss(std::string_view ai, const Launch& at, std::string_view id = "probe") {
    return Watch([&] { ObjRoot::CreateBoss(id, ai, at.atk, at.pos, at.dir, at.speed); });
  }
  AIObj& Bullet(std::string_view ai, const Launch& at) {
    return Watch(
        [&] { ObjRoot::BulletStraight(at.parent, "shot", ai, at.atk, at.pos, at.dir, at.speed); });
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      game.Step();
      clocks.push_back(SystemRoot::clock());
    }
  }
  void Run(float seconds) { Step(FloorToInt(seconds * Harness::kFramesPerSecond + 0.5f)); }

  // The seconds that it took, or -1 when `limit` passed first.
  float RunUntil(const std::function<bool()>& done, float limit = 20) {
    const int first = frame;
    for (; !done(); Step()) {
      if (Seconds(frame - first) > limit) return -1;
    }
    return Seconds(frame - first);
  }

  static float Seconds(int frames) { return static_cast<float>(frames) * Harness::kFrameTime; }
  static bool IsGone(const ObjRef<AIObj>& ref) { return !ref.get() || ref.get()->IsDestroyed(); }
  float RunUntilGone(float limit = 20) {
    return RunUntil([this] { return IsGone(subject); }, limit);
  }

  static void SetHpRate(AIObj& enemy, float rate) { enemy._curhp = enemy._hpmax * rate; }

  // Takes all but the subject and its parent off the field, with no last words.
  void Sweep() {
    world()._bulletpool.DeleteAll();
    ObjRoot::ForEachEnemyAndObstacle([this](EnemyObj& enemy) {
      const AIObj* const kept = subject.get();
      if (!kept || (&enemy != kept && &enemy != kept->_parent.get())) enemy.Destroy();
    });
  }

  // One member of each logged shot, or of each of one kind.
  template <class T>
  std::vector<T> Logged(T Shot::*member, std::string_view id = "") const {
    std::vector<T> values;
    for (const Shot& shot : shots) {
      if (id.empty() || shot.id == id) values.push_back(shot.*member);
    }
    return values;
  }

  ObjRef<AIObj> subject;
  std::vector<Shot> shots;
  int frame = 0;               // since Reset
  std::vector<double> clocks;  // the game clock in each of those frames

 private:
  AIObj& Watch(const std::function<void()>& create) {
    _awaitsSubject = true;
    create();
    if (_awaitsSubject) throw std::runtime_error("the subject was not created");
    return *subject.get();
  }

  void Record(AIObj& host, const Spawn& spawn) {
    if (std::exchange(_awaitsSubject, false)) {
      subject = &host;
      return;
    }
    const AIObj& watched = subject.get() ? *subject.get() : host;
    shots.push_back({frame, std::string(spawn.id), std::string(spawn.ai), std::string(spawn.atk),
                     spawn.pos, spawn.dir, spawn.speedmax, spawn.parent, &host, watched._curpos,
                     watched._statustime(), VXMath::Angle(watched._curpos, Obj::_playerpos())});
  }

  bool _awaitsSubject = false;
};

MATCHER_P2(Heads, dir, tolerance, "") {
  return std::abs(VXMath::DeltaAngle(arg, static_cast<float>(dir))) <= tolerance;
}

}  // namespace lumenwick
