/*
 * Puts one enemy on an empty stage and prints a line of JSON for each thing that spawns after it.
 * A hook on ObjRoot does the printing: it takes the first spawn as the subject and reports the
 * later ones with the current frame. The hook must therefore be in place before SpawnSubject runs.
 * Trace then steps the game for the time asked, holding the subject's hit points if a share was
 * given.
 */
#include "playtest/commands/commands.h"
#include "playtest/story_reader.h"
#include "progress/user_data.h"
#include "world/obj_root.h"

namespace lumenwick {
namespace {

constexpr float kLongestTrace = 3600;
constexpr float kLargestValue = 1000000;  // of a coordinate, an angle or a speed

struct Arguments {
  std::string enemy;
  std::string ai;
  std::string atk;
  int mode = 0;
  std::pair<float, float> pos;
  float dir = 0;
  float speed = 0;
  float seconds = 0;
  bool boss = false;
  std::optional<float> hpRate;
  std::uint64_t seed = 1;
};

// Ids and specs come from the tables and from code, and hold nothing that JSON would escape.
void Print(int frame, const AIObj& host, const Spawn& spawn) {
  fmt::print(R"({{"frame": {}, "kind": "{}", "id": "{}", "ai": "{}", "atk": "{}", )"
             R"("x": {}, "y": {}, "dir": {}, "speed": {}}})"
             "\n",
             frame, dynamic_cast<const EnemyObj*>(&host) ? "enemy" : "bullet", spawn.id, spawn.ai,
             spawn.atk, spawn.pos.x, spawn.pos.y, spawn.dir, spawn.speedmax);
}

void SpawnSubject(const Arguments& args) {
  // Looked up first, so that a mistyped id ends the command with its name before anything is
  // created.
  if (!EnemyTable.Get(args.enemy)) throw FatalError("there is no enemy \"{}\"", args.enemy);
  const Vec2 pos{args.pos.first, args.pos.second};
  if (args.boss) {
    ObjRoot::CreateBoss(args.enemy, args.ai, args.atk, pos, args.dir, args.speed);
  } else {
    ObjRoot::CreateEnemy(nullptr, args.enemy, args.ai, args.atk, pos, args.dir, args.speed);
  }
}

void HoldHp(AIObj* enemy, std::optional<float> rate) {
  // Does nothing without a rate or once the enemy is gone. A rate of 0.25 on a maximum of 400
  // holds 100.
  if (enemy && rate) enemy->_curhp = enemy->_hpmax * *rate;
}

void Trace(const Arguments& args) {
  Harness game({.seed = args.seed});
  game.StartPlay({.mode = args.mode, .emptyStage = true});
  UserData.invincible = true;

  // Captured by reference below, so the hook sees the loop's count. What the subject creates while
  // it is itself being spawned is printed as frame 0.
  int frame = 0;
  std::optional<ObjRef<AIObj>> subject;
  ObjRoot::instance->onSpawn = [&](AIObj& host, const Spawn& spawn) {
    if (subject) return Print(frame, host, spawn);
    subject = &host;
    HoldHp(&host, args.hpRate);  // its behaviour may look before the first frame
  };
  SpawnSubject(args);

  // Rounds to the nearest frame: a product of 89.6 gives 90, one of 89.4 gives 89.
  const int frames = FloorToInt(args.seconds * Harness::kFramesPerSecond + 0.5f);
  // Asks whether a subject was ever spawned, not whether it still lives: what it leaves behind is
  // traced to the end.
  for (frame = 1; subject && frame <= frames; ++frame) {
    // Set again before every step, since damage or healing in the step before may have moved it.
    HoldHp(subject->get(), args.hpRate);
    ReadStory(game);
    game.Step();
  }
  RequireNoErrors(game);
}

}  // namespace

void AddTraceCommand(CLI::App& app) {
  const auto args = std::make_shared<Arguments>();
  // The bounds also turn away infinities and NaN, which would spoil the printed JSON.
  const CLI::Validator finite = NumberFrom(-kLargestValue, kLargestValue);
  CLI::App& trace = *app.add_subcommand("trace", "Spawns one enemy and prints all that it creates");
  trace.add_option("--enemy", args->enemy, "Its table row")->required()->type_name("ID");
  trace.add_option("--ai", args->ai, "Its behaviour")->required()->type_name("SPEC");
  trace.add_option("--atk", args->atk, "Its attack")->type_name("SPEC");
  AddModeOption(trace, args->mode);
  trace.add_option("--pos", args->pos, "Where it starts")
      ->required()
      ->delimiter(',')
      ->check(finite)
      ->option_text("X,Y REQUIRED");
  trace.add_option("--dir", args->dir, "Its heading in degrees; 180 is down")
      ->required()
      ->check(finite);
  trace.add_option("--speed", args->speed, "Its top speed")->required()->check(finite);
  trace.add_option("--seconds", args->seconds, "How long to watch")
      ->required()
      ->check(NumberFrom(0, kLongestTrace));
  trace.add_flag("--boss", args->boss, "As the stage boss");
  trace.add_option("--hp-rate", args->hpRate, "Holds its hit points at this share, from 0 to 1")
      ->check(NumberFrom(0, 1));
  AddSeedOption(trace, args->seed);
  trace.callback([args] { Trace(*args); });
}

}  // namespace lumenwick
