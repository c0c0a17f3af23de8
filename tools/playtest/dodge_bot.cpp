#include "playtest/dodge_bot.h"

#include <algorithm>

#include "playtest/route.h"
#include "progress/user_data.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

constexpr std::size_t kReactionFrames = 12;
constexpr int kFramesPerDecision = 4;
constexpr float kFingerSpeed = 360;  // canvas units in a real second

// Clear of the status bar and its buttons.
constexpr Rect kFingerRoom{{-300, -400}, {300, 200}};
constexpr Vec2 kFingerRest{0, -150};
constexpr int kSecondFinger = 1;

constexpr std::size_t kThreatsWorthAPowerUp = 12;

}  // namespace

void DodgeBot::Act() {
  ++_frame;
  _sights.push_back(Sight::OfField());
  if (_sights.size() > kReactionFrames + 1) _sights.pop_front();
  if (!_finger) {
    _finger = kFingerRest;
    _goal = UIPageGame::_playerpos();
    return _game.Down(*_finger);
  }
  if (_frame % kFramesPerDecision == 0) {
    const Sight sight = _sights.front().Extrapolated(SystemRoot::time());
    const float heroSpeed = kFingerSpeed * UserData.movespeed / SystemRoot::timeScale;
    _goal = ChooseRoute(sight, UIPageGame::instance->_playerobj, heroSpeed);
    UsePowerUp(sight);
  }
  Drag();
}

void DodgeBot::LetGo() {
  if (_finger) _game.Up(*_finger);
  _finger.reset();
}

void DodgeBot::Drag() {
  constexpr float kLongestMove = kFingerSpeed * Harness::kFrameTime;
  const Vec2 wanted = (_goal - UIPageGame::_playerpos()) / UserData.movespeed;
  const Vec2 next = *_finger + wanted * (kLongestMove / std::max(wanted.Length(), kLongestMove));
  if (!kFingerRoom.Contains(next)) return LetGo();
  _finger = next;
  _game.Move(next);
}

void DodgeBot::UsePowerUp(const Sight& sight) {
  if (UserData.powergauge < RunState::kFullGauge || UserData.powertime > 0) return;
  if (sight.threats.size() < kThreatsWorthAPowerUp &&
      std::ranges::none_of(sight.targets, &Sight::Target::boss)) {
    return;
  }
  _game.Down(kFingerRest, kSecondFinger);
  _game.Up(kFingerRest, kSecondFinger);
}

}  // namespace lumenwick
