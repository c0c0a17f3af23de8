// A player without a plan: taps, drags, further fingers, back keys and suspensions, at any moment.
#pragma once

#include <array>
#include <optional>

#include "engine/random.h"
#include "playtest/harness.h"

namespace lumenwick {

class Monkey {
 public:
  Monkey(Harness& game, std::uint64_t seed) : _game(game), _random(seed) {}

  // One spell of one mood, which ends with every finger lifted and no later than at `lastFrame`.
  void Romp(int lastFrame);

 private:
  static constexpr int kFingerCount = 3;

  void Mash(int lastFrame);
  void PlayOn(int lastFrame);
  void Act();
  void Press(int finger);
  void Drag(int finger);
  void Lift(int finger);
  Vec2 Aim();
  Vec2 Within(Vec2 reach);
  bool OneIn(int times) { return _random.Int(0, times) == 0; }

  Harness& _game;
  Random _random;                                          // not the game's
  std::array<std::optional<Vec2>, kFingerCount> _fingers;  // those that are down
};

}  // namespace lumenwick
