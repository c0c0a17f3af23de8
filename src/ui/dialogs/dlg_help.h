// How to play: a list of topics, and the text of the chosen one.
#pragma once

#include "ui/dialogs/dlg.h"

namespace lumenwick {

class TextScroll;

class UIDlgHelp final : public UIDlg {
 public:
  UIDlgHelp();

  // `path` names both the topic's data text and the localized text of its title.
  void OnClickButton(std::string_view path);
  void OnClickBack() override;

 private:
  void OnEnterDlg() override { ShowButton(); }
  void ShowButton();

  Label* _title;
  Node* _buttonroot;
  Node* _textroot;
  TextScroll* _text;
};

}  // namespace lumenwick
