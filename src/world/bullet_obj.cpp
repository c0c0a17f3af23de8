/*
 * Fills a bullet from its table row and its spawn, then draws it with its marks. One object can
 * live many times, so Init sets anew what differs between rows.
 */
#include "world/bullet_obj.h"

#include "app/field.h"
#include "world/obj_root.h"

namespace lumenwick {

BulletObj::BulletObj(bool friendly) {
  SetFriendly(friendly);
  _dmgbyobstacle = true;
}

void BulletObj::Init(const BulletTableData& row, const Spawn& spawn) {
  _data = &row;
  BeginLife(row, spawn.speedmax);
  _invincible = row.piercing;
  _speedadj = !IsFriendly();
  // Cleared before InitAi, in which the behaviour may call EnableCreateAni.
  _createani = false;
  _anisprobj.SetAni(row.spr);
  _anisprobj.SetScale(row.scale);
  const Layer shotLayer = row.piercing ? layer::kBlast : layer::kGround;
  _anisprobj.m_renderer.layer = IsFriendly() ? shotLayer : layer::kEnemyBullet;
  SetSprDirType(row.sprdirtype);
  InitAi(spawn, spawn.pos);
  // Only after InitAi are the position and direction those of the new life.
  UpdateSprDir();
  SetTransform();
}

void BulletObj::OnKilled(bool byPlayer) {
  if (byPlayer) ObjRoot::CreateItem(ItemObj::kLargeCoin, _curpos, _closed ? 2 : 1);
}

void BulletObj::Draw(DrawList& list, const DrawState& field) const {
  SpriteRenderer body = _anisprobj.m_renderer;
  body.order = OrderAt(drawnPos().y);
  DrawBody(list, field, body);
  DrawMarks(list, field);
}

}  // namespace lumenwick
