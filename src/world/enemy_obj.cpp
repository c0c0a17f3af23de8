/*
 * Runs an enemy from its table row to its death. Init prepares the object for a new life, Step
 * adds the shaking, and OnDamaged drops coins along the way. A kill goes through Explode and then
 * Reward; a stage boss differs in that its DeleteBoss routine spreads the explosions over time,
 * books the score and destroys the object at the end.
 */
#include "world/enemy_obj.h"

#include "app/field.h"
#include "app/saturating.h"
#include "app/sound_mgr.h"
#include "data/chr_skin_table.h"
#include "progress/user_data.h"
#include "world/obj_root.h"
#include "world/page_game.h"
#include "world/scatter.h"

namespace lumenwick {
namespace {

constexpr float kIndestructibleHp = 1000000;
constexpr float kShakeWidth = 5;
constexpr float kHitShakeSeconds = 0.2f;
constexpr int kRichCoinCounter = 1000;  // from here on the coins are one kind better
constexpr int kPuffs = 3;

constexpr float kReturnFireSpeed = 500;
constexpr float kReturnFireInterval = 0.1f;

// Twenty blasts at 0.1 seconds last 2 seconds, as long as kBossShakeSeconds; change them together
// to keep the shaking and the blasts in step.
constexpr int kBossBlasts = 20;
constexpr float kBossBlastInterval = 0.1f;
constexpr float kBossShakeSeconds = 2;
constexpr int kBossLastBlasts = 10;

constexpr int kHpBarOrder = -2000;  // under the particles
constexpr float kHpBarGap = 8;      // below the drawing

}  // namespace

EnemyObj::EnemyObj()
    : _shadow(ResourceMgr.Spr("shadow")),
      _hpbarroot(ResourceMgr.Spr("hpbar_back")),
      _hpbar(ResourceMgr.Spr("hpbar_fill")) {}

void EnemyObj::Init(const EnemyTableData& row, const Spawn& spawn) {
  _data = &row;
  BeginLife(row, spawn.speedmax);
  const bool missile = Is(eEnemyType::Missile);
  _obstacle = Is(eEnemyType::Obstacle);
  _invincible = _obstacle || _hpmax >= kIndestructibleHp;
  _dmgbyobstacle = _speedadj = missile;
  _stageboss = false;
  _totaldamage = _shaketime = 0;

  _anisprobj.SetAni(row.ani);
  // Unseen until UpdateCreate or SkipCreate gives it a scale.
  _anisprobj.SetScale(0);
  // Removes a shake offset left from the last life.
  _anisprobj.SetPos({});
  _anisprobj.m_renderer.layer = row.fly || missile ? layer::kFly : layer::kGround;
  SetSprDirType(eSprDirType::ALWAYS_UP);

  // A missile starts one sprite width ahead of its spawn point, along its heading.
  InitAi(spawn, missile ? spawn.pos + VXMath::Heading(spawn.dir) * _sprwidth : spawn.pos);
  UpdateSprDir();
  // IntersectObstacle reads the previous position to find the side of entry, so one from an
  // earlier life must not remain.
  _prevpos = _curpos;
  SetTransform();
}

// Tells how far above `pos` this enemy stops a flame that rises from there, or kNotBlocked. Only
// 0.45 of the width to each side counts as solid: a flame 100 wide misses a radius of 40 from 85
// aside on.
float EnemyObj::TryBlockFlame(Vec2 pos, float length, float width) const {
  constexpr float kSolidHalfWidth = 0.45f;
  const float radius = _body_radius;
  const float aside = std::abs(pos.x - _curpos.x);
  const float above = _curpos.y - pos.y;
  if (_curpos.y + radius <= pos.y || aside >= kSolidHalfWidth * width + radius ||
      above + length <= 0) {
    return kNotBlocked;
  }
  // The stop rises evenly from the middle to the rim. For a radius of 40 and an enemy 200 above,
  // it is 160 straight below the centre, 170 at 10 aside, and 200 from 40 on.
  return aside < radius ? aside + above - radius : above;
}

void EnemyObj::Step() {
  AIObj::Step();
  // Game time stands still in a pause, so without the first test an enemy hit just before would
  // shake all through it.
  const bool shakes = SystemRoot::deltaTime() > 0 && _shaketime > SystemRoot::time();
  _anisprobj.SetPos(shakes ? Scatter(kShakeWidth, kShakeWidth) : Vec2{});
}

// The stage boss ends with its explosions instead.
void EnemyObj::UpdateDelete() {
  if (!_stageboss) AIObj::UpdateDelete();
}

int EnemyObj::DoubledByGraze(int reward) const {
  // Saturating, so that a huge reward stays at the limit instead of overflowing.
  return _closed ? SaturatingAdd(reward, reward) : reward;
}

int EnemyObj::CoinKind() const {
  // Gives 0, 1 or 2: grazing and a rich coin counter each raise the kind by one.
  return (_closed ? 1 : 0) + (UserData.coincounter >= kRichCoinCounter ? 1 : 0);
}

void EnemyObj::OnDamaged(float amount) {
  if (_data->dmgitem > 0) DropDamageCoins(amount);
  if (!_invincible && (Is(eEnemyType::Normal) || Is(eEnemyType::Missile))) {
    _shaketime = SystemRoot::time() + kHitShakeSeconds;
  }
  SpeedDown();
  if (!_invincible) UserData.totaldamage += amount;
  SoundMgr::PlaySound(_invincible ? "nodamage" : "hit");
}

void EnemyObj::DropDamageCoins(float amount) {
  // A grazed enemy uses the first of the two rates. A larger coinrate asks for more damage per
  // coin.
  const float perCoin =
      (_closed ? _data->damageperitem1 : _data->damageperitem2) * UserData.coinrate;
  // Counts the whole coins before and after the hit. At 30 damage per coin, going from 50 to 95
  // passes from 1 to 3 and drops two. Both counts use the present rate, so a graze between two
  // hits pays nothing for earlier damage.
  const int before = FloorToInt(_totaldamage / perCoin);
  // Capped at the full hit points, so that damage beyond them earns no coins.
  _totaldamage = std::min(_totaldamage + amount, _hpmax);
  const int after = FloorToInt(_totaldamage / perCoin);
  if (after > before) ObjRoot::CreateItem(CoinKind(), _curpos, after - before, _sprwidth);
}

void EnemyObj::OnKilled(bool byPlayer) {
  Explode();
  if (byPlayer) Reward();
}

void EnemyObj::Explode() {
  if (_stageboss) {
    ObjRoot::CrashByBoss();
    // Has to come before StartRoutine, or it would stop DeleteBoss as well. The behaviour's own
    // routines end here.
    StopAllRoutines();
    _shaketime = SystemRoot::time() + kBossShakeSeconds;
    UIPageGame::ClearStage();
    StartRoutine(DeleteBoss());
    return;
  }
  SoundMgr::PlaySound(IsBoss() ? "killboss" : "killzako");
  ObjRoot::CreateEffect(PtclObj::kSmoke, _curpos, kPuffs);
  if (IsBoss()) ObjRoot::CrashByBoss();
}

void EnemyObj::Reward() {
  if (_data->item >= 1) {
    ObjRoot::CreateItem(CoinKind(), _curpos, DoubledByGraze(_data->item), _sprwidth);
  }
  // DeleteBoss books the stage boss's score after its blasts, so counting it here would give it
  // twice.
  if (!_stageboss) Score();

  const ChrSkinTableData& skin = UIPageGame::Skin();
  PlayerObj& player = UIPageGame::instance->_playerobj;
  if (skin._healbonus > 0) player.Heal(skin._healbonus);
  if (skin._healrate > 0) player.HealRate(skin._healrate);
  // The bonus is in percent: a grazed enemy with a bonus of 50 adds 2 * 150 / 100 = 3.
  UserData.AddPowerGauge(static_cast<float>(DoubledByGraze(1)) * (skin._powerbonus + 100) / 100);

  if (!IsBoss()) ReturnFire();
  ++UserData.kills;
}

void EnemyObj::Score() const {
  const int score = DoubledByGraze(_data->score);
  if (score < 1) return;
  UserData.AddScore(score);
  ObjRoot::CreateText(IsBoss() ? TextObj::kBoss : TextObj::kEnemy, score, UserData.score_mul(),
                      _curpos);
}

void EnemyObj::ReturnFire() const {
  if (_closed && _data->u_stone) {
    ObjRoot::CreateEnemy(nullptr, "u_stone", "uchikaeshi;.05", "", _curpos,
                         VXMath::Angle(_curpos, _playerpos()), kReturnFireSpeed);
  }
  if (UserData.uchikaeshi >= 1 && _data->u_bullet) {
    const int extra = Engine::random().Int(0, UserData.uchikaeshi2 + 1);
    ObjRoot::Uchikaeshi(_curpos, kReturnFireSpeed, UserData.uchikaeshi + extra,
                        kReturnFireInterval);
  }
}

Routine EnemyObj::DeleteBoss() {
  // The routine uses this object over many frames; the destructor of AIObj stops it before the
  // object goes.
  const auto blast = [this] {
    ObjRoot::CreateEffect(PtclObj::kSmoke, _curpos + Scatter(_sprwidth, _sprwidth), kPuffs);
  };
  for (int i = 0; i < kBossBlasts; ++i) {
    blast();
    SoundMgr::PlaySound("killzako");
    // Waits in game time, so a pause holds the explosions.
    co_await WaitForGameTime(kBossBlastInterval);
  }
  Score();
  for (int i = 0; i < kBossLastBlasts; ++i) blast();
  co_await NextFrame();
  SoundMgr::PlaySound("killboss");
  UIPageGame::SetShake(40, 40, 1);
  // Comes last, since the steps before it still need the boss and its position.
  Destroy();
}

void EnemyObj::Draw(DrawList& list, const DrawState& field) const {
  if (_data->shadow_width > 0) {
    DrawPart(list, field,
             {.sprite = _shadow,
              .layer = layer::kShadow,
              .position = {0, _data->shadow_pos},
              .scale = {_data->shadow_width, _data->shadow_height}});
  }
  SpriteRenderer body = _anisprobj.m_renderer;
  // Sorted by the height of the shadow rather than of the body, so that a flying enemy is ordered
  // by where it stands over the ground.
  body.order = OrderAt(drawnPos().y + _data->shadow_pos);
  body.flipX = _data->flipspr && (_curdir < 0 || _curdir > 180);
  DrawBody(list, field, body);
  // DrawHpBar reads the size of the fill, so that sprite has to exist.
  if (_data->hpscale > 0 && _hpbar) DrawHpBar(list, field);
  DrawMarks(list, field);
}

void EnemyObj::DrawHpBar(DrawList& list, const DrawState& field) const {
  const Sprite* body = _anisprobj.m_renderer.sprite;
  // The lower edge of the present picture, so the bar moves with the animation; without a picture
  // it hangs from the centre.
  const float feet = body ? body->bounds().min.y * _data->scale : 0;
  const float scale = _data->hpscale;
  SpriteRenderer bar{.sprite = _hpbarroot,
                     .layer = layer::kEffect,
                     .order = kHpBarOrder,
                     .position = {0, feet - kHpBarGap},
                     .scale = {scale, scale}};
  DrawPart(list, field, bar);
  bar.sprite = _hpbar;
  // Half the full width to the left: a fill 80 wide at a scale of 0.5 starts at -20. This uses the
  // unshortened scale, so the start stays put while the bar shrinks.
  bar.position.x = -_hpbar->size.x * scale / 2;
  // The last hit can take the hit points below zero, which would turn the bar over without the
  // clamp.
  bar.scale.x *= Clamp01(_curhp / _hpmax);
  DrawPart(list, field, bar);
}

}  // namespace lumenwick
