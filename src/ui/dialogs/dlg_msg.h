// The one message box: a notice with OK, or a question with Yes and No.
#pragma once

#include "ui/dialogs/dlg.h"

namespace lumenwick {

class UIDlgMsg final : public UIDlg {
 public:
  static inline UIDlgMsg* instance = nullptr;

  UIDlgMsg();
  ~UIDlgMsg() override { instance = nullptr; }

  // A routine that lasts until the box is gone: a question when `_result` is given, else a notice.
  // When another message or a change of page takes the box away, it ends without an answer.
  static Routine Show(std::string title, std::string text, std::function<void(bool)> _result = {});

  // A notice whose `answered` runs once the player has answered it: not when it is taken away.
  static Routine Notice(std::string title, std::string text, Action answered);

  // A question whose `action` runs on Yes, once the box is gone.
  static void Show(std::string_view title, std::string_view text, Action action);
  static Routine ShowProc(std::string title, std::string text, Action action);

  static void SetDlg(std::string_view title, std::string_view text, bool ok);

  void OnOk() { Answer(true); }
  void OnCancel() { Answer(false); }
  void OnClickBack() override;

 private:
  static Routine Run(std::string title, std::string text, bool ok,
                     std::function<void(bool)> answered);
  void FitFrame();
  void Answer(bool yes);
  Routine CloseIfAbandoned();

  Image* _frame;
  Node* _titleroot;
  Label* _title;
  Label* _text;
  Node* _ok;
  Node* _yesno;

  int _serial = 0;              // of the message in the box
  std::optional<bool> _answer;  // to that message
};

}  // namespace lumenwick
