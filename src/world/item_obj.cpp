/*
 * Moves a dropped item through its statuses: it rises in CREATE, falls in KEEP and homes in on the
 * player in DELETE. MoveKeep drives the first two, and UpdateDelete calls Pay on arrival, which
 * adds to the totals in UserData and destroys the item.
 */
#include "world/item_obj.h"

#include "app/saturating.h"
#include "app/sound_mgr.h"
#include "progress/user_data.h"
#include "world/obj_root.h"
#include "world/scatter.h"

namespace lumenwick {
namespace {

constexpr Vec2 kToss{100, 500};  // sideways at most, and up
constexpr float kGravity = 2000;
constexpr float kFastestFall = 1000;
constexpr float kHomingSpeed = 2000;
constexpr float kArrivalDistance = 30;

}  // namespace

void ItemObj::Init(int type, Vec2 pos) {
  _data = ItemTable.Get(type);
  if (!_data) return;
  _body_radius = _data->radius;
  _anisprobj.SetAni(_data->spr[UserData.itemskin]);
  _anisprobj.SetScale(_data->scale);
  SetStatus(eObjStatus::CREATE);
  _curpos = pos;
  _drawnRotation = UserData.itemskin == 0 ? 0 : Engine::random().Float(0, 360);
  _velocity = {Scatter(kToss.x), kToss.y};
  MoveKeep();
  SetTransform();
}

void ItemObj::Step() {
  Obj::Step();
  // Only a falling item is lost below the field; one already on its way to the player may pass
  // there.
  if (_status() == eObjStatus::KEEP && _curpos.y < -kFieldSize.y / 2) Destroy();
  _anisprobj.Step();
}

void ItemObj::MoveKeep() {
  _curpos += _velocity * SystemRoot::deltaTime();
  _velocity.y = std::max(_velocity.y - kGravity * SystemRoot::deltaTime(), -kFastestFall);
  if (std::abs(_curpos.x) > kFieldSize.x / 2) _velocity.x = -_velocity.x;
}

// It cannot be caught while it rises.
void ItemObj::UpdateCreate() {
  MoveKeep();
  // From 500 up at a gravity of 2000, the rise lasts about 0.25 seconds.
  if (_velocity.y < 0) Keep();
}

void ItemObj::UpdateDelete() {
  const Vec2 toPlayer = _playerpos() - _curpos;
  // At 60 frames a second a step is about 33 pixels, less than the 60 across this circle, so the
  // item does not leap back and forth over the player.
  if (toPlayer.SqrLength() < kArrivalDistance * kArrivalDistance) return Pay();
  _curpos += VXMath::Heading(VXMath::Angle(toPlayer)) * kHomingSpeed * SystemRoot::deltaTime();
}

void ItemObj::Pay() {
  ObjRoot::CreateText(TextObj::kItem, _data->score, UserData.score_mul(), _curpos);
  UserData.AddScore(_data->score);
  UserData.coincounter = SaturatingAdd(UserData.coincounter, _data->counter);
  UserData.stagegold = SaturatingAdd(UserData.stagegold, _data->counter);
  // This must follow the addition above, or the record would lag one item behind.
  UserData.maxcounter = std::max(UserData.maxcounter, UserData.coincounter);
  Destroy();
  SoundMgr::PlaySound("coin");
}

void ItemObj::Draw(DrawList& list, const DrawState& field) const {
  SpriteRenderer body = _anisprobj.m_renderer;
  body.order = OrderAt(drawnPos().y);
  DrawBody(list, field, body);
}

}  // namespace lumenwick
