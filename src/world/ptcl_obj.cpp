/*
 * Runs short-lived particles, whose kind decides their picture, launch and two time spans. Init
 * sets these up and starts the routine that moves the particle from KEEP to DELETE after
 * _lifetime; UpdateDelete then fades or blinks it for _deletetime and destroys it. MoveCustom
 * serves both phases, so motion does not stop when the fading begins.
 */
#include "world/ptcl_obj.h"

#include "app/field.h"
#include "app/util.h"
#include "world/page_game.h"
#include "world/scatter.h"

namespace lumenwick {
namespace {

using Names = std::array<std::string_view, 3>;

constexpr std::array<Names, 3> capsulefrag{{{"fragment_g1", "fragment_g2", "fragment_g3"},
                                            {"fragment_y1", "fragment_y2", "fragment_y3"},
                                            {"fragment_b1", "fragment_b2", "fragment_b3"}}};
constexpr Names capsulebottom{"crash_g", "crash_y", "crash_b"};

constexpr float kCloudAlpha = 0.7f;
constexpr float kCloudSpin = 200;
constexpr float kDebrisScale = 4;
constexpr float kExplosionGravity = 5000;
constexpr float kBlinksPerSecond = 10;

}  // namespace

void PtclObj::Init(int type, Vec2 pos) {
  _type = type;
  // The tests run from the highest kind down, as each is only a lower bound. The rest is the
  // colour: 7 % 3 and 4 - 3 both give 1, yellow.
  if (type >= kShell) {
    InitShell(type % capsulebottom.size());
  } else if (type >= kFragment) {
    InitFragment(type - kFragment);
  } else if (type == kExplosion) {
    InitExplosion();
  } else {
    InitSmoke();
  }
  const bool debris = type >= kFragment;
  _spr.m_renderer.layer = debris ? layer::kGround : layer::kEffect;
  _spr.m_renderer.order = kParticleOrder;
  _spr.SetAlpha(debris ? 1 : kCloudAlpha);
  SetSprDirType(eSprDirType::BY_SETTINGS);
  _curpos = pos;
  Keep();
  SetTransform();
  StartRoutine(DelayedChangeStatus(eObjStatus::DELETE, _lifetime));
}

void PtclObj::InitSmoke() {
  ShowStill("smoke", 2);
  Launch(Scatter(180), 200, 100, 500);
  Tumble(kCloudSpin);
  // No time in KEEP: the smoke goes straight to DELETE and spends its 0.3 seconds fading.
  _lifetime = 0;
  _deletetime = 0.3f;
}

void PtclObj::InitExplosion() {
  _spr.SetAni("explode");
  _spr.SetScale(1);
  Launch(Scatter(40), 1000, 0, 0);
  _movetype = eMoveType::NONE;
  Tumble(kCloudSpin);
  _lifetime = 0.1f;
  _deletetime = 0.25f;
}

void PtclObj::InitFragment(std::size_t colour) {
  ShowStill(capsulefrag[colour][Util::Rand(3)], kDebrisScale);
  const float speed = Engine::random().Float(150, 300);
  Launch(Scatter(180), speed, 0, speed);
  Tumble(0);
  _lifetime = 2;
  _deletetime = 0.01f;
}

void PtclObj::InitShell(std::size_t colour) {
  ShowStill(capsulebottom[colour], kDebrisScale);
  Launch(0, 0, 0, 0);
  _cursprdir = _cursprturnspeed = 0;
  _lifetime = 2;
  _deletetime = 1;
}

void PtclObj::ShowStill(std::string_view name, float scale) {
  // Without this, an animation left running would replace the still at the next step.
  _spr.ResetAni();
  _spr.SetSpr(name);
  _spr.SetScale(scale);
}

void PtclObj::Launch(float dir, float speed, float targetspeed, float easing) {
  _curdir = dir;
  _curmovespeed = _movespeed = speed;
  _targetmovespeed = targetspeed;
  _accelmovespeed = easing;
  Custom();
}

void PtclObj::Tumble(float fastestSpin) {
  _cursprdir = Scatter(180);
  _cursprturnspeed = Scatter(fastestSpin);
}

void PtclObj::Step() {
  Obj::Step();
  _spr.Step();
}

void PtclObj::MoveCustom() {
  if (_type == kExplosion) Accel(0, -kExplosionGravity);
  // Debris lies on the ground and must scroll down with it: at 120 pixels a second, a frame of
  // 1/60 s takes off 2.
  if (_type >= kFragment) _curpos.y -= UIPageGame::_scrollspeed * SystemRoot::deltaTime();
  UpdateParameters();
}

void PtclObj::UpdateDelete() {
  // Clouds fade from 0.7, being at 0.35 halfway. Shells blink in slices of 0.1 s, starting hidden:
  // 0.05 s gives 0, 0.15 s gives 1. Fragments match neither branch and keep their alpha.
  if (_type < kFragment) {
    _spr.SetAlpha(Lerp(kCloudAlpha, 0, _statustime() / _deletetime));
  } else if (_type >= kShell) {
    _spr.SetAlpha(FloorToInt(_statustime() * kBlinksPerSecond) % 2 == 1 ? 1 : 0);
  }
  MoveCustom();
  if (_statustime() > _deletetime) Destroy();
}

}  // namespace lumenwick
