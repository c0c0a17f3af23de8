// The score of every stage boss, phase by phase, in all three modes.

#include "support/fire_fixture.h"

namespace lumenwick::score {
namespace {

using fmt::format;
using VXMath::Sin;

// States the expected fire of each stage boss as voices, which are timed lists of bursts computed
// from the mode, the time and the volley number, and compares them with what the boss shoots. Most
// tests go through one helper that spawns the boss, lowers its hit points step by step to reach
// the wanted phase, and then listens. A voice has a list played once and a list that repeats, and
// the voices of a phase sound together. Builders shared between phases keep the common parts of
// the fire in one place.
constexpr float kRate = 1.25f;  // the enemy bullets' speed factor

// Tests pass one hit-point share for each phase to be left behind, so an empty list means the
// first phase and {0.74, 0.29} the third. The voices take their numbers from the mode, which lets
// one set serve all three runs.
class StageBossFire : public FireFixture {
 protected:
  // Takes the boss through the earlier phases, by the shares of its hit points in `hits`, so that a
  // routine that outlived its phase would be heard too.
  void Expect(std::string_view boss, const std::vector<float>& hits,
              const std::vector<Voice>& voices, float seconds = 28) {
    for (const int mode : {0, 1, 2}) {
      SCOPED_TRACE(format("phase {} in mode {}", hits.size() + 1, mode));
      Reset(mode, kRate);
      AIObj& enemy = StageBoss(boss, {.pos = {0, 50}, .dir = 179, .speed = 100});
      Step(2);
      // The boss fights on for 0.7 seconds before every drop, which gives each earlier phase time
      // to start its routines. The single step afterwards lets the boss notice the new share
      // before listening starts.
      for (const float hit : hits) {
        Run(0.7f);
        SetHpRate(enemy, hit);
        Step();
      }
      ExpectFire(voices, seconds);
    }
  }
};

std::string Gathering(float speed, float gain) { return format("b_kasoku;{};{}", speed, gain); }

TEST_F(StageBossFire, Slime) {
  const ByMode interval{1, 0.75, 0.5};
  Expect(
      "boss_slime", {},
      {Cycle({{1, interval, VOLLEY(Fan("shot", at(5, 7, 9), 90 / at(5, 7, 9), 180, 450))},
              {1, 1.5, VOLLEY(Ring("b_slime", 5, 180, 1000, "b_neraiuchi;0.2;0.2;250;1000"))}})});
  // The first voice waits one interval once and then repeats its fan without a further lead-in.
  // Its spacing is 180 over the count, so five bullets stand 36 apart in mode 0.
  Expect("boss_slime", {0.54},
         {{{Rest(interval)},
           {{1, interval,
             VOLLEY(Fan("shot", at(5, 7, 9), 180 / at(5, 7, 9), 180, at(300, 400, 500)))}}},
          Once({Rest(1.2), {3, 1, VOLLEY(One("torimaki", 180, 300, "b_torimaki"))}})});
}

// The side mirrors both the angle and the starting point. With a rate of 62 at t = 0.5 the left
// claw points at 211 and the right one at -211, which is the same as 149.
Burst Claw(At at, float side, float rate, float pace = 1) {
  return Ring("ebullet", at(6, 10, 16), -side * (180 + rate * at.t), pace * at(250, 300, 330))
      .From(60 * side, -50);
}

TEST_F(StageBossFire, Werewolf) {
  Expect("boss_werewolf", {},
         {Cycle({{10, 0.6, VOLLEY(Claw(at, -1, 62), Claw(at, 1, 62))}, RestAFrame()}),
          Cycle({{7, 0.6,
                  VOLLEY(Fan("hinoko", at(3, 4, 5), at(20, 15, 12), 180 + 20 * Sin(200 * at.t),
                             at(250, 300, 330)))},
                 RestAFrame()})});

  // Both later phases expect these claws unchanged. Three rings on each side share an angle and
  // differ in pace, so mode 0 fires six rings of six bullets in one volley.
  const Voice triples =
      Cycle({Rest(1.2),
             {10, 0.7,
              VOLLEY(Claw(at, -1, 360), Claw(at, -1, 360, 0.7), Claw(at, -1, 360, 1.1),
                     Claw(at, 1, 360), Claw(at, 1, 360, 0.7), Claw(at, 1, 360, 1.1))}});
  // Every volley is faster than the one before: in mode 0 the speed climbs from 150 at i = 0 to
  // 487.5 at i = 9. The short interval is divided by kRate, which makes it 0.04 seconds.
  Expect("boss_werewolf", {0.74},
         {triples, Cycle({Rest(1.2),
                          {10, 0.05f / kRate,
                           VOLLEY(Fan("hinoko", at(1, 3, 5), 40 / at(1, 3, 5), at.aim,
                                      at(150, 200, 250) * (1 + 0.25f * at.i)))},
                          Rest(1.8)})});
  // Here the fan also widens with the volley number, from no bullets at i = 0 to seven at i = 7,
  // while mode 0's speed grows from 150 to 465.
  Expect("boss_werewolf", {0.74, 0.29},
         {triples, Cycle({Rest(1.2),
                          {8, 0.05f / kRate,
                           VOLLEY(Fan("hinoko", at.i, 90 / at.i, at.aim,
                                      at(150, 200, 250) * (1 + 0.3f * at.i), "b_homing;0.5;0.3"))},
                          Rest(1.8)})});
}

Burst Orbs(At at, float angle, float speed) { return Ring("ebullet", at(8, 16, 24), angle, speed); }

TEST_F(StageBossFire, Kuro) {
  const ByMode slow{0.6, 0.48, 0.32};
  // The counter-turning ring belongs to mode 2 alone. The first voice pauses a frame after every
  // 16 volleys and the second does not, so the two slowly drift apart.
  Expect(
      "boss_kuro", {},
      {Cycle({{16, slow,
               VOLLEY(Orbs(at, 42 * at.t, 250), Orbs(at, -52.5f * at.t, 275).OnlyIf(at.mode == 2))},
              RestAFrame()}),
       Cycle({{16, slow, VOLLEY(Orbs(at, 36 * at.t, 260))}})});

  const Voice brood =
      Cycle({Rest(1.2), {1, 4.8, VOLLEY(Ring("b_kurosuke", 8, at.aim, 180, "b_homing;1;1"))}});
  Expect("boss_kuro", {0.59},
         {Cycle({{16, slow,
                  VOLLEY(Orbs(at, 180 + 42 * at.t, 250),
                         Orbs(at, 180 - 42 * at.t, 250).OnlyIf(at.mode == 2))},
                 RestAFrame()}),
          brood});
  // The intervals are half of the slow ones, but the rate rises from 42 to 72. In mode 0 the turn
  // between volleys therefore shrinks a little, from 25.2 to 21.6.
  Expect("boss_kuro", {0.59, 0.29},
         {Cycle({{16,
                  {0.3, 0.24, 0.16},
                  VOLLEY(Orbs(at, 180 + 72 * at.t, 250),
                         Orbs(at, 180 - 72 * at.t, 250).OnlyIf(at.mode == 2))},
                 RestAFrame()}),
          brood});
}

// The side flips the start position and the sign of the bend together, so the left ring of a 120
// bend starts at x = -100 with a bend of -120.
Burst Curl(At at, float side, float bend) {
  return Ring("hari", at(9, 13, 27), 180, 250, format("b_dirSin;{}", side * bend))
      .From(100 * side, -90);
}

// Rings of `least` up to `most` bullets, and of `most` down to one.
Voice Wail(float step, ByMode least, ByMode most, ByMode wait) {
  // Each ring turns on from the angle of the last one, and the turn grows with time: with a step
  // of 38, the ring at t = 1.5 lies 57 past its predecessor. The first ring has no predecessor in
  // its cycle, so it starts from the aim and adds the turn twice.
  const auto rising = [=](At at) {
    const float before = at.i == 0 ? at.aim + step * at.t : at.last;
    return Bursts{Ring("ebullet", least[at.mode] + at.i, before + step * at.t, 200)};
  };
  // The volley number starts again at 0, so the largest ring comes twice in a row. The angle goes
  // on from the last rising ring and is not aimed anew.
  const auto falling = [=](At at) {
    return Bursts{Ring("ebullet", most[at.mode] - at.i, at.last + step * at.t, 200)};
  };
  // Both ends are counted, hence the added one: from 2 up to 7 bullets takes six rings, and the
  // fall from 7 to 1 takes seven more.
  const auto rises = [&](int mode) { return most[mode] - least[mode] + 1; };
  return Cycle({Rest(1.2), {{rises(0), rises(1), rises(2)}, wait, rising}, {most, wait, falling}});
}

TEST_F(StageBossFire, Wraith) {
  Expect("boss_wraith", {},
         {Cycle({{5, {1, 0.6, 0.4}, VOLLEY(Curl(at, -1, 120), Curl(at, 1, 120))}, Rest(1)}),
          Cycle({{1, {2, 1.2, 0.8}, VOLLEY(Ring("ebullet", at(9, 13, 27), at.aim, 250))}})});

  const ByMode interval{1.6, 1.4, 1.2};
  // The last two phases share these curls and differ in how many volleys they fire and whether a
  // rest follows.
  const auto curls = VOLLEY(Curl(at, -1, 160), Curl(at, 1, 160));
  Expect("boss_wraith", {0.69},
         {Cycle({Rest(1.2), {6, interval, curls}, Rest(1)}),
          Wail(38, {2, 4, 8}, {7, 11, 23}, {0.2, 0.12, 0.06})});
  Expect("boss_wraith", {0.69, 0.29},
         {Cycle({Rest(1.2), {12, interval, curls}}),
          Wail(69, {5, 8, 16}, {15, 25, 47}, {0.35, 0.25, 0.15})});
}

// The factor multiplies the whole angle, so -1 mirrors the spiral: at t = 1 it gives -243 in place
// of 243. A factor that changes with the volley number makes the spiral wind faster.
Burst Sand(At at, float count, float factor, float speed, std::string ai = "") {
  return Ring("hari", count, (63 * at.t + 180) * factor, speed, std::move(ai));
}

TEST_F(StageBossFire, Sandworm) {
  static constexpr auto kSlowing = "b_hensoku;1.25;50;1;250";
  static constexpr auto kFalling = "b_hensoku_dir;1.5;60;1.1;200";
  // The mirrored ring has a count of 0 in modes 0 and 1, so it shows up in mode 2 alone.
  Expect("boss_sandworm", {},
         {Cycle({{30, 0.12,
                  VOLLEY(Sand(at, at(2, 4, 6), 1, 250, kSlowing),
                         Sand(at, at(0, 0, 6), -1, 250, kSlowing))},
                 Rest(0.3)}),
          Cycle({{1,
                  {1.5, 1.1, 0.8},
                  VOLLEY(Fan("b_bullet", at(2, 4, 6), 30, 180, at(300, 400, 400),
                             format("bunretu_bullet;{};1.5", at(4, 6, 8)))
                             .From(0, 20))}})});
  // In mode 0 the 999 volleys take almost 60 seconds, so the default 28 would end long before the
  // cycle does. Seventy seconds also cover its restart.
  Expect("boss_sandworm", {0.79},
         {Cycle({Rest(1.2),
                 {999, {0.06, 0.04, 0.02}, VOLLEY(Sand(at, at(2, 4, 6), 1 + 0.1f * at.i, 220))},
                 RestAFrame()})},
         70);
  // The mirrored spiral of mode 2 speeds up within a cycle, its factor going from -1 to -3.85 at
  // the twentieth volley, and an aimed ring closes the cycle.
  Expect("boss_sandworm", {0.79, 0.39},
         {Cycle({{20, 0.19,
                  VOLLEY(Sand(at, at(3, 5, 7), 1, 200, kFalling),
                         Sand(at, at(0, 0, 7), -1 - 0.15f * at.i, 200, kFalling))},
                 {1, 0, VOLLEY(Ring("ebullet_ex", at(9, 15, 27), at.aim, 400))}})});
}

// The speed serves as launch speed and as both numbers of the script, so changing it for a mode
// changes all three.
Burst Breath(At at, std::string id, float count) {
  const float speed = at(300, 400, 600);
  return Fan(std::move(id), count, at(20, 16, 14), 180, speed, Gathering(speed, speed))
      .From(0, -100);
}

Burst Barbs(At at, std::string ai) {
  return Fan("hari", at(4, 8, 16), at(20, 16, 14), 180, 250, std::move(ai)).From(0, 80);
}

// Two rings leave 0.02 seconds apart and the third is a step of its own, because the long rest
// must follow that one alone. The ring captures by value since it outlives this call inside the
// returned voice.
Voice TripleRing(float flight, ByMode rest) {
  const auto ring = [=](At at) {
    const float speed = at(300, 400, 600);
    const std::string ai = format("b_neraiuchi;{};0.5;{};350", flight, speed);
    return Bursts{Ring("hinoko", at(4, 8, 16), 180, speed, ai).From(0, 80)};
  };
  return Cycle({Rest(1.2), {2, 0.02, ring}, {1, rest, ring}});
}

TEST_F(StageBossFire, Manticore) {
  const ByMode interval{1.2, 1, 0.8};
  // Both sets of barbs leave the same point with opposite bends, so they part to either side.
  Expect(
      "boss_manticore", {},
      {Cycle({{8, 0.15, VOLLEY(Breath(at, "ebullet_sp", 1))}, Rest(interval)}),
       Cycle({{1, {1, 0.6, 0.4}, VOLLEY(Barbs(at, "b_dirSin;110"), Barbs(at, "b_dirSin;-110"))}})});
  Expect(
      "boss_manticore", {0.59},
      {Cycle({Rest(1.2), {8, 0.05, VOLLEY(Breath(at, "ebullet_ex", at(3, 5, 7)))}, Rest(interval)}),
       TripleRing(0.6, {2.4, 2, 1.6})});
  // The breath now sweeps up to 30 either side of 180 at a fixed speed of 250, and 48 volleys at
  // 0.2 seconds make each sweep last 9.6 seconds.
  Expect(
      "boss_manticore", {0.59, 0.34},
      {Cycle(
           {Rest(1.2),
            {48, 0.2,
             VOLLEY(Fan("ebullet_ex", at(3, 5, 7), at(20, 16, 14), 180 + 30 * Sin(200 * at.t), 250)
                        .From(0, -100))}}),
       TripleRing(0.45, 3.8)});
}

// With opposite sides the two knives start at x = -80 and 80 and swing in mirrored directions, up
// to 40 away from straight on.
Burst Knife(At at, float side) {
  return One("edagger_ex", 180 - side * 40 * Sin(150 * at.t), at(300, 400, 450))
      .From(80 * side, -30);
}

TEST_F(StageBossFire, Cavalry) {
  const ByMode knives{0.15, 0.1, 0.08};
  // The first two phases share this volley and differ in its count and interval, so a change here
  // alters the expectation of both.
  const auto lance =
      VOLLEY(Ring("hari", at(6, 12, 20), 52 * at.t + 180, at(200, 250, 300)).From(120, -60));
  Expect("boss_cavalry", {},
         {Cycle({{10, 0.2, lance}, RestAFrame()}),
          Cycle({{7, knives, VOLLEY(Knife(at, -1))}, RestAFrame()})});
  Expect(
      "boss_cavalry", {0.74},
      {Cycle({Rest({1, 0.75, 0.5}),
              {3, 0.24, lance},
              {1, kAtOnce, VOLLEY(Ring("ebullet", at(6, 8, 12), 180, at(200, 250, 300)))}}),
       Cycle({Rest(1.2), {5, 0.05, VOLLEY(Line("edagger_ex", 3, 30, 180, at(500, 625, 750)))}})});
  // The last phase adds the right-hand knife to the left one of the first phase, at the same
  // intervals.
  Expect(
      "boss_cavalry", {0.74, 0.24},
      {Cycle({{100, 0.2, VOLLEY(Ring("fire", at(6, 8, 12), 52 * at.t + 180, 200))}, RestAFrame()}),
       Cycle({{7, knives, VOLLEY(Knife(at, -1), Knife(at, 1))}, RestAFrame()})});
}

// The bullets leave at the top speed, while the script gets the target. In mode 1 of the first
// phase one net leaves at 350 with a target of 150.
Burst Net(At at, float angle, float target, float top) {
  return Ring("hari", at(4, 8, 12), angle, top, Gathering(target, 400));
}

// A rate of 0 keeps the ring at 180, which the second phase uses; the third passes 24 and -24 to
// turn two rings against each other.
Burst AimingNet(At at, float rate, std::string ai) {
  return Ring("hari", at(12, 16, 18), 180 + rate * at.t, at(200, 350, 350), std::move(ai));
}

Burst Sparks(At at, float rate) {
  return Ring("hinoko", at(4, 5, 6), 180 + rate * at.t, at(400, 500, 500),
              "b_hensoku;0.6;70;1;1000");
}

TEST_F(StageBossFire, Kraken) {
  const ByMode interval{0.5, 0.3, 0.3};
  // The second net's angle is 1.2 times the first one's, 216 + 45.6 t against 180 + 38 t, so it
  // keeps pulling ahead.
  Expect("boss_kraken", {},
         {Cycle({{1, interval,
                  VOLLEY(Net(at, 180 + 38 * at.t, at(150, 150, 200), at(150, 150, 200)),
                         Net(at, 216 + 45.6f * at.t, at(150, 150, 200), at(200, 350, 350)))}}),
          Cycle({{8, interval,
                  VOLLEY(Net(at, 180 + 49 * at.t, at(200, 350, 350), at(200, 350, 350)),
                         Net(at, 180 - 49 * at.t, at(200, 350, 350), at(200, 350, 350)))},
                 {1,
                  {2.2, 1.7, 1.7},
                  VOLLEY(Ring("ebullet", at(4, 8, 12), 180, at(200, 350, 350),
                              "b_neraiuchi;0.8;0.5;800;300"))}})});
  // The pair of larger shots carries an attack script as well as a movement script, and the net
  // leaves from the same point together with it.
  Expect("boss_kraken", {0.69},
         {Cycle({Rest({1.76, 1.36, 1.36}),
                 {1, kAtOnce,
                  VOLLEY(Fan("fire_ex", 2, 30, 180, 500, "def;0.14", "SprDir_obs;0;2;50;1;0;0")
                             .From(0, -150),
                         AimingNet(at, 0, "b_neraiuchi;0.5;1;1000;250").From(0, -150))}}),
          Cycle({{10, interval, VOLLEY(Sparks(at, 38), Sparks(at, -38))}, RestAFrame()})});

  const ByMode quick{0.2, 0.18, 0.16};
  // The sparks now turn one way only, but the volleys come at the quick interval.
  Expect("boss_kraken", {0.69, 0.24},
         {Cycle({Rest({1.2, 0.8, 0.8}),
                 {10, quick,
                  VOLLEY(AimingNet(at, 24, "b_neraiuchi;0.7;1;1000;250"),
                         AimingNet(at, -24, "b_neraiuchi;0.7;1;1000;250"))}}),
          Cycle({{10, quick, VOLLEY(Sparks(at, 38))}, RestAFrame()})});
}

// Returns a volley that holds its own copies of the arguments, so it can be kept in a voice. Mode
// 0 fires one fan of three, mode 1 adds the one at 500 and mode 2 has all three, at 400, 500 and
// 600. The wobble is the tolerance allowed on the fans.
auto Spit(float y, float wobble, ByMode spacing) {
  return [=](At at) {
    const auto group = [&](float speed) {
      return Fan("ebullet_ex", 3, spacing[at.mode], at.aim, speed, Gathering(speed, 600))
          .From(0, y)
          .GiveOrTake(wobble);
    };
    return Bursts{group(at(300, 350, 400)).OnlyIf(at.mode >= 1), group(500).OnlyIf(at.mode == 2),
                  group(at(400, 500, 600))};
  };
}

// All eight rings leave together with the same aim and speed, 64 bullets in all, and differ in
// their scripts.
auto Curtain(float y) {
  return [=](At at) {
    Bursts rings;
    for (const auto* numbers :
         {"0.1;0;1;1200", "0.1;0;1.04;1100", "0.09;0;1.08;1000", "0.08;0;1.11;900",
          "0.07;0;1.13;800", "0.06;0;1.15;700", "0.05;0;1.15;600", "0.04;0;1.15;500"}) {
      // The first ring is the one with the different sprite, which is why the emptiness of the
      // list is tested before adding to it. Dividing by kRate cancels the bullets' speed factor:
      // 960 times 1.25 is 1200.
      rings.push_back(Ring(rings.empty() ? "fire_ex" : "fire", 8, at.aim, 1200 / kRate,
                           format("b_hensoku_dir;{}", numbers))
                          .From(0, y));
    }
    return rings;
  };
}

// The four needles stay a right angle apart. The sense reverses the turning but not the offsets:
// at t = 1 with a sense of -1, the needle that is 90 ahead points at -116.
auto NeedleCross(float sense) {
  return [=](At at) {
    const auto needle = [&](float ahead) {
      return One("hari", sense * (26 * at.t + 180) + ahead, 250).Out(5);
    };
    return Bursts{needle(0).From(-65, 80), needle(90).From(65, 80), needle(270).From(-55, -55),
                  needle(180).From(55, -55)};
  };
}

TEST_F(StageBossFire, Hydra) {
  const ByMode rest{1.7, 1.3, 0.9};
  // The second voice changes even its volley count with the mode, 15 in mode 2 against 8 in the
  // others, before it rests.
  Expect("boss_hydra", {},
         {Cycle({{15, 0.2,
                  VOLLEY(Ring("fire", at(5, 7, 9), 180 + 48 * at.t, 250).From(-65, 80),
                         Ring("fire", at(5, 7, 9), 180 - 48 * at.t, 250).From(65, 80))},
                 Rest(1),
                 {6, 0.05, Spit(-40, 2, 3)},
                 Rest({1, 0.9, 0.8})}),
          Cycle({{{8, 8, 15},
                  {0.3, 0.25, 0.2},
                  VOLLEY(Ring("ebullet", at(4, 10, 12), 180 + 66 * at.t, 200).From(-55, -55),
                         Ring("ebullet", at(4, 10, 12), 180 - 66 * at.t, 200).From(55, -55))},
                 Rest(rest)})});

  const ByMode needles{0.185, 0.145, 0.13};
  // In mode 0 sixty volleys take 11.1 seconds, so both turning directions fit into the default 28
  // seconds of listening.
  Expect("boss_hydra", {0.44},
         {Cycle({{60, needles, NeedleCross(-1)}, {60, needles, NeedleCross(1)}, RestAFrame()}),
          Cycle({Rest(1.2),
                 {4, rest, VOLLEY(Ring("ebullet_ex", at(12, 18, 24), 180, 200).From(0, -40))},
                 {1, kAtOnce, Curtain(-40)}})});
}

// Each volley flies shorter than the last by exactly the interval between volleys, 0.24 seconds in
// mode 0, so all of them end their flight at the same moment. The step must match the interval in
// the Phoenix test, and the volley count must keep the flight above zero: the fifth volley of mode
// 0 still has 0.34 seconds.
Burst Freezing(At at, float side) {
  const float flight = at(1.3, 1.6, 1.6) - at.i * at(0.24, 0.18, 0.13);
  return Ring("ebullet", at(8, 10, 12), side * (180 + 60 * Sin(60 * at.t)),
              at(350, 400, 500) / kRate, format("b_theworld;{};2;{}", flight, at(300, 350, 400)));
}

// The row grows by one bullet a volley, from one at i = 0, so six volleys draw a wedge of 21
// bullets.
Burst Wedge(At at, float spacing, float gain) {
  const float speed = at(300, 350, 400);
  return Fan("hinoko", at.i + 1, spacing, at.aim, speed, Gathering(speed, gain)).From(0, -60);
}

Burst Flare(At at, float rate) {
  const float speed = at(200, 250, 300);
  return Ring("ebullet_ex", at(4, 8, 12), 180 + rate * at.t, speed,
              format("b_hensoku;0.45;{};0.6;{}", speed / 3, speed));
}

TEST_F(StageBossFire, Phoenix) {
  Expect("boss_phoenix", {},
         {Cycle({{{5, 8, 12}, {0.24, 0.18, 0.13}, VOLLEY(Freezing(at, 1), Freezing(at, -1))},
                 {4, 0.1, Spit(-60, 7, {3, 3, 7})},
                 Rest(4)})});
  Expect("boss_phoenix", {0.59},
         {Cycle({Rest(1.2), {6, 0.1, VOLLEY(Wedge(at, 5, 600))}, Rest(1)}),
          Cycle({Rest(1.2),
                 {60,
                  {0.25, 0.18, 0.12},
                  VOLLEY(Fan("fire", at(3, 5, 8), 10, 30 * Sin(360 * at.t), 300, "b_diry;1.2;250")
                             .From(0, 70))}})});

  // Mode 0 sends no serpent, mode 1 one and mode 2 two. The seventh number of the script chooses
  // the head's behaviour, as the serpent tests show: 1 strikes at the player's position and 2
  // bounces off the edges.
  const auto serpents = VOLLEY(
      One("wisp_ex2", -90, 250, "shead_ex;6;220;0;2;0;3;1;0").PlacedAt(0, 500).OnlyIf(at.mode >= 1),
      One("wisp_ex2", 45, 250, "shead_ex;6;250;0;2;0;3;2;0").PlacedAt(0, 500).OnlyIf(at.mode == 2));
  const ByMode rings{0.2, 0.2, 0.18};
  // The serpents stand in the list that is played once, so they must not come again while the
  // curtains repeat.
  Expect("boss_phoenix", {0.59, 0.27},
         {{{Rest(1.2), {1, kAtOnce, serpents}}, {{1, {3.3, 2.05, 1.3}, Curtain(-60)}, Rest(1.2)}},
          Cycle({Rest(1.2),
                 {{4, 6, 8}, {0.17, 0.15, 0.12}, VOLLEY(Wedge(at, 10, at(450, 525, 600)))},
                 {8, rings, VOLLEY(Flare(at, 36))},
                 {8, rings, VOLLEY(Flare(at, -36))}})});
}

TEST_F(StageBossFire, TheSimpleBosses) {
  Expect("boss1", {}, {Cycle({{1, 1, VOLLEY(Fan("shot", 4, 30, 180, 500))}})}, 4);
  Expect("boss3", {}, {Cycle({{1, 0.2, VOLLEY(Ring("shot", 36, 180, 2000, "b_gensokuex"))}})}, 4);

  // The helper spawns its boss at a height of 50, but this one has to start at 400, so it is set
  // up by hand and heard in the default mode alone.
  Reset();
  StageBoss("boss2", {.pos = {0, 400}, .speed = 100});
  Step();
  ExpectFire({Cycle({{1, 1, VOLLEY(Fan("shot", 4, 30, 180, 500))}})}, 4);
}

TEST_F(StageBossFire, TestDanmaku) {
  // The spacing of 340 over the count leaves the circle open: eight bullets stand 42.5 apart and
  // span 297.5, with a gap of 62.5.
  Expect(
      "test_danmaku", {},
      {Cycle({{1, 0.4, VOLLEY(Fan("hinoko", at(8, 16, 64), 340 / at(8, 16, 64), 28 * at.t, 150))}}),
       Cycle({Rest(2.5), {1, kAtOnce, VOLLEY(Ring("ebullet", at(8, 16, 17), at.aim, 200))}})},
      6);
  // No voices are given for the later phases, so any shot after the drop fails the test.
  Expect("test_danmaku", {0.49}, {}, 4);
  Expect("test_danmaku", {0.49, 0.29}, {}, 4);
}

// A single number for the count, as in TestCurls(12, 300), applies to every mode.
auto TestCurls(ByMode count, float bend) {
  return [=](At at) {
    const auto ring = [&](float side) {
      return Ring("hari", count[at.mode], 180, at(300, 350, 400),
                  format("b_dirSin;{}", side * bend))
          .From(50 * side, -90);
    };
    return Bursts{ring(-1), ring(1)};
  };
}

TEST_F(StageBossFire, Boss03TestFinishesItsCyclesBeforeItChanges) {
  const ByMode interval{1.2, 1, 0.8};
  const auto sting =
      VOLLEY(One("sting", at.aim, at(1200, 1400, 1600), Gathering(at(1200, 1400, 1600), 600))
                 .From(-15, 50));
  for (const int mode : {0, 1, 2}) {
    Reset(mode);
    // The hit points fall before the boss takes its first step, yet the first phase's cycle is
    // still expected once in full.
    SetHpRate(StageBoss("boss_03test", {.pos = {0, 50}}), 0.49f);
    Step(2);
    // The first list of each voice is the old phase's cycle and the second the new one that
    // repeats. In mode 0 the curls take 2 seconds and a rest of 1.2 ends the old cycle, and
    // another 1.2 opens the new one, so the next curls come after about 4.4 seconds.
    ExpectFire({{{{8, 0.25, TestCurls({8, 12, 15}, 250)}, Rest(interval)},
                 {Rest(interval), {10, 0.25, TestCurls(12, 300)}}},
                {{{3, 0.02, VOLLEY(Fan("ebullet", 3, 36, at.aim, at(300, 350, 400)).From(0, -100))},
                  Rest(interval)},
                 {{20, 0.05, sting}}}},
               12);
    EXPECT_FALSE(AIAttackBase::co_shoot1.IsRunning());
  }
}

}  // namespace
}  // namespace lumenwick::score
