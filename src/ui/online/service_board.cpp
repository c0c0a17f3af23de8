/*
 * Shows one leaderboard as a list of rows. Show stores the chosen board and opens the dialog,
 * whose OnEnterDlg reads that choice for the texts and the request. The rows arrive in Fill, which
 * adds them from the top down and then ends the request.
 */
#include "ui/online/service_board.h"

#include "app/resource_mgr.h"
#include "app/system_root.h"
#include "ui/online/rank_item.h"

namespace lumenwick {
namespace {

constexpr int kMostRows = 100;

}  // namespace

void ServiceBoard::Show(BoardChoice board) {
  // Must come before ShowUI, since OnEnterDlg works from _board.
  instance->_board = board;
  SystemRoot::ShowUI("serviceboard");
}

void ServiceBoard::OnEnterDlg() {
  _heading->SetText(_board.title());
  _about->SetText(ResourceMgr.LocalText(_board.bosstime ? "boardtimeabout" : "boardscoreabout"));
  LoadBoardRows(_board.id(), kMostRows, BeginRequest(),
                [this](const BoardRows& rows) { Fill(rows); });
}

void ServiceBoard::Fill(const BoardRows& rows) {
  for (const BoardRow& row : rows.top) AddRow(row);
  // A row from below the top ones, if there is one, goes last.
  if (rows.below) AddRow(*rows.below);
  EndRequest("boardempty");
}

void ServiceBoard::AddRow(const BoardRow& row) {
  Place<UIRankItem>(list(), NextRow(UIRankItem::kPitch), kRowWidth).Show(row, _board.bosstime);
}

}  // namespace lumenwick
