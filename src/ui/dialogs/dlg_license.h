// The libraries, fonts and instruments that the game is made with, and their licences.
#pragma once

#include "ui/dialogs/dlg.h"

namespace lumenwick {

class TextScroll;

class UIDlgLicense final : public UIDlg {
 public:
  static inline UIDlgLicense* instance = nullptr;

  UIDlgLicense();
  ~UIDlgLicense() override { instance = nullptr; }

  // Fills the dialog and opens it.
  static void SetDlg();

 private:
  TextScroll* _text;
};

}  // namespace lumenwick
