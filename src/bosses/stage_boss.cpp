/*
 * Carries a boss from its descent through up to three fighting phases. PostCreate starts one
 * movement routine and two shooting routines, and MoveKeep watches height, hit points and time.
 * They meet in `phase`: MoveKeep moves it on, and the routines read it to choose what they do
 * next.
 */
#include "bosses/stage_boss.h"

#include "world/obj_root.h"

namespace lumenwick {

void StageBoss::PostCreate() {
  StartRoutine(Moving());
  StartShooting();
}

void StageBoss::MoveKeep() {
  // One step at most in each call, so a boss that falls from phase 1 straight below phase3Below
  // still passes through phase 2.
  if (phase == 0 && _curposy() < _phases.holdY) {
    phase = 1;
    phasetime = SystemRoot::time();
    Arrive();
  } else if (phase == 1 && _hprate() < _phases.phase2Below) {
    if (_phases.phase2Lasts > 0) phasetime = SystemRoot::time();
    ChangePhase(2);
  } else if (phase == 2 && IsPhase2Over()) {
    ChangePhase(3);
  }
}

bool StageBoss::IsPhase2Over() const {
  return _hprate() < _phases.phase3Below ||
         (_phases.phase2Lasts > 0 && SystemRoot::time() - phasetime > _phases.phase2Lasts);
}

Routine StageBoss::Idle() { co_await NextFrame(); }

Routine StageBoss::Move() {
  HoldHeight();
  co_await NextFrame();
}

void StageBoss::ChangePhase(int next) {
  // Set before the restart, so that the new routines choose their first pass by it.
  phase = next;
  StopShooting();
  ClearScreen();
  StartShooting();
}

void StageBoss::ClearScreen() { ObjRoot::CrashAllEnemiesAndBullets(); }

void StageBoss::StartShooting() {
  co_shoot1 = StartRoutine(Shooting(1));
  co_shoot2 = StartRoutine(Shooting(2));
}

void StageBoss::StopShooting() {
  StopRoutine(co_shoot1);
  StopRoutine(co_shoot2);
}

Routine StageBoss::Moving() {
  while (phase == 0) {
    Descend();
    co_await NextFrame();
  }
  for (;;) co_await Move();
}

Routine StageBoss::Shooting(int number) {
  RefreshDifficulty();
  while (phase == 0) co_await NextFrame();
  for (;;) {
    const Routine pass = number == 1 ? Shoot1() : Shoot2();
    co_await pass;
  }
}

}  // namespace lumenwick
