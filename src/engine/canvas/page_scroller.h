// A row of pages that is swiped sideways and comes to rest with one of them in the middle.
#pragma once

#include "engine/canvas/drag_area.h"
#include "engine/canvas/event.h"

namespace lumenwick {

class Button;

class PageScroller : public DragArea {
 public:
  // `step` is the distance from one page to the next.
  PageScroller(Vec2 window, float step) : _step(step) { size = window; }

  // Told as soon as a page is chosen, also when it is the same one and before the row is there.
  Event<int> onPageChanged;

  // One for each page, if any. That of the chosen page is not interactable.
  std::vector<Button*> pageButtons;

  template <class T, class... Args>
  T& AddPage(Args&&... args) {
    T& page = _container.Add<T>(std::forward<Args>(args)...);
    page.position.x = _step * (_container.children().size() - 1);
    ++_pageCount;
    return page;
  }

  // Leaves only the first `count` pages active.
  void SetScreen(int count);

  void SetPage(int page);
  void SetPageImmediatly(int page);

  int pageCount() const { return _pageCount; }
  int CurrentPage() const;  // the one nearest to the middle

  // 0 on the first page, and a step less on each further one.
  float containerpos() const { return _container.position.x; }

  bool OnScroll(float notches) override;

 protected:
  void OnGrab() override { _grabbedPage = CurrentPage(); }
  void OnPull(Vec2 movement) override;
  void OnRelease(Vec2 velocity) override;
  void Coast(float seconds) override;

 private:
  int Limited(int page) const { return Clamp(page, 0, std::max(_pageCount - 1, 0)); }
  float PositionOf(int page) const { return _step * -page; }

  Node& _container = Add<Node>();
  float _step;
  int _pageCount = 0;
  int _chosenPage = 0;
  int _grabbedPage = 0;
  float _wheel = 0;  // the part of a notch that has not yet turned a page
};

}  // namespace lumenwick
