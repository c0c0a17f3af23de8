/*
 * Joins a carrier to the behaviour that its spawn names and passes the phases of its life on to
 * it. InitAi creates and binds the behaviour, UpdateCreate grows the sprite until SkipCreate
 * enters KEEP, and the later updates call the matching hook.
 */
#include "world/ai_obj.h"

#include "app/field.h"
#include "app/resource_mgr.h"
#include "engine/log.h"
#include "world/behaviour_factory.h"
#include "world/obj_root.h"

namespace lumenwick {
namespace {

constexpr float kGrowSeconds = 1;
constexpr float kRingWidth = 128;

}  // namespace

void AIObj::InitAi(const Spawn& spawn, Vec2 pos) {
  const std::string_view spec = spawn.ai.empty() ? "AttackBase" : spawn.ai;
  _ai = BehaviourFactory::Create(spec);
  // Undoes a StopMovingInKeep of an earlier life. It comes before Init, in which the new behaviour
  // may ask for that again.
  UpdateKeepAgain();
  if (!_ai) {
    LogError("faild to create ai : {0}", spec);
    // Placing the carrier is the behaviour's task, so without one it is done here.
    _curpos = pos;
    return Destroy();
  }
  if (const SpawnObserver& observer = ObjRoot::instance->onSpawn) observer(*this, spawn);
  _ai->Init(*this, pos, spawn.dir, spec, spawn.atk);
}

void AIObj::SkipCreate() {
  _growth.reset();
  _anisprobj.SetScale(_fullScale);
  Keep();
  if (_ai) _ai->PostCreate();
}

void AIObj::UpdateCreate() {
  if (!GrowsIn() || _statustime() >= kGrowSeconds) return SkipCreate();
  _growth = _statustime() / kGrowSeconds;
  // After half a second the sprite has half its scale, and the ring is half faded and half a turn
  // round.
  _anisprobj.SetScale(_fullScale * *_growth);
}

void AIObj::UpdateKeep() {
  if (_ai) _ai->MoveKeep();
}

void AIObj::UpdateDelete() {
  if (_ai) _ai->MoveDelete();
}

void AIObj::DrawMarks(DrawList& list, const DrawState& field) const {
  if (_growth) {
    const float scale = _sprwidth / kRingWidth;
    DrawPart(list, field,
             {.sprite = ResourceMgr.Spr("spawn_ring"),
              .layer = layer::kEffect,
              .color = kWhite.WithAlpha(1 - *_growth),
              .scale = {scale, scale},
              .rotation = -360 * *_growth});
  }
  DrawRadius(list, field);
}

}  // namespace lumenwick
