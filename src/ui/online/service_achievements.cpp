/*
 * Builds a list of the game's achievements, with a card for each one that the service reports.
 * Opening the screen blanks both texts and sends a request; the answer goes to Fill, which adds
 * the cards and then ends the request. An answer that a later opening has overtaken is dropped.
 */
#include "ui/online/service_achievements.h"

#include <algorithm>

#include "services/achievements.h"
#include "services/gpgs_util.h"

namespace lumenwick {

using Achievement = GameServices::Achievement;

void ServiceAchievements::OnEnterDlg() {
  _heading->SetText("");
  _about->SetText("");
  GPGSUtil::client().LoadAchievements(
      [this, isNewest = BeginRequest()](const std::vector<Achievement>& achievements) {
        if (isNewest()) Fill(achievements);
      });
}

void ServiceAchievements::Fill(const std::vector<Achievement>& achievements) {
  for (const std::string_view shortName : kAchievements) {
    // Going through kAchievements keeps the cards in the game's own order; an achievement missing
    // from the answer gets no card.
    const auto found = std::ranges::find(achievements, AchievementId(shortName), &Achievement::id);
    if (found != achievements.end()) AddRow(shortName, found->completed);
  }
  // Stands before the return, so that an empty answer also ends the request and names its reason.
  EndRequest("servicesunreachable");
  if (achievements.empty()) return;

  // The total is the size of the answer, not the number of cards.
  const auto earned = std::ranges::count_if(achievements, &Achievement::completed);
  _heading->SetText(Format("{0} / {1}", earned, achievements.size()));
  _about->SetText(GPGSUtil::client().localPlayer().name);
}

void ServiceAchievements::AddRow(std::string_view shortName, bool completed) {
  // A card of 88 in a row of 94 leaves a gap of 6.
  Image& card = Card(list(), NextRow(94), {kRowWidth, 88});
  card.name = shortName;
  Icon(card, {-194, 2}, completed ? "icon_medal" : "icon_lock", 56).alpha = completed ? 1 : 0.5f;
  Text(card, {10, 18}, {330, 34}, Localized(Format("ach_{0}", shortName)),
       theme::kHeading.Sized(26).In(completed ? theme::kGold : theme::kCream).Left());
  Text(card, {34, -15}, {378, 28}, Localized(Format("ach_{0}_about", shortName)),
       theme::kNote.Left());
  if (completed) Icon(card, {204, 16}, "icon_check", 36).name = "earned";
}

}  // namespace lumenwick
