/*
 * Opens and closes dialogs, keeping the dialog stack and the pause in step with what is on screen.
 * Messages from the node tree and direct calls lead to the same two methods, OnOpenDlg and
 * OnCloseDlg. The back key and the close button both go through OnClickBack.
 */
#include "ui/dialogs/dlg.h"

#include <algorithm>
#include <span>

#include "app/field.h"
#include "app/system_root.h"
#include "ui/whereabouts.h"

namespace lumenwick {
namespace {

// A dialog may open under another, such as the message box, which then keeps the back key.
void RestackThoseOver(const UIDlg& dialog) {
  const std::vector<UIDlg*> open = OpenDialogs();
  const auto place = std::ranges::find(open, &dialog);
  if (place == open.end()) return;
  // Moves each one to the top from the lowest up, which keeps their order: if A joins the stack
  // above M but lies under it, M is pushed again and the stack ends as A, M.
  for (UIDlg* over : std::span(place + 1, open.end())) {
    SystemRoot::PopDlg(*over);
    SystemRoot::PushDlg(*over);
  }
}

}  // namespace

UIDlg::UIDlg(std::string uiname, Flags flags)
    : Node(std::move(uiname)), _pauseonopen(flags.pauseonopen), _enableback(flags.enableback) {
  size = kWholeScreen;
  touchable = true;
}

void UIDlg::OnMessage(std::string_view message) {
  if (message == kOnEnter) OnEnter();
  if (message == kOnLeave) OnLeave();
}

void UIDlg::OnOpenDlg() {
  SetActive(true);
  if (_pauseonopen) SystemRoot::IncPause();
  SystemRoot::PushDlg(*this);
  RestackThoseOver(*this);
  OnEnterDlg();
}

void UIDlg::OnCloseDlg() {
  // A second close must not reach DecPause, which would undo a pause that another dialog still
  // holds.
  if (!IsActive()) return;
  SystemRoot::EscapeTime();
  OnLeaveDlg();
  if (_pauseonopen) SystemRoot::DecPause();
  SystemRoot::PopDlg(*this);
  SetActive(false);
}

void UIDlg::OnClickBack() {
  SystemRoot::EscapeTime();
  if (_enableback) OnCloseDlg();
}

Image& UIDlg::Frame(Vec2 extent, Caption title) {
  Shade(*this);
  Image& panel = Panel(PopIn(*this), {}, extent);
  Ribbon(panel, title);
  CloseButton(panel, [this] { OnClickBack(); });
  return panel;
}

}  // namespace lumenwick
