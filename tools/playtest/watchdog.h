// What must hold in every frame, whatever the player does.
#pragma once

#include <string_view>

#include "playtest/harness.h"

namespace lumenwick {

class Watchdog {
 public:
  explicit Watchdog(const Harness& game) : _game(game) {}

  // Call it after every frame. Throws FatalError.
  void Check();

 private:
  struct Ledger {
    static Ledger Now();

    int gold = 0;
    int xp = 0;
    int worthOfSkins = 0;
    int claimedSteps = 0;
    bool resultShown = false;
    bool questRewardShown = false;
    bool connecting = false;
  };

  void CheckDialogs() const;
  void CheckPause();
  void CheckLedger();
  void Require(bool holds, std::string_view complaint) const;

  const Harness& _game;
  std::optional<Ledger> _ledger;  // of the frame before
  bool _playRewarded = false;
  int _framesAtOdds = 0;
  int _framesBlocked = 0;
};

}  // namespace lumenwick
