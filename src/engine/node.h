// An object of the scene's tree: it has a place and children, and is stepped, drawn and touched.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_state.h"
#include "engine/pointer_event.h"
#include "engine/scene_object.h"

namespace lumenwick {

class DrawList;

// A constructor builds the node's children. The node is awake while it and all its ancestors up to
// the scene's root are active.
class Node : public SceneObject {
 public:
  explicit Node(std::string name = {}) : name(std::move(name)) {}

  std::string name;

  Vec2 position;  // of the pivot, from the parent's pivot
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, counter-clockwise
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};

  float alpha = 1;             // of the node and all below it
  std::optional<Layer> layer;  // of the node and all below it; the parent's when not set
  bool clipsChildren = false;
  bool touchable = false;   // takes the touches within its bounds, whatever its alpha
  bool takesDrags = false;  // also those that begin on a descendant which does not

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Node& Adopt(std::unique_ptr<Node> child);

  // Takes the node out of the tree at once. Its memory lasts until the frame is over.
  void Destroy();

  Node* parent() const { return _parent; }
  const std::vector<std::unique_ptr<Node>>& children() const { return _children; }

  // The first descendant of that name, or of that type, depth first.
  Node* Find(std::string_view wanted) const;
  template <class T>
  T* Find() const {
    for (const auto& child : _children) {
      if (T* match = dynamic_cast<T*>(child.get())) return match;
      if (T* match = child->Find<T>()) return match;
    }
    return nullptr;
  }

  bool IsActive() const { return _active; }
  void SetActive(bool active);

  Rect bounds() const { return Rect::FromPivot(size, pivot); }
  Transform ToParent() const { return Transform::Of(position, scale, rotation); }
  Transform ToCanvas() const;

  virtual void OnMessage(std::string_view /*message*/) {}

  virtual void OnInitializePotentialDrag(PointerEvent& /*event*/) {}
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}  // follows every down, without fail

  // The wheel, positive away from the player. False passes it on to the parent.
  virtual bool OnScroll(float /*notches*/) { return false; }

 protected:
  virtual void OnCreate() {}  // once, before the first OnEnable
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Update() {}     // once a frame while awake, parents before their children
  virtual void OnSuspend() {}  // the application goes to the background
  virtual void Draw(DrawList& /*list*/, const DrawState& /*state*/) const {}

 private:
  friend class Scene;

  template <class Visitor>
  void ForEachChild(Visitor visit);

  void Wake();
  void Sleep();

  // Calls `hook` on the awake nodes of this subtree, which the hook may rearrange.
  void Broadcast(void (Node::*hook)());

  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  bool _active = true;
  bool _created = false;
};

}  // namespace lumenwick
