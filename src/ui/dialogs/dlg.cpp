#include "ui/dialogs/dlg.h"

#include "app/field.h"
#include "app/system_root.h"

namespace lumenwick {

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
  OnEnterDlg();
}

void UIDlg::OnCloseDlg() {
  if (!IsActive()) return;
  SystemRoot::EscapeTime();
  OnLeaveDlg();
  if (_pauseonopen) SystemRoot::DecPause();
  SystemRoot::PopDlg();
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
