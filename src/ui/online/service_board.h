// The service's own leaderboard screen: one board at length.
#pragma once

#include "services/board_rows.h"
#include "ui/online/board_choice.h"
#include "ui/online/service_overlay.h"

namespace lumenwick {

class ServiceBoard final : public ServiceOverlay {
 public:
  // Set while the dialog exists. The static Show writes through it without a test, so the dialog
  // must have been built by then.
  static inline ServiceBoard* instance = nullptr;

  ServiceBoard() : ServiceOverlay("serviceboard", Localized("boardall")) { instance = this; }
  ~ServiceBoard() override { instance = nullptr; }

  static void Show(BoardChoice board);

 private:
  void OnEnterDlg() override;
  void Fill(const BoardRows& rows);
  void AddRow(const BoardRow& row);

  // Chosen in Show and kept while the list fills, since AddRow needs its bosstime for each row.
  BoardChoice _board;
};

}  // namespace lumenwick
