/*
 * Moves a hero in a straight line across the page, over and over. Init draws one of four
 * directions, puts the hero beyond the opposite edge and shows it. Update moves it on and calls
 * Init again once it has left the area, so every crossing draws anew.
 */
#include "ui/pages/chr_spr_obj.h"

#include "app/field.h"
#include "app/system_root.h"
#include "app/util.h"
#include "data/chr_table.h"
#include "engine/engine.h"

namespace lumenwick {
namespace {

constexpr float kSpeed = 300;
constexpr int kSideDraw = 63356;
constexpr Vec2 kOffScreen{368, 544};
constexpr Vec2 kOutermostLane{240, 400};

struct Walk {
  Vec2 heading;
  std::string ChrTableData::*ani;
};

// Pairs each direction with the table's animation for it; dir is an index into this list.
constexpr std::array<Walk, 4> kWalks{{{{-1, 0}, &ChrTableData::left},
                                      {{0, -1}, &ChrTableData::down},
                                      {{1, 0}, &ChrTableData::right},
                                      {{0, 1}, &ChrTableData::up}}};

}  // namespace

ChrSprObj::ChrSprObj() : SprNode(layer::kPage) { SetActive(false); }

void ChrSprObj::Init(int chrid) {
  _chrid = chrid;
  const ChrTableData* data = ChrTable.Get(chrid);
  if (!data) return;

  dir = Util::Rand(kSideDraw) % std::ssize(kWalks);
  const auto& [heading, ani] = kWalks[dir];
  // Walking left, {-1, 0}, starts at x = 368; the other axis is 0 until the lane is drawn below.
  position = -heading.Scaled(kOffScreen);
  if (heading.x == 0) {
    position.x = Engine::random().Float(-kOutermostLane.x, kOutermostLane.x);
  } else {
    position.y = Engine::random().Float(-kOutermostLane.y, kOutermostLane.y);
  }
  _body.SetAni(data->*ani);
  SetActive(true);
}

void ChrSprObj::Update() {
  SprNode::Update();
  position += kWalks[dir].heading * (kSpeed * SystemRoot::deltaTime());
  // The test follows the step, because a walker starts right on the border and has to move inside
  // first.
  if (!Rect{-kOffScreen, kOffScreen}.Contains(position)) Init(_chrid);
}

}  // namespace lumenwick
