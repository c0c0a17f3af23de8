/*
 * Builds the bar once and then only switches its parts and rewrites its numbers. The high score
 * has a root of its own beside that of the other parts, so Show can hide it alone and leave its
 * row to the boss time. The static calls of the class go through the instance, so the bar must
 * exist before them.
 */
#include "ui/status/top_info.h"

#include "app/field.h"
#include "ui/layout.h"
#include "ui/status/status_layout.h"
#include "world/page_game.h"

namespace lumenwick {

using namespace status_layout;

UITopInfo::UITopInfo() : Node("topinfo") {
  instance = this;
  layer = layer::kPageFront;  // under the gauges and the page's labels, which stand on it

  // Only the board's lower edge is on the screen.
  Picture(*this, {0, kBarBottom + 80}, "panel_hud", {kFieldSize.x + 60, 160});
  Picture(*this, {0, kBarBottom + 4}, "white", {kFieldSize.x, 2}).color = theme::kGold;

  _gameuiroot = &Place(*this, {});
  Inset(*_gameuiroot, {kScoreX, 438}, {kScoreWidth + 16, 74});
  _score.label =
      &Text(*_gameuiroot, {kScoreX, 452}, {kScoreWidth, 42}, "", theme::kNumber.Sized(32));

  _highscoreroot = &Place(*this, kRecordRow);
  Icon(*_highscoreroot, kRecordIcon, "icon_crown", kRecordIconSide);
  _highscore.label = &Text(*_highscoreroot, kRecordText, kRecordTextSize, "", kRecordLook);

  Icon(*_gameuiroot, {298, 460}, "icon_coin", 26);
  _gold = &Text<UINumText>(*_gameuiroot, {206, 460}, {150, 30},
                           theme::kNumber.Sized(22).In(theme::kPaleGold).Right());
  _gold->_format = "{0:n0}";

  _combo = &Text<UINumText>(*_gameuiroot, {182, 419}, {104, 38}, theme::kNumber.Sized(30).Right());
  Text(*_gameuiroot, {182, kStageRow.y}, {104, 26}, Localized("status_combo"),
       theme::kNote.Right());

  // The page is looked up at the press and not here, so the bar may be built before it.
  IconButton(*_gameuiroot, {278, 408}, "icon_pause", [] { UIPageGame::instance->OnClickPause(); });
}

void UITopInfo::Score::Set(std::int64_t value) {
  // Before the first call shown is empty, which differs from every number, so even a first 0 is
  // written. After that an equal value leaves the text alone.
  if (std::exchange(shown, value) != value) label->SetText(Format("{0:n0}", value));
}

void UITopInfo::Show(bool game, bool highscore) {
  SetActive(game);
  _gameuiroot->SetActive(game);
  _highscoreroot->SetActive(highscore);
}

}  // namespace lumenwick
