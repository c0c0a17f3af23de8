// Hands each finger to the node that it came down on, and sees to it that every down gets its up.
#pragma once

#include <vector>

#include "engine/pointer_event.h"

namespace lumenwick {

class Node;
class Scene;

class PointerRouter {
 public:
  explicit PointerRouter(Scene& scene) : _scene(scene) {}

  void Down(PointerEvent event);
  void Move(const PointerEvent& event);
  void Up(const PointerEvent& event);
  void Scroll(Vec2 point, float notches);

  // Takes away the fingers of one node, or of all.
  void Release(const Node& node);
  void CancelAll();

 private:
  struct Press {
    Node* target;
    PointerEvent event;  // the latest
    Vec2 start;
    bool dragging;
  };

  Press* Find(int id);
  void Begin(Node& target, const PointerEvent& event, bool dragging);
  void End(Press& press, bool cancelled);

  Scene& _scene;
  std::vector<Press> _presses;
};

}  // namespace lumenwick
