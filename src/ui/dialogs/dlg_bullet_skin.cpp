/*
 * Lays out a fixed panel with a picture, a text and a gold readout; the readout gets its number
 * from UpdateUI, which runs on each entry, so it follows the saved gold.
 */
#include "ui/dialogs/dlg_bullet_skin.h"

#include "app/format.h"
#include "progress/save_data.h"

namespace lumenwick {

UIDlgBulletSkin::UIDlgBulletSkin() : UIDlg("bulletskin", {.pauseonopen = true}) {
  Image& panel = Frame({540, 420}, Localized("bulletskin_title"));
  Picture(panel, {0, 84}, "glow", {240, 240}).color = theme::kMist.WithAlpha(0.6f);
  Icon(panel, {0, 84}, "icon_bullet", 96);
  Text(panel, {0, -30}, {440, 100}, Localized("bulletskin_none"), theme::kBody.Sized(24));
  _gold = &Readout(panel, {0, -128}, 340, "icon_coin");
}

void UIDlgBulletSkin::UpdateUI() { _gold->SetText(Format("{0:n0} Gold", SaveData.gold)); }

}  // namespace lumenwick
