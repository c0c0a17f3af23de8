/*
 * Chooses where the hero should head next by pricing a fixed set of straight moves and taking the
 * cheapest. FiringPosition gives the place to shoot from, RouteDanger adds up what the threats
 * would cost on the way and after arrival, and CoinGain takes something off. All are weighed in
 * one unit, pixels of distance from the firing position, so changing one cost shifts the balance
 * with the others.
 */
#include "playtest/route.h"

#include <algorithm>
#include <limits>

#include "app/vx_math.h"
#include "progress/user_data.h"
#include "world/player_obj.h"

namespace lumenwick {
namespace {

constexpr int kDirections = 12;
constexpr std::array kStrides{12.0f, 35.0f, 80.0f, 160.0f};
constexpr float kForesight = 0.6f;  // seconds
constexpr float kComfortableGap = 24;

// How far below its target each hero's weapon works best.
constexpr std::array<float, kChrCount> kReach{480, 300, 400, 500, 400, 480};
constexpr Vec2 kHome{0, -250};
constexpr Rect kFiringLine{{-250, -340}, {250, 0}};
constexpr float kShotSpeed = 1500;  // roughly, for leading a target
constexpr float kCoinFallSpeed = 700;

// The costs, in pixels of distance from the best firing position.
constexpr float kHitCost = 1500;
constexpr float kNearMissCost = 250;
constexpr float kCoinGain = 15;
constexpr float kMostCoinGain = 150;
constexpr float kHeightCost = 0.5f;
constexpr float kEffortCost = 0.05f;

Vec2 Inside(const Rect& box, Vec2 pos) {
  return {Clamp(pos.x, box.min.x, box.max.x), Clamp(pos.y, box.min.y, box.max.y)};
}

Vec2 FiringPosition(const Sight& sight, Vec2 hero) {
  constexpr float kBossAppeal = 250;
  constexpr float kPassedBy = 60;
  Vec2 best = kHome;
  float leastEffort = std::numeric_limits<float>::max();
  for (const Sight::Target& target : sight.targets) {
    const float above = target.pos.y - hero.y;
    // Targets less than 60 above the hero are given up, except a boss.
    if (above < kPassedBy && !target.boss) continue;
    // Aims where the target will be when the shot arrives: one 300 above, moving at 150 a second,
    // is led by 30.
    const float x = target.pos.x + target.velocity.x * std::max(above, 0.0f) / kShotSpeed;
    // A boss 200 aside and 400 above costs 200 + 100 - 250 = 50, and so beats a common target 40
    // aside and 200 above, at 90.
    const float effort = std::abs(x - hero.x) + above / 4 - (target.boss ? kBossAppeal : 0);
    if (effort >= leastEffort) continue;
    leastEffort = effort;
    best = {x, target.pos.y - kReach[UserData.chrid]};
  }
  return Inside(kFiringLine, best);
}

// Of one straight leg, from `start` seconds on. What comes sooner counts for more.
float Danger(Vec2 offset, Vec2 closing, float start, float duration, float radii) {
  const float pace = closing.SqrLength();
  // The moment of closest approach, held within the leg. With an offset of (0, 100) and a closing
  // velocity of (0, -400) it is 0.25 s; without relative motion the distance never changes, so the
  // start will do.
  const float nearest = pace > 0 ? Clamp(-offset.Dot(closing) / pace, 0.0f, duration) : 0;
  const float gap = (offset + closing * nearest).Length() - radii;
  if (gap >= kComfortableGap) return 0;
  const float closeness = 1 - gap / kComfortableGap;
  // A near miss at half the comfortable gap costs 250 / 4 = 62.5. Touching jumps to 1500, and
  // deeper overlap costs still more, so that among bad routes the shallower hit wins.
  const float cost = gap > 0 ? kNearMissCost * closeness * closeness : kHitCost - gap;
  // The weight falls from 1.2 at once to 0.2 at 0.6 s.
  return cost * (1.2f - (start + nearest) / kForesight);
}

float RouteDanger(const Sight& sight, const PlayerObj& hero, Vec2 goal, float speed) {
  const Vec2 way = goal - hero._curpos;
  // The speed must be above zero.
  const float travel = way.Length() / speed;
  const Vec2 velocity = travel > 0 ? way / travel : Vec2{};
  float danger = 0;
  for (const Sight::Thing& threat : sight.threats) {
    const float radii = threat.radius + hero._body_radius;
    // The second leg has the hero standing at the goal for the rest of the foresight: 80 pixels at
    // 400 a second take 0.2 s and leave 0.4 s.
    const Vec2 onArrival = threat.pos + threat.velocity * travel - goal;
    danger += Danger(threat.pos - hero._curpos, threat.velocity - velocity, 0, travel, radii);
    danger += Danger(onArrival, threat.velocity, travel, kForesight - travel, radii);
  }
  return danger;
}

float CoinGain(const Sight& sight, Vec2 goal, float range) {
  const auto falling = std::ranges::count_if(sight.coins, [&](const Sight::Thing& coin) {
    // How far the coin moves sideways while it falls to the goal's height: from 350 above, at 40 a
    // second, it is 20.
    const float drift = coin.velocity.x * (coin.pos.y - goal.y) / kCoinFallSpeed;
    return coin.pos.y > goal.y && std::abs(coin.pos.x + drift - goal.x) < range;
  });
  // Ten coins reach the cap of 150, which stays below a hit even at its least weight, 1500 * 0.2 =
  // 300.
  return std::min(static_cast<float>(falling) * kCoinGain, kMostCoinGain);
}

}  // namespace

Vec2 ChooseRoute(const Sight& sight, const PlayerObj& hero, float speed) {
  const Vec2 from = hero._curpos;
  const Vec2 wanted = FiringPosition(sight, from);
  const auto cost = [&](Vec2 goal) {
    return RouteDanger(sight, hero, goal, speed) + std::abs(goal.x - wanted.x) +
           kHeightCost * std::abs(goal.y - wanted.y) + kEffortCost * VXMath::Dist(from, goal) -
           CoinGain(sight, goal, hero._atk_radius);
  };

  // Staying put is the first candidate, and a move must be strictly cheaper to replace it, so a
  // tie does not set the hero moving.
  Vec2 best = from;
  float least = cost(from);
  for (int i = 0; i < kDirections; ++i) {
    const Vec2 heading = VXMath::Heading(static_cast<float>(i) * 360 / kDirections);
    for (const float stride : kStrides) {
      // A goal outside the box is pulled to its edge, which can shorten the move and turn it; the
      // cost is that of the goal so corrected.
      const Vec2 goal = Inside(PlayerObj::kMovementBox, from + heading * stride);
      const float price = cost(goal);
      if (price >= least) continue;
      least = price;
      best = goal;
    }
  }
  return best;
}

}  // namespace lumenwick
