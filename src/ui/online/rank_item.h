// One row of a board.
#pragma once

#include "services/board_rows.h"
#include "ui/layout.h"

namespace lumenwick {

class UIRankItem final : public Node {
 public:
  static constexpr float kPitch = 47;  // from one row to the next

  explicit UIRankItem(float width);

  Image* _back;
  Label* _rank;
  Label* _name;
  Label* _score;

  void Set(int rank, std::int64_t score, bool player);
  void SetTime(int rank, float time, bool player);
  void SetUserName(std::string_view username) { _name->SetText(username); }

  // Fills the row, and shows it.
  void Show(const BoardRow& row, bool bosstime);

 private:
  void Fill(int rank, std::string_view score, eAlign align, bool player);
};

}  // namespace lumenwick
