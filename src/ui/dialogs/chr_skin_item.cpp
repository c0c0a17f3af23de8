/*
 * Shows one skin as a card with its picture, its bonuses and a button. The constructor builds the
 * parts, Init ties them to a skin, and UpdateUI sets the button from the saved progress. A
 * purchase goes through a message box, and then wears the skin at once. Init must come before
 * UpdateUI or a click, as both read `_data`.
 */
#include "ui/dialogs/chr_skin_item.h"

#include "app/format.h"
#include "app/resource_mgr.h"
#include "app/sound_mgr.h"
#include "progress/save_data.h"
#include "ui/dialogs/dlg_chr_skin.h"
#include "ui/dialogs/dlg_msg.h"
#include "ui/hero_picture.h"
#include "ui/pages/page_start.h"

namespace lumenwick {
namespace {

// Both the dialog and the start page are refreshed, because the choice affects what each shows.
void Wear(const ChrSkinTableData& skin) {
  SaveData.SetChrSkin(skin._chrid, skin._id);
  UIDlgChrSkin::instance->UpdateUI();
  UIPageStart::instance->UpdateUI();
}

// Wear comes last, so that the refresh it makes already sees the lower gold and the new ownership.
void Buy(const ChrSkinTableData& skin) {
  SoundMgr::PlaySound("questreward");
  SaveData.gold = SaveData.gold - skin._price;
  SaveData.SetOwnedChrSkin(skin._id, true);
  Wear(skin);
}

// Takes the look by value, so the theme's shared one keeps its own sound.
theme::ButtonLook SayingYes(theme::ButtonLook look) {
  look.sound = "yes";
  return look;
}

}  // namespace

UIChrSkinItem::UIChrSkinItem() {
  Card(*this, {}, kSize);
  Image& niche = Inset(*this, {-162, 1}, {128, 148});
  Picture(niche, {}, "glow", {170, 170}).color = theme::kMist.WithAlpha(0.6f);
  _spr = &Icon(niche, {}, "ch011", 124);

  constexpr Vec2 kDescSize{300, 78};
  Image& well = Inset(*this, {68, 33}, {316, 84});
  _desc = &Text(well, {0, 1}, kDescSize, "", theme::kBody.Sized(24));
  // Lies in the same place as `_desc`, and is shown only for a skin without an effect, whose bonus
  // text has nothing to tell.
  _descnone = &Text(well, {0, 1}, kDescSize, Localized("chrskin_plain"), theme::kNote.Sized(24));

  constexpr Vec2 kButtonPlace{68, -44};
  constexpr Vec2 kButton{220, 64};
  // Shares its place with `_select`; UpdateUI keeps just one of the two active.
  _buy = &IconTextButton(
      *this, kButtonPlace, kButton, "icon_coin", "", [this] { OnClickBuy(); },
      SayingYes(theme::kGoldButton));
  _price = _buy->Find<Label>();
  _buy->disabledFaceAlpha = 0.8f;
  _select = &TextButton(
      *this, kButtonPlace, kButton, "", [this] { OnClickSelect(); },
      SayingYes(theme::kChoiceButton));
  _selecttext = _select->Find<Label>();
}

void UIChrSkinItem::Init(const ChrSkinTableData& data) {
  _data = &data;
  _buy->name = Format("buy{0}", data._id);
  _select->name = Format("wear{0}", data._id);
  _spr->sprite = HeroSprite(data);
  _desc->SetText(data.BonusText());
  _descnone->SetActive(!data.IsEffect());
  UpdateUI();
}

void UIChrSkinItem::UpdateUI() {
  const bool owned = SaveData.ownedchrskin(_data->_id);
  const bool worn = SaveData.chrskin(_data->_chrid) == _data->_id;
  _select->SetActive(owned);
  // The worn skin keeps its button, which then only states that it is worn.
  _select->interactable = !worn;
  _selecttext->SetText(ResourceMgr.LocalText(worn ? "chrskin_worn" : "chrskin_wear"));

  _buy->SetActive(!owned);
  // The exact price is enough: at a price of 500, 500 gold enables the button and 499 does not.
  _buy->interactable = SaveData.gold >= _data->_price;
  _price->SetText(Format("{0:n0}", _data->_price));
  _price->color = _buy->interactable ? theme::kGoldButton.text.color : theme::kCream;
}

void UIChrSkinItem::OnClickBuy() {
  // Tests the saved state again instead of relying on how the button was last drawn.
  if (SaveData.ownedchrskin(_data->_id) || SaveData.gold < _data->_price) return;
  // Holds the skin's data and not this row, so the purchase does not need the row to exist when
  // the answer comes.
  UIDlgMsg::Show("", ResourceMgr.LocalText("buyskinconfirm"), [skin = _data] { Buy(*skin); });
}

void UIChrSkinItem::OnClickSelect() {
  if (SaveData.ownedchrskin(_data->_id)) Wear(*_data);
}

}  // namespace lumenwick
