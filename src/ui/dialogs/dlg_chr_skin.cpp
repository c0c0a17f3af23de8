/*
 * Shows one hero's skins as rows in a scroll list. Init picks the hero, binds a row to each table
 * entry and scrolls; until it has run, the list is empty and the loops do nothing. UpdateUI, also
 * run on entry, refreshes the gold and the bound rows. Update works from the scroll offset: it
 * switches rows on and off and saves how far the player has looked.
 */
#include "ui/dialogs/dlg_chr_skin.h"

#include "data/chr_skin_table.h"
#include "engine/canvas/scroll_view.h"
#include "progress/save_data.h"
#include "ui/dialogs/chr_skin_item.h"
#include "ui/hero_name.h"
#include "ui/pages/page_start.h"

namespace lumenwick {
namespace {

constexpr float kRowHeight = UIChrSkinItem::kSize.y;
constexpr float kRowGap = 10;
constexpr float kRowPitch = kRowHeight + kRowGap;
constexpr int kRowsInView = 3;  // and a part of one more

}  // namespace

UIDlgChrSkin::UIDlgChrSkin() : UIDlg("chrskin", {.pauseonopen = true}) {
  instance = this;
  Image& panel = Frame({580, 670}, Localized("chrskin_title"));
  _chrname = &Text(panel, {-130, 250}, {220, 40}, "", theme::kHeading.Left());
  _gold = &Readout(panel, {130, 250}, 236, "icon_coin");
  _scrollrect = &ScrollList(Inset(panel, {0, -36}, {512, 508}), {}, {502, 490});
}

void UIDlgChrSkin::Init(int chrid) {
  _chrid = chrid;
  _skindatalist = ChrSkinTable.ChrSkinList(chrid);
  _chrname->SetText(HeroName(chrid));
  // Rows are kept and reused, so new ones are made only when this hero has more skins than there
  // are rows so far.
  while (_childs.size() < _skindatalist.size()) {
    const Vec2 place{0, -kRowHeight / 2 - _childs.size() * kRowPitch};
    _childs.push_back(&Place<UIChrSkinItem>(_scrollrect->content, place));
  }
  // Rows left over from a hero with a longer list must go; Update switches on those in view.
  for (UIChrSkinItem* row : _childs) row->SetActive(false);

  int worn = 0;
  for (int i = 0; i < std::ssize(_skindatalist); ++i) {
    _childs[i]->Init(*_skindatalist[i]);
    if (_skindatalist[i]->_id == SaveData.chrskin(chrid)) worn = i;
  }
  _scrollrect->SetContentHeight(_skindatalist.size() * kRowPitch - kRowGap);
  _scrollrect->SetOffset(worn * kRowPitch);
  // With a floor of 1, nothing is saved until row 2 or a later one has been seen.
  _latestchrskin = std::max(SaveData.latestchrskin[chrid].Get(), 1);
}

void UIDlgChrSkin::UpdateUI() {
  _gold->SetText(Format("{0:n0}", SaveData.gold));
  for (std::size_t i = 0; i < _skindatalist.size(); ++i) _childs[i]->UpdateUI();
}

void UIDlgChrSkin::OnLeaveDlg() { UIPageStart::instance->UpdateUI(); }

void UIDlgChrSkin::Update() {
  const int count = static_cast<int>(_skindatalist.size());
  const int first = FloorToInt(_scrollrect->offset() / kRowPitch);
  // The last full row in view: with five skins and first = 1 it is min(4, 5) - 1 = 3, and with
  // first = 3 the count holds it at 4.
  const int seen = std::min(first + kRowsInView, count) - 1;
  if (_latestchrskin < seen) SaveData.latestchrskin[_chrid] = _latestchrskin = seen;
  for (int i = 0; i < count; ++i) _childs[i]->SetActive(first <= i && i <= first + kRowsInView);
}

}  // namespace lumenwick
