/*
 * Throws a spark roughly along a given direction, lets it fly and spin for kLifetime, then shrinks
 * it over kDeleteTime and destroys it. Init starts the routine that moves it from the first stage
 * to the second.
 */
#include "world/hit_obj.h"

#include "app/field.h"
#include "app/resource_mgr.h"
#include "app/util.h"
#include "world/ptcl_obj.h"
#include "world/scatter.h"

namespace lumenwick {
namespace {

constexpr std::array colorlist{kRed, kYellow, kWhite, Color{1, 0.75f, 0, 1}};
constexpr float kLifetime = 0.2f;
constexpr float kDeleteTime = 0.2f;
constexpr float kScale = 2.5f;

}  // namespace

HitObj::HitObj()
    : _spr{.sprite = ResourceMgr.Spr("spark"), .layer = layer::kEffect, .order = kParticleOrder} {}

void HitObj::Init(int type, Vec2 pos) {
  const bool bouncesBack = Util::Rand(10) > 6;
  _curdir = static_cast<float>(type) + (bouncesBack ? 180.0f : 0.0f) + Scatter(60);
  _curmovespeed = _movespeed = bouncesBack ? 150 + Scatter(100) : 350 + Scatter(200);
  _movetype = eMoveType::NONE;
  SetSprDirType(eSprDirType::BY_SETTINGS);
  _cursprdir = Scatter(180);
  _cursprturnspeed = Scatter(200);
  _spr.color = colorlist[Util::Rand(colorlist.size())];
  _spr.scale = {kScale, kScale};
  _curpos = pos;
  Keep();
  SetTransform();
  StartRoutine(DelayedChangeStatus(eObjStatus::DELETE, kLifetime));
}

void HitObj::UpdateDelete() {
  // Halfway through, at 0.1 seconds, the scale is 1.75.
  const float scale = Lerp(kScale, 1, _statustime() / kDeleteTime);
  _spr.scale = {scale, scale};
  // Step calls no Move in the DELETE status, so the spark would freeze while it shrinks without
  // this.
  UpdateParameters();
  if (_statustime() > kDeleteTime) Destroy();
}

}  // namespace lumenwick
