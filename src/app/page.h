// A full screen of the application, of which one is current at a time.
#pragma once

#include "app/ui_container.h"

namespace lumenwick {

class Page : public Node {
 public:
  using Node::Node;

  virtual void OnEnter() {}
  virtual void OnLeave() {}
  virtual void OnClickBack() {}  // the back key, when no dialog is open

  // Whether it stands still until the player acts, so that a message box over it cuts nothing
  // short.
  virtual bool WaitsForThePlayer() const { return false; }

  // As the fade to the page begins: has the pictures that it first shows made ready.
  virtual void Foresee() const {}

  void OnMessage(std::string_view message) override {
    if (message == kOnEnter) OnEnter();
    if (message == kOnLeave) OnLeave();
  }
};

}  // namespace lumenwick
