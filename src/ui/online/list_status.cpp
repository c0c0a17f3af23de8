/*
 * Switches between a spinner and a note in the place of a list; both parts start out active, so
 * one of the two calls must come before it is seen.
 */
#include "ui/online/list_status.h"

#include "app/resource_mgr.h"
#include "services/gpgs_util.h"

namespace lumenwick {

ListStatus::ListStatus(float width)
    : _spinner(Picture(*this, {}, "panel_hud", {112, 112})),
      _note(Text(*this, {}, {width, 160}, "", theme::kBody.In(theme::kMist))) {
  // It sits inside the dark square, so hiding the square hides both.
  Spinner(_spinner, {});
}

void ListStatus::ShowLoading() {
  _spinner.SetActive(true);
  _note.SetActive(false);
}

void ListStatus::ShowAnswer(bool empty, std::string_view whenEmpty) {
  _spinner.SetActive(false);
  _note.SetActive(empty);
  // Chosen anew at each answer, since the player may have signed in or out in the meantime.
  _note.SetText(ResourceMgr.LocalText(GPGSUtil::IsSignedIn() ? whenEmpty : "servicessignedout"));
}

}  // namespace lumenwick
