// The two lessons of a first play, each closed by the gesture that it teaches.
#pragma once

#include "engine/canvas/animator.h"
#include "ui/dialogs/dlg.h"

namespace lumenwick {

class UIDlgTutorial final : public UIDlg {
 public:
  static inline UIDlgTutorial* instance = nullptr;

  UIDlgTutorial();
  ~UIDlgTutorial() override { instance = nullptr; }

  // Offers a lesson, unless it has been learnt or this is a boss attack.
  void Init(int id);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void LayOutMoveLesson();
  void LayOutPowerUpLesson();
  void OnClickNext();
  void OnDoubleTap();

  Node* _tutorial1;
  Node* _tutorial2;
  Animator* _finger;

  int tutorialid = 0;
  double lasttaptime = 0;        // real time
  std::optional<int> pointerid;  // of the first finger, while it is down
};

}  // namespace lumenwick
