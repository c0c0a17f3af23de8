#include "engine/canvas/page_scroller.h"

#include "engine/canvas/button.h"

namespace lumenwick {
namespace {

constexpr float kEasing = 12;       // per second
constexpr float kArrived = 0.25f;   // units
constexpr float kFlickSpeed = 300;  // units per second
constexpr float kGiveBeyondEnds = 0.3f;

}  // namespace

void PageScroller::SetScreen(int count) {
  const int current = CurrentPage();
  const auto& pages = _container.children();
  const int all = static_cast<int>(pages.size());
  _pageCount = Clamp(count, 0, all);
  for (int i = 0; i < all; ++i) pages[i]->SetActive(i < _pageCount);
  SetPageImmediatly(current);
}

void PageScroller::SetPage(int page) {
  if (_pageCount == 0) return;
  _chosenPage = Limited(page);
  onPageChanged.Invoke(_chosenPage);
  for (int i = 0; Button * button : pageButtons) button->interactable = i++ != _chosenPage;
}

void PageScroller::SetPageImmediatly(int page) {
  _container.position.x = PositionOf(Limited(page));
  SetPage(page);
}

int PageScroller::CurrentPage() const { return Limited(FloorToInt(0.5f - containerpos() / _step)); }

bool PageScroller::OnScroll(float notches) {
  _wheel += notches;
  const int pages = TruncToInt(Clamp<float>(_wheel, -_pageCount, _pageCount));
  _wheel = std::fmod(_wheel, 1.0f);
  if (pages != 0) SetPage(_chosenPage - pages);
  return true;
}

void PageScroller::OnPull(Vec2 movement) {
  const float wanted = containerpos() + movement.x;
  const bool beyondEnds = wanted > 0 || wanted < PositionOf(_pageCount - 1);
  _container.position.x += movement.x * (beyondEnds ? kGiveBeyondEnds : 1);
}

// A flick turns the page even when it was too short to bring the next one to the middle.
void PageScroller::OnRelease(Vec2 velocity) {
  int page = CurrentPage();
  if (page == _grabbedPage && std::abs(velocity.x) > kFlickSpeed) page += velocity.x < 0 ? 1 : -1;
  SetPage(page);
}

void PageScroller::Coast(float seconds) {
  const float target = PositionOf(_chosenPage);
  const float left = (containerpos() - target) * Decay(kEasing, seconds);
  _container.position.x = std::abs(left) < kArrived ? target : target + left;
}

}  // namespace lumenwick
