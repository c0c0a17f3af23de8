/*
 * Spends a span of frames either on random touches or on a real play by PlayOut. Romp chooses
 * between them, and Mash throws the dice for single acts. The acts share `_fingers`, where a slot
 * holds the place of a finger that is down and is empty otherwise, which keeps downs, moves and
 * lifts paired.
 */
#include "playtest/monkey.h"

#include "engine/engine.h"
#include "playtest/on_screen.h"
#include "playtest/play_report.h"
#include "playtest/story_reader.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

constexpr int kLongestSpell = 600;  // frames
constexpr std::array kFramesPerAct{1, 2, 5, 12};
constexpr Vec2 kLongestDrag{220, 220};
// Reaches 0.55 of the field to either side of the origin, so some blind touches fall beyond half
// of it.
constexpr Vec2 kBeyondTheCanvas = kFieldSize * 0.55f;

bool IsInAFight() {
  return SystemRoot::IsCurrentPage("game") && !SystemRoot::IsChangingPage() &&
         UIPageGame::instance->IsPlaying() && !SystemRoot::TopDlg();
}

}  // namespace

// Chance alone would never win a play, and would seldom stay in one for long enough to lose it.
void Monkey::Romp(int lastFrame) {
  const int spellEnd = std::min(_game.frame() + _random.Int(1, kLongestSpell), lastFrame);
  if (!IsInAFight() || OneIn(2)) return Mash(spellEnd);
  PlayOn(OneIn(3) ? spellEnd : lastFrame);
}

void Monkey::Mash(int lastFrame) {
  // One pace for the whole spell. The upper bound of Int is exclusive, as the indexing here needs.
  const int pace = kFramesPerAct[_random.Int(0, kFramesPerAct.size())];
  while (_game.frame() < lastFrame) {
    // After a first act, another follows with a chance of one in three, so a burst averages 1.5
    // acts: at pace 12 that is about one act in eight frames.
    for (bool acts = OneIn(pace); acts; acts = OneIn(3)) Act();
    _game.Step();
  }
  for (int finger = 0; finger < kFingerCount; ++finger) Lift(finger);
}

// It stops at the death or the clear, which the next spell is to disturb.
void Monkey::PlayOn(int lastFrame) {
  // Decided once for the spell. PlayOut asks `until` before it reads a story, so a spell that does
  // not read can leave the story open.
  const bool reads = !OneIn(4);
  const auto over = [&] {
    return _game.frame() >= lastFrame || !(IsInAFight() || (reads && IsStoryOpen()));
  };
  PlayOut(_game, {.idle = OneIn(4), .until = over});
}

void Monkey::Act() {
  if (OneIn(40)) return _game.Back();
  if (OneIn(120)) return _game.Suspend();
  // Three times in four the first finger, else one of the others.
  const int finger = OneIn(4) ? _random.Int(1, kFingerCount) : 0;
  if (!_fingers[finger]) return Press(finger);
  OneIn(4) ? Drag(finger) : Lift(finger);
}

void Monkey::Press(int finger) {
  _fingers[finger] = Aim();
  _game.Down(*_fingers[finger], finger);
}

// The finger must be down, which Act has checked.
void Monkey::Drag(int finger) {
  *_fingers[finger] += Within(kLongestDrag);
  _game.Move(*_fingers[finger], finger);
}

void Monkey::Lift(int finger) {
  // Empties the slot as it reads it, so a finger that is not down is left alone.
  if (const auto at = std::exchange(_fingers[finger], std::nullopt)) _game.Up(*at, finger);
}

Vec2 Monkey::Aim() {
  const std::vector<Node*> controls = Controls();
  if (controls.empty() || OneIn(4)) return Within(kBeyondTheCanvas);
  return CentreOf(*controls[_random.Int(0, std::ssize(controls))]);
}

Vec2 Monkey::Within(Vec2 reach) {
  return {_random.Float(-reach.x, reach.x), _random.Float(-reach.y, reach.y)};
}

}  // namespace lumenwick
