/*
 * Draws one hero of the carousel with spotlight, shadow, range circle and a plate of name, level
 * and experience. SetPlayer fills it from the tables and the saved progress, and Select turns on
 * what only the chosen hero shows. Each frame the plate fades with the distance from the
 * carousel's middle.
 */
#include "ui/pages/chr_list_item.h"

#include "app/format.h"
#include "app/util.h"
#include "engine/canvas/page_scroller.h"
#include "progress/save_data.h"
#include "ui/hero_name.h"
#include "ui/hero_picture.h"
#include "ui/widgets/button_sound.h"
#include "ui/widgets/exp_bar.h"
#include "ui/widgets/spr_node.h"

namespace lumenwick {
namespace {

constexpr int kPlayerOrder = 200;  // in front of the preview's shots
constexpr float kPlateFade = 100;  // from the middle of the carousel to where a plate is gone

}  // namespace

ChrListItem::ChrListItem(PageScroller& carousel, int page) : _carousel(carousel) {
  name = std::to_string(page);
  size = {160, 220};
  onClick.AddListener([this] { OnSelected(); });
  ButtonSound(*this, "select");
  // The circle is a plain member, not a child node, so Draw has to hand it to the list itself.
  _rangespr._renderer.layer = layer::kPage;

  Image& spotlight = Picture(*this, {}, "glow", {230, 230});
  spotlight.color = theme::kGold.WithAlpha(0.7f);
  _spotlight = &spotlight;
  _shadow = &Picture(*this, {}, "shadow");
  _player = &Add<SprNode>(layer::kGround);
  _player->_body.m_renderer.order = kPlayerOrder;

  _plate = &Place(*this, {});
  _plate->layer = layer::kPageFront;
  _nametext = &Text(*_plate, {-50, -63}, {144, 36}, "", theme::kHeading.Sized(26).Left());
  _leveltext = &Text(*_plate, {70, -63}, {104, 36}, "", theme::kNumber.Sized(26).Right());
  _expbar = &Place<UIExpBar>(*_plate, {0, -94}, Vec2{256, 28});
}

void ChrListItem::SetPlayer(int id) {
  const ChrTableData* row = ChrTable.Get(id);
  const ChrSkinTableData* skin = ChrSkinTable.Get(SaveData.chrskin(id));
  // Without both table rows the page keeps what it showed before.
  if (!row || !skin) return;

  const int level = SaveData.chrlv[id];
  _player->_body.SetAni(skin->_aniup);
  _player->_body.SetScale(row->scale);
  PlaceShadow(*_shadow, *row);
  _rangespr.SetRange(row->range(level) + skin->_rangebonus);
  _expbar->SetValues(SaveData.chrexp[id], SaveData.required_exp(level));
  // Levels are stored from 0 and shown from 1.
  _leveltext->SetText(Format("Lv {0}", level + 1));
  _nametext->SetText(HeroName(id));
}

void ChrListItem::Select(bool enable) {
  // A hero that is not chosen stands still, without circle or spotlight.
  _player->_body.AniEnabled = enable;
  _rangespr._renderer.visible = enable;
  _spotlight->SetActive(enable);
}

// The name holds the page number that the constructor wrote; renaming the node would break the
// tap.
void ChrListItem::OnSelected() { _carousel.SetPage(Util::Str2Int(name, 0)); }

void ChrListItem::Update() {
  // The sum is the distance from the middle: at 50 the plate is half transparent, from 100 on it
  // is gone.
  _plate->alpha = 1 - Clamp01(std::abs(position.x + _carousel.containerpos()) / kPlateFade);
}

// The circle reaches beyond the carousel's window.
void ChrListItem::Draw(DrawList& list, const DrawState& state) const {
  // Only the copy gets the wider clip; the state passed in stays as it was.
  DrawState unclipped = state;
  unclipped.clip = Rect::Around({}, kFieldSize);
  _rangespr._renderer.Draw(list, unclipped);
}

}  // namespace lumenwick
