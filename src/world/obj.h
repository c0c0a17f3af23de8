// What all world objects share: a life in four phases, and a way of moving.
#pragma once

#include <cstdint>

#include "app/system_root.h"
#include "data/spr_dir_type.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"

namespace lumenwick {

enum class eObjStatus { CREATE, KEEP, DELETE, DESTROYED };

enum class eMoveType {
  CUSTOM,
  MOVETO_POINT,
  MOVETO_PLAYER,
  DIRTO_POINT,
  DIRTO_PLAYER,
  DIRTO_ENEMY,
  NONE
};

// Directions are in degrees, 0 up and 90 right; speeds are in pixels a second of game time.
class Obj : public SceneObject {
 public:
  Vec2 _curpos;
  Vec2 _prevpos;      // at the start of this frame's step
  Vec2 _destpos;      // of the two POINT orders
  float _curdir = 0;  // never wrapped

  eMoveType _movetype = eMoveType::CUSTOM;
  float _movespeed = 0;  // the maximum
  float _curmovespeed = 0;
  float _targetmovespeed = 0;
  float _accelmovespeed = 0;
  float _speeddownrate = 0;  // the share of the maximum that SpeedDown leaves; 0 never slows
  float _turnspeed = 0;      // as created
  float _curturnspeed = 0;

  float _cursprdir = 0;
  float _cursprturnspeed = 0;
  float _sprwidth = 0;

  bool _speedadj = false;   // follows the run's enemy-bullet speed factor
  bool _activated = false;  // has entered the field

  eObjStatus _status() const { return m_status; }
  float _statustime() const { return SystemRoot::time() - _statusstarttime; }
  bool IsKilled() const { return m_status == eObjStatus::DELETE; }
  bool IsDestroyed() const { return m_status == eObjStatus::DESTROYED; }
  static Vec2 _playerpos();

  // Counts the times that the object was switched on, which tells one life from the next.
  std::uint32_t life() const { return _life; }
  Vec2 drawnPos() const { return _drawnPos; }
  float drawnRotation() const { return _drawnRotation; }

  void Enable();
  void Disable() { SetAwake(false); }
  void Keep() { SetStatus(eObjStatus::KEEP); }
  void Delete() { SetStatus(eObjStatus::DELETE); }
  void Destroy() { SetStatus(eObjStatus::DESTROYED); }

  // The orders take effect in the next movement step.
  void Custom() { _movetype = eMoveType::CUSTOM; }
  void MoveToPoint(Vec2 dest) { Order(eMoveType::MOVETO_POINT, dest); }
  void MoveToPlayer() { _movetype = eMoveType::MOVETO_PLAYER; }
  void DirToPoint(Vec2 dest) { Order(eMoveType::DIRTO_POINT, dest); }
  void DirToPlayer() { _movetype = eMoveType::DIRTO_PLAYER; }
  void DirToEnemy() { _movetype = eMoveType::DIRTO_ENEMY; }

  void SpeedDown();
  void Accel(float x, float y);

  eSprDirType _sprdirtype() const { return sprdirtype; }
  void SetSprDirType(eSprDirType type);

  void SetTransform() {
    _drawnPos = _curpos;
    if (sprdirtype != eSprDirType::ALWAYS_UP) _drawnRotation = _cursprdir;
  }

  // Each kind extends this under the same name; its pool knows the kind.
  void Step();

 protected:
  void SetStatus(eObjStatus status);
  Routine DelayedChangeStatus(eObjStatus status, float delaytime);

  virtual void OnChangeStatus(eObjStatus /*status*/) {}
  virtual void UpdateCreate() {}
  virtual void UpdateKeep() {}
  // Said by a kind whose UpdateKeep has nothing left to do in this life, which saves the call.
  void SkipUpdateKeep() { _keepsUpdating = false; }
  void UpdateKeepAgain() { _keepsUpdating = true; }
  virtual void UpdateDelete() {}

  void Move();
  void UpdateParameters();
  void UpdateSprDir();

  // The body turns with the object; the other parts only follow it.
  void DrawBody(DrawList& list, const DrawState& field, SpriteRenderer body) const;
  void DrawPart(DrawList& list, const DrawState& field, SpriteRenderer part) const;

  float _drawnRotation = 0;

 private:
  void Order(eMoveType type, Vec2 dest) {
    _movetype = type;
    _destpos = dest;
  }
  void MoveToDest(Vec2 dest);
  void TurnToDest(Vec2 dest);
  void SlowToward(Vec2 dest);
  void UpdateSpeed(float targetspeed);
  Vec2 Heading();

  eObjStatus m_status = eObjStatus::DESTROYED;
  bool _keepsUpdating = true;
  eSprDirType sprdirtype = eSprDirType::ALWAYS_UP;
  float _statusstarttime = 0;
  std::uint32_t _life = 0;
  Vec2 _drawnPos;

  // Most objects fly straight, and need no sine and cosine from frame to frame.
  float _headingDir = 0;
  Vec2 _heading{0, 1};
};

// Whatever stands lower on the field draws over what stands higher.
inline int OrderAt(float y) { return FloorToInt(-y); }

}  // namespace lumenwick
