// What the stage bosses share: the descent, the phase driver and the three routines.
#pragma once

#include "bosses/boss.h"

namespace lumenwick {

// A boss descends in phase 0 and fights in phases 1 to 3. Its own file gives one pass of each
// routine for each fighting phase; the passes are repeated for as long as the boss lives.
class StageBoss : public Boss {
 public:
  void PostCreate() override;
  void MoveKeep() override;

 protected:
  struct Phases {
    float holdY;            // the descent ends below this height
    float phase2Below;      // a share of the hit points
    float phase3Below = 0;  // likewise; 0 for never
    float phase2Lasts = 0;  // seconds at most; 0 for no limit
  };

  explicit StageBoss(Phases phases) : _phases(phases) {}

  // One pass each, which must wait at least once. By default the boss holds its height.
  virtual Routine Move();
  virtual Routine Shoot1() = 0;
  virtual Routine Shoot2() = 0;

  // The pass of a routine that has nothing to do in this phase.
  static Routine Idle();

  virtual void Arrive() {}

  // Stops both shooting routines, clears the screen and starts them again. Move goes on.
  virtual void ChangePhase(int next);
  virtual void ClearScreen();
  virtual void StartShooting();
  static void StopShooting();

  // The whole of shooting routine 1 or 2.
  Routine Shooting(int number);

  void HoldHeight() { _curposy() = _phases.holdY; }

  int phase = 0;
  float phasetime = 0;  // the game time of the arrival, or of the start of a limited phase 2

 private:
  bool IsPhase2Over() const;
  Routine Moving();

  Phases _phases;
};

}  // namespace lumenwick
