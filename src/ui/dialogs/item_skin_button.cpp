/*
 * Draws one coin look as a button whose state UpdateUI derives from UserData, and on a click makes
 * that look the current one.
 */
#include "ui/dialogs/item_skin_button.h"

#include "progress/save_data.h"
#include "progress/user_data.h"
#include "ui/coin_sprite.h"
#include "ui/dialogs/dlg_item_skin.h"
#include "ui/hero_name.h"

namespace lumenwick {

UIItemSkinButton::UIItemSkinButton(UIDlgItemSkin& dlg, int id) : _dlg(dlg), _id(id) {
  constexpr float kCoinSide = 64;
  _but = &BlankButton(
      *this, {}, {128, 108}, [this] { OnClickItemSkin(); }, theme::kChoiceButton);
  _but->name = Format("coin{0}", id);
  _coinimage = &Icon(_but->face, {0, 3}, "icon_coin", kCoinSide);
  _coinfill = &Icon(*_coinimage, {}, "icon_coin", kCoinSide);
  _coinfill->fillMethod = Image::eFill::Vertical;
  _lock = &Icon(*_but, {50, -36}, "icon_lock", 36);
  _owner = &Text(*this, {0, -72}, {150, 30}, "", theme::kBody.Sized(22));
}

void UIItemSkinButton::UpdateUI() {
  const bool unlocked = UserData.itemskinok(_id);
  // The current look is disabled as well as a locked one; the disabled sprite tells them apart,
  // yellow for current and gray for locked.
  _but->interactable = unlocked && _id != UserData.itemskin;
  _but->disabledSprite = ThemeSprite(unlocked ? "button_yellow" : "button_gray");
  _coinimage->sprite = _coinfill->sprite = CoinSprite(_id);
  _coinimage->color = unlocked ? kWhite : kBlack;
  _coinfill->SetActive(!unlocked);
  // A progress of 0.25 fills a quarter of the coin in over its black shadow.
  _coinfill->fillAmount = UserData.itemskinprogress(_id);
  _lock->SetActive(!unlocked);
  // Look 0 belongs to no hero, and look 3 belongs to hero 2.
  _owner->SetText(_id == 0 ? ResourceMgr.LocalText("itemskin_plain") : HeroName(_id - 1));
}

void UIItemSkinButton::OnClickItemSkin() {
  SaveData.opt_itemskin = UserData.itemskin = _id;
  // Goes through the dialog, since the button of the look chosen before has to become clickable
  // again.
  _dlg.UpdateItemSkinUI();
}

}  // namespace lumenwick
