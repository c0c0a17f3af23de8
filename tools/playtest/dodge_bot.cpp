/*
 * Steers the hero by dragging one finger, and taps with a second to use the power-up. Act queues a
 * sight of the field every frame and judges from the oldest one, at longest 12 frames old. Every
 * sixth frame it picks a new goal from that judgement; in the frames between, Drag goes on towards
 * the last goal.
 */
#include "playtest/dodge_bot.h"

#include <algorithm>

#include "app/vx_math.h"
#include "playtest/route.h"
#include "progress/user_data.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

constexpr std::size_t kReactionFrames = 12;
constexpr std::size_t kThreatsInMind = 10;
constexpr int kFramesPerDecision = 6;
constexpr float kPlaceError = 8;      // pixels
constexpr float kSpeedError = 0.12f;  // of the speed
constexpr float kFingerSpeed = 360;   // canvas units in a real second

// Clear of the status bar and its buttons.
constexpr Rect kFingerRoom{{-300, -400}, {300, 200}};
constexpr Vec2 kFingerRest{0, -150};
constexpr int kSecondFinger = 1;

}  // namespace

void DodgeBot::Act() {
  ++_frame;
  _sights.push_back(Sight::OfField());
  // Thirteen sights are kept, so the front one is 12 frames behind the newest.
  if (_sights.size() > kReactionFrames + 1) _sights.pop_front();
  if (!_finger) {
    _finger = kFingerRest;
    _goal = UIPageGame::_playerpos();
    return _game.Down(*_finger);
  }
  if (_frame % kFramesPerDecision == 0) {
    const Sight sight = Judge();
    // The finger's speed is in real time, the route's in game time: at a time scale of 0.5 the
    // hero gets twice as far in a game second.
    const float heroSpeed = kFingerSpeed * UserData.movespeed / SystemRoot::timeScale;
    _goal = ChooseRoute(sight, UIPageGame::instance->_playerobj, heroSpeed);
    UsePowerUp(sight);
  }
  Drag();
}

// Where it believes things to be by now. Of the threats it can follow only the nearest.
Sight DodgeBot::Judge() {
  const auto error = [this](float most) {
    return Vec2{_misjudgement.Float(-most, most), _misjudgement.Float(-most, most)};
  };
  Sight seen = _sights.front();
  for (Sight::Thing& threat : seen.threats) {
    threat.pos += error(kPlaceError);
    threat.velocity += error(kSpeedError * threat.velocity.Length());
  }
  Sight now = seen.Extrapolated(SystemRoot::time());
  std::ranges::stable_sort(now.threats, {}, [](const Sight::Thing& threat) {
    // Measured to the threat's edge, so a big one counts as nearer than a small one at the same
    // distance.
    return VXMath::Dist(threat.pos, UIPageGame::_playerpos()) - threat.radius;
  });
  now.threats.resize(std::min(now.threats.size(), kThreatsInMind));
  return now;
}

void DodgeBot::LetGo() {
  if (_finger) _game.Up(*_finger);
  _finger.reset();
}

void DodgeBot::Drag() {
  constexpr float kLongestMove = kFingerSpeed * Harness::kFrameTime;
  const Vec2 wanted = (_goal - UIPageGame::_playerpos()) / UserData.movespeed;
  // A move within the limit is made whole, and one of twice the limit is halved. The max also
  // prevents a division by zero at the goal.
  const Vec2 next = *_finger + wanted * (kLongestMove / std::max(wanted.Length(), kLongestMove));
  // At the edge the finger lifts, and the next Act sets it down at its rest, to drag on from
  // there.
  if (!kFingerRoom.Contains(next)) return LetGo();
  _finger = next;
  _game.Move(next);
}

void DodgeBot::UsePowerUp(const Sight& sight) {
  if (UserData.powergauge < RunState::kFullGauge || UserData.powertime > 0) return;
  // Judge keeps at most ten threats, so this means fewer than a full mind; the gauge is then saved
  // unless a boss is there.
  if (sight.threats.size() < kThreatsInMind &&
      std::ranges::none_of(sight.targets, &Sight::Target::boss)) {
    return;
  }
  _game.Down(kFingerRest, kSecondFinger);
  _game.Up(kFingerRest, kSecondFinger);
}

}  // namespace lumenwick
