/*
 * Keeps a press for a finger that is down on a node, from Begin, which sends OnPointerDown, to
 * End, which sends OnPointerUp. A move past the threshold may hand the press to an ancestor that
 * takes drags: the first node then gets a cancelled up and the ancestor a down.
 */
#include "engine/pointer_router.h"

#include <algorithm>

#include "engine/scene.h"

namespace lumenwick {
namespace {

constexpr float kDragThreshold = 12;  // canvas units

// The ancestor that takes a drag away from `target`, or null.
Node* DragTaker(const Node& target) {
  Node* taker = target.takesDrags ? nullptr : target.parent();
  while (taker && !taker->takesDrags) taker = taker->parent();
  return taker;
}

}  // namespace

// A handler may deactivate any node, which ends presses: none is held across a call to a node.

void PointerRouter::Down(PointerEvent event) {
  if (Press* lost = Find(event.id)) End(*lost, true);
  Node* target = _scene.HitTest(event.canvas);
  if (!target) return;
  target->OnInitializePotentialDrag(event);
  Begin(*target, event, !event.useDragThreshold);
}

void PointerRouter::Move(const PointerEvent& event) {
  Press* press = Find(event.id);
  if (!press) return;
  const PointerEvent previous = std::exchange(press->event, event);
  // Measured from the start of the press, so slow movement adds up: 11 units are held back, 12 are
  // passed on. Once dragging, distance no longer matters.
  if (!press->dragging && (event.canvas - press->start).Length() < kDragThreshold) return;
  press->dragging = true;

  if (Node* taker = DragTaker(*press->target)) {
    End(*press, true);
    // Begins at the previous position, so that the OnDrag below brings the taker the movement that
    // crossed the threshold.
    Begin(*taker, previous, true);
    press = Find(event.id);
    if (!press) return;
    press->event = event;
  }
  press->target->OnDrag(event);
}

void PointerRouter::Up(const PointerEvent& event) {
  Press* press = Find(event.id);
  if (!press) return;
  press->event = event;
  End(*press, false);
}

void PointerRouter::Scroll(Vec2 point, float notches) {
  Node* node = _scene.HitTest(point);
  while (node && !node->OnScroll(notches)) node = node->parent();
}

void PointerRouter::Release(const Node& node) {
  for (;;) {
    const auto press = std::ranges::find(_presses, &node, &Press::target);
    if (press == _presses.end()) return;
    End(*press, true);
  }
}

void PointerRouter::CancelAll() {
  while (!_presses.empty()) End(_presses.back(), true);
}

PointerRouter::Press* PointerRouter::Find(int id) {
  const auto press = std::ranges::find(_presses, id, [](const Press& p) { return p.event.id; });
  return press == _presses.end() ? nullptr : &*press;
}

void PointerRouter::Begin(Node& target, const PointerEvent& event, bool dragging) {
  if (!target.IsAwake()) return;
  // Listed before the call, so that a node deactivated in its own OnPointerDown still gets its up.
  _presses.push_back({&target, event, event.canvas, dragging});
  target.OnPointerDown(event);
}

void PointerRouter::End(Press& press, bool cancelled) {
  // The last press fills the gap. The ended one is off the list before its node hears of it, so a
  // handler that leads to Release cannot end it twice.
  Press ended = std::exchange(press, _presses.back());
  _presses.pop_back();
  ended.event.cancelled = cancelled;
  ended.target->OnPointerUp(ended.event);
}

}  // namespace lumenwick
