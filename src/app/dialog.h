// What the application root needs of a dialog on its stack.
#pragma once

namespace lumenwick {

class Dialog {
 public:
  virtual void OnClickBack() = 0;

 protected:
  ~Dialog() = default;
};

}  // namespace lumenwick
