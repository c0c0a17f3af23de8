// The base of every dialog: modal, on the dialog stack while it is open, and perhaps a pause.
#pragma once

#include "app/dialog.h"
#include "ui/layout.h"

namespace lumenwick {

class UIDlg : public Node, public Dialog {
 public:
  struct Flags {
    bool pauseonopen = false;
    bool enableback = true;
  };

  UIDlg(std::string uiname, Flags flags);

  bool _pauseonopen;
  bool _enableback;

  void OnMessage(std::string_view message) override;
  void OnEnter() { OnOpenDlg(); }
  void OnLeave() { OnCloseDlg(); }

  void OnOpenDlg();
  void OnCloseDlg();  // nothing when it is closed already
  void OnClickBack() override;

 protected:
  virtual void OnEnterDlg() {}
  virtual void OnLeaveDlg() {}  // not when a change of page takes the dialog away

  // The usual dialog: the shade, and a panel that pops in with its title and a close button that
  // does what the back key does. Returns the panel.
  Image& Frame(Vec2 extent, Caption title);
};

}  // namespace lumenwick
