// A label for a whole number, written anew only in a frame in which that has changed.
#pragma once

#include "app/format.h"
#include "engine/canvas/label.h"

namespace lumenwick {

class UINumText final : public Label {
 public:
  std::string _format = "{0}";

  void Set(int num) { dirty |= std::exchange(cur_num, num) != num; }

 private:
  static constexpr int kNeverSet = 1'999'999'999;

  void Update() override {
    if (std::exchange(dirty, false)) SetText(Format(_format, cur_num));
  }

  int cur_num = kNeverSet;
  bool dirty = true;
};

}  // namespace lumenwick
