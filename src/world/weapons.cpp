/*
 * Fires the hero's weapons, each on its own timer. Shoot picks the pair of attack slots for the
 * present power state, TakeDue lets a slot through once its interval is over, and the character
 * decides whether the main slot becomes bullets, the flame or lasers. Flame and lasers stay
 * enabled between shots until DisableAllLasers, which Init and ChangeChr call, switches them off.
 */
#include "world/weapons.h"

#include "app/sound_mgr.h"
#include "progress/user_data.h"
#include "world/page_game.h"

namespace lumenwick {
namespace {

enum eHero { kKnight, kWizard, kArcher, kSorcerer, kWarrior, kNinja };

constexpr float kAuraRadius = 110;
constexpr float kPoweredAuraRadius = 130;
constexpr Vec2 kSideLaserOffset{30, -10};

}  // namespace

void Weapons::Init() {
  flame.Init();
  for (LockonLaser& laser : lockonlaser) {
    laser.Init();
    laser.SetSegments(SystemRoot::_lockonlasersegments, SystemRoot::_lockonlaserwidth,
                      SystemRoot::_lockonlaserheight);
  }
  DisableAllLasers();
  _nextshoottime = {};
}

void Weapons::ChangeChr(int chrid) {
  _chrid = chrid;
  _chrdata = ChrTable.Get(chrid);
  DisableAllLasers();
  _nextshoottime = {};
}

void Weapons::DisableAllLasers() {
  flame.SetEnable(false);
  for (LockonLaser& laser : lockonlaser) laser.SetEnable(false);
  SoundMgr::StopSound("flame");
  SoundMgr::StopSound("zizizi");
}

void Weapons::Shoot(Vec2 pos) {
  if (!_chrdata) return;
  const bool powered = UserData.powertime > 0;
  // Slots 0 and 1 are the ordinary main and second attack, 2 and 3 the powered ones. Their timers
  // are separate, so powering up does not wait for an ordinary interval to end.
  const std::size_t slot = powered ? 2 : 0;
  if (const ChrAttackData* attack = TakeDue(slot)) ShootMain(*attack, pos, powered);
  if (const ChrAttackData* attack = TakeDue(slot + 1)) ShootBullets(*attack, pos);
}

// Hands out the slot's attack when due, else null, and books the next shot at once, even if the
// caller then fires nothing. The interval counts from now: 0.2 s taken at 5.03 gives 5.23, so late
// frames are not made up for.
const ChrAttackData* Weapons::TakeDue(std::size_t slot) {
  if (SystemRoot::time() < _nextshoottime[slot]) return nullptr;
  const ChrAttackData& attack = _chrdata->atkdata[slot];
  _nextshoottime[slot] = SystemRoot::time() + attack.interval;
  return &attack;
}

void Weapons::ShootMain(const ChrAttackData& attack, Vec2 pos, bool powered) {
  switch (_chrid) {
    case kKnight:
    case kArcher:
    case kWarrior:
    case kNinja: return ShootBullets(attack, pos);
    case kWizard: return ShootFlame(attack, pos, powered);
    case kSorcerer: return ShootLasers(attack, pos, powered);
    default: return;
  }
}

void Weapons::ShootBullets(const ChrAttackData& attack, Vec2 pos) {
  // A slot without a bullet makes neither a shot nor a sound.
  if (attack.bullet.empty()) return;
  SoundMgr::PlaySound("shot");
  const Spawn spawn{.parent = &UIPageGame::instance->_playerobj,
                    .id = attack.bullet,
                    .ai = attack.ai,
                    .pos = {pos.x, pos.y + attack.yoffset},
                    .speedmax = attack.speed};
  if (attack.spread > 0) {
    _shots.CreateSpread(spawn, attack.num, attack.width, attack.spread);
  } else {
    _shots.CreateStraight(spawn, attack.num, attack.width);
  }
}

void Weapons::ShootFlame(const ChrAttackData& attack, Vec2 pos, bool powered) {
  flame.SetEnable(true);
  flame.TryAttack(pos, attack.yoffset, attack.speed, attack.width, static_cast<float>(attack.num),
                  powered ? kPoweredAuraRadius : kAuraRadius);
  SoundMgr::PlaySound("flame", true);
}

// The number of beams is fixed here, three when powered and two otherwise; attack.num is only
// passed on to TryAttack.
void Weapons::ShootLasers(const ChrAttackData& attack, Vec2 pos, bool powered) {
  const auto fire = [&](LockonLaser& laser, Vec2 offset, float dir) {
    laser.SetEnable(true);
    laser.TryAttack(Vec2{pos.x, pos.y + attack.yoffset} + offset, dir,
                    static_cast<float>(attack.num));
  };
  auto& [first, second, third] = lockonlaser;
  if (powered) {
    fire(first, {}, 0);
    // Mirrors the offset to (-30, -10) and turns the beam the other way from the third.
    fire(second, kSideLaserOffset.Scaled({-1, 1}), -attack.width);
    fire(third, kSideLaserOffset, attack.width);
  } else {
    fire(first, {}, -attack.width);
    fire(second, {}, attack.width);
    // Needed when the power runs out, as the third laser would otherwise stay enabled from the
    // last powered shot.
    third.SetEnable(false);
  }
  SoundMgr::PlaySound("zizizi", true);
}

void Weapons::Draw(DrawList& list, const DrawState& field) const {
  flame.Draw(list, field);
  for (const LockonLaser& laser : lockonlaser) laser.Draw(list, field);
}

}  // namespace lumenwick
