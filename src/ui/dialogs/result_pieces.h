// The ornaments of the two results.
#pragma once

#include "ui/layout.h"

namespace lumenwick {

// A few words on a small ribbon, which comes down like a stamp each time it appears.
Node& Stamp(Node& parent, Vec2 at, std::string_view textid);

// The letter of a rank on its medal.
class RankMedal final : public Node {
 public:
  explicit RankMedal(float side);

  void Show(int rank);

 private:
  Node& _stamp;
  Image& _medal;
};

}  // namespace lumenwick
