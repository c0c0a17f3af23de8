/*
 * Counts a number up from zero while a gauge fills, and shows the medal, colour and XP of the rank
 * that the count has reached. Init must come before AniProc: it stores the thresholds and the
 * target and clears what an earlier run left. AniProc then calls ShowCount once a frame, and
 * ShowCount writes curnum, from which GetRank works out the rank.
 */
#include "ui/dialogs/result_item.h"

#include "app/format.h"
#include "app/system_root.h"

namespace lumenwick {
namespace {

constexpr Vec2 kGaugeSize{120, 20};
constexpr float kExpTime = 0.3f;
constexpr std::array kRankColors{kGrey, kRed, kYellow, kGreen, kBlue};

}  // namespace

UIResultItem::UIResultItem(std::string_view textid) : Node(std::string(textid)) {
  Inset(*this, {}, {520, 84});
  Text(*this, {-96, 20}, {144, 28}, Localized(textid), theme::kNote.Left());
  _num = &Text(*this, {-31, -15}, {274, 42}, "", theme::kNumber.Sized(32).Left());
  _exp =
      &Text<UIAniNum>(*this, {176, 15}, {132, 32}, theme::kBody.Sized(24).In(theme::kLeaf).Right());

  _gaugefill = &Gauge(*this, {182, -18}, kGaugeSize, kGrey);
  // The notches hang from the gauge's background, not from its fill, and their origin is its left
  // end, so a notch's x is its distance along the gauge.
  Node& notches = Place(*_gaugefill->parent(), {-kGaugeSize.x / 2, 0});
  for (Node*& mark : _marks) mark = &Picture(notches, {}, "white", {2, kGaugeSize.y - 6});

  _rank = &Place<RankMedal>(*this, {-216, 0}, 78);
  _newrecord = &Stamp(*this, {12, 24}, "result_newrecord");
}

void UIResultItem::Init(const RewardRankData& rankdata, std::int64_t num, float duration) {
  _rankdata = rankdata;
  targetnum = num;
  curnum = 0;
  currank = 0;
  _duration = duration;
  animate = false;

  _gaugefill->fillAmount = 0;
  _gaugefill->color = kRankColors[currank];
  _num->SetText("");
  _rank->Show(currank);
  _exp->Init(kExpTime, 0);
  _newrecord->SetActive(false);
  for (std::size_t i = 0; i < _marks.size(); ++i) {
    // With a top threshold of 600, a threshold of 150 stands at 150 * 120 / 600 = 30.
    _marks[i]->position.x = static_cast<float>(_rankdata._rank[i]) * kGaugeSize.x / TopThreshold();
  }
}

Routine UIResultItem::AniProc() {
  animate = true;
  const double start = SystemRoot::clock();
  // Delta stops at _duration, so the passes that only wait for the XP label keep showing the final
  // count.
  for (float delta = 0; delta < _duration || _exp->IsAnimating();) {
    delta = std::min(static_cast<float>(SystemRoot::clock() - start), _duration);
    ShowCount(delta);
    co_await NextFrame();
  }
  animate = false;
}

float UIResultItem::TopThreshold() const {
  // At least 1, since it is used as a divisor.
  return static_cast<float>(std::max(_rankdata._rank.back(), 1));
}

void UIResultItem::ShowCount(float delta) {
  // The last pass takes targetnum itself, since a float cannot hold every large integer.
  curnum = delta < _duration
               ? static_cast<std::int64_t>(static_cast<float>(targetnum) * delta / _duration)
               : targetnum;
  _num->SetText(Format("{0:n0}", curnum));
  _gaugefill->fillAmount = delta * static_cast<float>(curnum) / TopThreshold() / _duration;

  // currank takes the new rank while the old one is compared. Without this return the medal would
  // start its stamp again on every frame.
  if (std::exchange(currank, GetRank()) == GetRank()) return;
  _rank->Show(currank);
  _gaugefill->color = kRankColors[currank];
  _exp->Set("+{0}xp", _rankdata.XpOf(currank));
}

}  // namespace lumenwick
