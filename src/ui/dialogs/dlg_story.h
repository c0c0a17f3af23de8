// A box that types out a scene page by page, and waits for a tap after each.
#pragma once

#include "engine/canvas/animator.h"
#include "ui/dialogs/dlg.h"

namespace lumenwick {

struct StoryScript;

class UIDlgStory final : public UIDlg {
 public:
  static inline UIDlgStory* instance = nullptr;

  UIDlgStory();
  ~UIDlgStory() override { instance = nullptr; }

  // Shows nothing in a boss attack, in a play that is over, or for a script that is not whole.
  void Init(std::string_view path);

 private:
  void SetFormat(const StoryScript& script);
  Routine ShowPages();
  Routine Type(std::string page);
  void ShowFinger(bool show);
  void OnClickNext() { ShowFinger(false); }

  Node* _frame;
  Image* _framebg;
  Image* _framewaku;
  Label* _text;
  Animator* _finger;

  float _colwait = 0;  // real seconds to a character
  std::vector<std::string> _pages;
  bool waitingclick = false;
};

}  // namespace lumenwick
