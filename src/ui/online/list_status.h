// What stands in a list's place while the service is being asked, and when it had nothing to say.
#pragma once

#include "ui/layout.h"

namespace lumenwick {

class ListStatus final : public Node {
 public:
  explicit ListStatus(float width);

  Node& _spinner;

  void ShowLoading();

  // `whenEmpty` is a text's id. A player who is signed out is told that instead.
  void ShowAnswer(bool empty, std::string_view whenEmpty);

 private:
  Label& _note;
};

}  // namespace lumenwick
