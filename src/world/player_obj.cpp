/*
 * Turns drags into bounded movement and facing, and hits into a short ghost state with its costs.
 * ChangeChr loads the character and skin rows that the rest draws on, Init builds on it to start a
 * play, and Step refreshes the flicker, the blinking and the time scale. OnDamaged sets the ghost
 * timer, and that one value drives both the blinking and the slow motion.
 */
#include "world/player_obj.h"

#include "app/screens.h"
#include "progress/save_data.h"
#include "progress/user_data.h"
#include "world/obj_root.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

constexpr float kGhostSeconds = 1;
constexpr float kGhostTimeScale = 0.5f;
constexpr float kBlinksPerSecond = 20;

constexpr float kMarkRadius = 15;  // of the hit-box sprites
constexpr float kOutlineWidth = 2;
constexpr float kGreenestFlicker = 0.8f;

constexpr float kTurningDrag = 3;  // pixels in a frame
constexpr float kPenaltySeconds = 5;
constexpr Vec2 kPenaltyOffset{0, 20};

Vec2 InsideBox(Vec2 pos) {
  constexpr Rect box = PlayerObj::kMovementBox;
  return {Clamp(pos.x, box.min.x, box.max.x), Clamp(pos.y, box.min.y, box.max.y)};
}

void ShowMark(SpriteRenderer& mark, std::string_view sprite, float radius) {
  mark.sprite = ResourceMgr.Spr(sprite);
  mark.scale = Vec2{radius, radius} / kMarkRadius;
}

}  // namespace

PlayerObj::PlayerObj() {
  SetFriendly(true);
  _hpmax = 100;
  _body_radius = 10;
  _atk_radius = 100;
}

void PlayerObj::Init(int chrid) {
  // Has to come first, since _hpmax and _body_radius, read below, are set in it. An unknown
  // character ends Init before Enable.
  ChangeChr(chrid);
  if (!_data) return;
  Enable();
  SetPos(kStart);
  _curhp = _hpmax;
  _ghosttime = SystemRoot::time();
  ShowMark(_atari, "hitbox", _body_radius);
  ShowMark(_atarioutline, "hitbox_outline", _body_radius + kOutlineWidth);
}

void PlayerObj::ChangeChr(int chrid) {
  _data = ChrTable.Get(chrid);
  if (!_data) return;
  _skindata = ChrSkinTable.Get(SaveData.chrskin(chrid));
  if (!_skindata) return;

  _anisprobj.SetAni(_skindata->_aniup);
  _anisprobj.SetScale(_data->scale);
  SetShadowPosScale(_data->shadow_width, _data->shadow_pos);

  const int level = SaveData.chrlv[chrid];
  _body_radius = _data->radius(level) + _skindata->_hitboxbonus;
  _atk_radius = _data->range(level) + _skindata->_rangebonus;
  _hpmax = _skindata->MaxHp(_data->hp(level));
  Keep();
  _rangespr.SetRange(_atk_radius);
}

void PlayerObj::SetShadowPosScale(float width, float pos) {
  _shadow.sprite = ResourceMgr.Spr("shadow");
  _shadow.visible = width > 0;
  _shadow.position = {0, pos};
  _shadow.scale = {width, ChrTableData::kShadowDepth * width};
}

void PlayerObj::SetPos(Vec2 pos) {
  // With both positions equal, no motion is left over from the old place; Move changes only
  // _curpos.
  _prevpos = _curpos = InsideBox(pos);
  SetTransform();
}

void PlayerObj::Move(Vec2 drag) {
  _curpos = InsideBox(_curpos + drag * UserData.movespeed);
  SetTransform();
  if (_skindata) Face(drag);
}

// A larger drag turns the hero along its stronger axis, a tie counting as vertical: (-4, 1) gives
// left. Below 3 pixels in sum the running animation stays, so jitter does not turn him, except
// that a mainly downward drag such as (0, -1) brings back _aniup.
void PlayerObj::Face(Vec2 drag) {
  const float across = std::abs(drag.x);
  const float along = std::abs(drag.y);
  if (across + along < kTurningDrag) {
    if (drag.y < 0 && along > across) _anisprobj.SetAni(_skindata->_aniup);
  } else if (across > along) {
    _anisprobj.SetAni(drag.x > 0 ? _skindata->_aniright : _skindata->_anileft);
  } else {
    _anisprobj.SetAni(drag.y < 0 ? _skindata->_anidown : _skindata->_aniup);
  }
}

void PlayerObj::Step() {
  if (!IsAwake()) return;
  _prevpos = _curpos;
  _atari.color.g = Engine::random().Float(0, kGreenestFlicker);
  // Time is cut into slices of 0.05 s, and a ghost is hidden in the odd ones: at 3.07 s,
  // floor(61.4) is 61, so it is out.
  const bool blinkedOut = _ghost() && FloorToInt(SystemRoot::time() * kBlinksPerSecond) % 2 != 0;
  _anisprobj.SetAlpha(blinkedOut ? 0 : 1);
  SystemRoot::timeScale = _ghost() ? kGhostTimeScale : 1;
  _anisprobj.Step();
}

void PlayerObj::SetGhost() { _ghosttime = SystemRoot::time() + kGhostSeconds; }

void PlayerObj::Heal(float amount) {
  _curhp = std::min(_hpmax, _curhp + amount);
  Screens::instance->SetHp(_curhp);
}

void PlayerObj::OnDamaged(float /*amount*/) {
  SetGhost();
  UserData.coincounter = 0;
  Screens::instance->DamageHp(_curhp);
  // A killing hit costs no time. Otherwise the start moves back, so that the time counted from it
  // grows by 5 seconds.
  if (UserData.bossattack && _curhp > 0) {
    UserData.bossstarttime -= kPenaltySeconds;
    UIPageGame::instance->ShowPenaltyTime(_curpos + kPenaltyOffset);
  }
}

void PlayerObj::OnKilled(bool /*byPlayer*/) {
  ObjRoot::CreateEffect(PtclObj::kSmoke, _curpos, 3);
  UIPageGame::PlayerKilled();
}

void PlayerObj::Draw(DrawList& list, const DrawState& field) const {
  if (!IsAwake()) return;
  // A copy, because Draw is const and the order is worked out anew from the shadow's height.
  SpriteRenderer body = _anisprobj.m_renderer;
  body.order = OrderAt(drawnPos().y + _shadow.position.y);
  for (const SpriteRenderer& part : {_rangespr._renderer, _shadow, body, _atarioutline, _atari}) {
    DrawPart(list, field, part);
  }
}

}  // namespace lumenwick
