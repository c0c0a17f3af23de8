/*
 * Lays out a heading over a scrolling list and runs the list's requests. A screen calls
 * BeginRequest, then NextRow for each row it adds, and EndRequest last, which gives the view its
 * full height and settles the status text.
 */
#include "ui/online/service_overlay.h"

#include "engine/canvas/scroll_view.h"
#include "ui/online/list_status.h"

namespace lumenwick {

ServiceOverlay::ServiceOverlay(std::string uiname, Caption title) : UIDlg(std::move(uiname), {}) {
  Image& panel = Frame({590, 860}, title);
  _heading = &Text(panel, {0, 358}, {kRowWidth, 40}, "", theme::kHeading);
  _about = &Text(panel, {0, 324}, {kRowWidth, 30}, "", theme::kNote);
  Image& well = Inset(panel, {0, -45}, {524, 690});
  _view = &ScrollList(well, {}, well.size - Vec2{12, 20});
  _rows = &_view->content.Add<Node>();
  _status = &well.Add<ListStatus>(kRowWidth);
}

std::function<bool()> ServiceOverlay::BeginRequest() {
  _rows->Destroy();
  _rows = &_view->content.Add<Node>();
  _height = 0;
  _view->SetContentHeight(0);
  _status->ShowLoading();
  // The number is captured by value: after a second call the first test compares 1 with 2 and
  // fails.
  return [this, request = ++_requests] { return request == _requests; };
}

Vec2 ServiceOverlay::NextRow(float height) {
  _height += height;
  // Two rows of 47 get their middles at -23.5 and -70.5, as y falls down the list.
  return {0, height / 2 - _height};
}

void ServiceOverlay::EndRequest(std::string_view whenEmpty) {
  _view->SetContentHeight(_height);
  _view->SetOffset(0);
  _status->ShowAnswer(_rows->children().empty(), whenEmpty);
}

}  // namespace lumenwick
