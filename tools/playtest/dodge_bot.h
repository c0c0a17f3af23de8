// Plays like a fair human: it sees the field late and not quite exactly, and its finger has a top
// speed.
#pragma once

#include <deque>
#include <optional>

#include "engine/random.h"
#include "playtest/harness.h"
#include "playtest/sight.h"

namespace lumenwick {

class DodgeBot {
 public:
  explicit DodgeBot(Harness& game) : _game(game) {}

  // Gives the harness this frame's touches. Call it before every step of a play.
  void Act();

  // Lifts the finger, as before a menu is used.
  void LetGo();

 private:
  Sight Judge();
  void Drag();
  void UsePowerUp(const Sight& sight);

  Harness& _game;
  std::deque<Sight> _sights;    // the oldest is the one that has reached the mind
  std::optional<Vec2> _finger;  // on the canvas, while it is down
  Vec2 _goal;                   // where the hero is being taken
  int _frame = 0;
  Random _misjudgement{0};  // its own, so that the game draws the same numbers whoever plays
};

}  // namespace lumenwick
