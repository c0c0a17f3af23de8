// The page "ending": the lantern shines again, until time is turned back for the next loop.
#pragma once

#include "app/page.h"

namespace lumenwick {

class Image;

class UIPageEnding final : public Page {
 public:
  UIPageEnding();

  void OnEnter() override { Init(); }
  void Foresee() const override;

 private:
  // A hero seen from behind, with its shadow.
  struct Figure {
    Image* _shadow = nullptr;
    Image* _body = nullptr;

    void Show(int chrid) const;
  };

  Figure& AddFigure(Vec2 at, float magnification);
  void Init();
  Routine EndingProc();

  Node* _frame;  // what is left when the picture has gone
  Node* _root;
  Node* _tobe;
  std::vector<Figure> _figures;  // the played hero, then the companions
};

}  // namespace lumenwick
