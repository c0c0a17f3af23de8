// The behaviour specs and attack specs, at work in the real world. An input is one row of `eCell`.

#include <cmath>
#include <set>

#include "behaviours/ai_attack_base.h"
#include "behaviours/behaviour_table.h"
#include "bosses/boss_table.h"
#include "fuzz/targets/fuzz_target.h"
#include "playtest/harness.h"
#include "world/obj_root.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

// The carrier lives for the first half of the frames with all its hit points, then with a share of
// them, and is killed at the end.
enum eCell { kCarrier, kId, kAi, kAtk, kX, kY, kDir, kSpeed, kMode, kFrames, kHpRate, kCells };

class SpecsTarget final : public FuzzTarget {
 public:
  std::vector<std::string> Seeds() override {
    std::vector<std::string> seeds = WavesOfTheScripts();
    const auto add = [&seeds](auto carrier, std::span<const Behaviour::Entry> table, int frames) {
      for (const Behaviour::Entry& entry : table) {
        seeds.push_back(
            fmt::format("{},{};1;1;1;1;1;1;1;1,SprAim;3;1;9;1;1,40,250,170,200,1,{},0.2", carrier,
                        entry.name, frames));
      }
    };
    add("bullet,fire_ex", BehaviourTable(), 90);
    add("shot,p_missile", BehaviourTable(), 20);
    add("boss,boss_slime", BossTable(), 400);
    return seeds;
  }

  void Run(std::string_view input) override {
    constexpr int kMostFrames = 1200;
    const DataLine line{std::string(input)};
    const Row row(line);
    if (row.size() < kCells) return;

    Begin(Clamp(row.Int(kMode), 0, kModeCount - 1));
    const ObjRef<AIObj> carrier = Create(row);
    if (!carrier.get()) return;
    const int frames = Clamp(row.Int(kFrames), 0, kMostFrames);
    Watch(frames / 2);
    if (AIObj* alive = carrier.get()) alive->_curhp *= Clamp(row.Float(kHpRate), 0.01f, 1.0f);
    Watch(frames / 2);
    if (AIObj* alive = carrier.get()) alive->Killed(false);
    Watch(3);
  }

 private:
  // One for each pair of a behaviour and an attack.
  static std::vector<std::string> WavesOfTheScripts() {
    const auto name = [](const std::string& spec) { return spec.substr(0, spec.find(';')); };
    std::set<std::string> pairs;
    std::vector<std::string> seeds;
    for (const int id : kRecordIds) {
      const StageTableData script = StageCatalog::Load(id).value_or(StageTableData());
      for (const StageEventData& wave : script.eventlist) {
        if (!pairs.insert(name(wave.ainame) + name(wave.atkname)).second) continue;
        seeds.push_back(fmt::format("enemy,{},{},{},{},{},{},{},2,150,0.5", wave.enemyid,
                                    wave.ainame, wave.atkname, wave.pos.x, wave.pos.y, wave.dir,
                                    wave.speed));
      }
    }
    return seeds;
  }

  // No story holds the last bosses up in a boss attack.
  void Begin(int mode) {
    _game.StartPlay({.mode = mode, .bossAttack = true, .emptyStage = true});
    _game.errors.clear();  // an unknown name is logged
    Engine::random() = Random(1);
    AIAttackBase::ResetStatics();
    ObjRoot::IsPlayerDamagable = false;
  }

  static AIObj* Create(const Row& row) {
    const auto number = [&row](eCell cell) { return Clamp(row.Float(cell), -2000.0f, 2000.0f); };
    const std::string carrier = row.Text(kCarrier);
    const std::string id = row.Text(kId);
    const std::string ai = row.Text(kAi);
    const std::string atk = row.Text(kAtk);
    Spawn spawn{nullptr, id, ai, atk, {number(kX), number(kY)}, number(kDir), number(kSpeed)};

    ObjRoot& world = *ObjRoot::instance;
    if (carrier == "bullet") return world._bulletpool.Create(spawn);
    if (carrier == "shot") {
      spawn.parent = &UIPageGame::instance->_playerobj;
      return world._playerbulletpool.Create(spawn);
    }
    EnemyObj* enemy = world._enemypool.Create(spawn);
    if (enemy && carrier == "boss") enemy->_stageboss = true;
    return enemy;
  }

  // A crowded field is watched for a shorter time, so that only a stall runs into the time limit.
  void Watch(int frames) {
    constexpr int kMostSteps = 20'000;
    int steps = 0;
    const auto check = [&steps](const Obj& obj) {
      ++steps;
      Require(std::isfinite(obj._curpos.x) && std::isfinite(obj._curpos.y), "a place is finite");
    };
    const ObjRoot& world = *ObjRoot::instance;
    for (int frame = 0; frame < frames && steps < kMostSteps && !ObjRoot::IsEnd(); ++frame) {
      _game.Step();
      ObjRoot::ForEachEnemyAndObstacle(check);
      world._bulletpool.ForEach(check);
      world._playerbulletpool.ForEach(check);
      check(UIPageGame::instance->_playerobj);
    }
    _game.Compose();
  }

  Harness _game;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeSpecsTarget() { return std::make_unique<SpecsTarget>(); }

}  // namespace lumenwick
