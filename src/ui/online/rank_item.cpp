/*
 * Lays out and fills one line of a board: rank, name and score over a tinted strip. Show is the
 * full path: it picks Set or SetTime, both of which go through Fill, then writes the name and
 * makes the row visible.
 */
#include "ui/online/rank_item.h"

#include "app/format.h"

namespace lumenwick {
namespace {

constexpr float kHeight = 43;
constexpr float kRankWidth = 64;
constexpr float kScoreWidth = 190;
constexpr float kPadding = 12;
constexpr int kPodium = 3;
constexpr theme::TextLook kLook = theme::kNumber.Sized(24);

}  // namespace

UIRankItem::UIRankItem(float width) {
  const float left = -width / 2;
  // At a width of 470 this is 192: the name takes -171 to 21 and the score 33 to 223, with 12 free
  // on either side of the score.
  const float nameWidth = width - kRankWidth - kScoreWidth - 2 * kPadding;
  _back = &Picture(*this, {}, "white", {width, kHeight});
  _rank = &Text(*this, {left + kRankWidth / 2, 0}, {kRankWidth, kHeight}, "", kLook);
  _score = &Text(*this, {-left - kPadding - kScoreWidth / 2, 0}, {kScoreWidth, kHeight}, "", kLook);

  // A name can be of any length.
  Node& nameBox = Place(*this, {left + kRankWidth + nameWidth / 2, 0});
  nameBox.size = {nameWidth, kHeight};
  nameBox.clipsChildren = true;
  // Narrower by the outline on each side, which the clipping box would otherwise cut off.
  _name = &Text(nameBox, {}, nameBox.size - Vec2{2 * kLook.outline, 0}, "", kLook.Left());
  _name->style.wraps = false;
}

void UIRankItem::Set(int rank, std::int64_t score, bool player) {
  Fill(rank, Format("{0:n0}", score), eAlign::MiddleRight, player);
}

void UIRankItem::SetTime(int rank, float time, bool player) {
  Fill(rank, Format("{0:f2}sec", time), eAlign::MiddleCenter, player);
}

void UIRankItem::Show(const BoardRow& row, bool bosstime) {
  if (bosstime) {
    // Times arrive in hundredths of a second: 8345 reads "83.45sec".
    SetTime(row.rank, row.value * 0.01f, row.own);
  } else {
    Set(row.rank, row.value, row.own);
  }
  // This has to follow Set or SetTime, because Fill blanks the name.
  SetUserName(row.name);
  SetActive(true);
}

void UIRankItem::Fill(int rank, std::string_view score, eAlign align, bool player) {
  _rank->SetText(Format("{0}", rank));
  _rank->color = rank <= kPodium ? theme::kGold : theme::kCream;
  _name->SetText("");
  _score->SetText(score);
  _score->style.align = align;
  // The tint is half transparent, so the board behind shows through; red marks the player's own
  // row.
  _back->color = (player ? kRed : kGrey).WithAlpha(0.5f);
}

}  // namespace lumenwick
