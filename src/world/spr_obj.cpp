/*
 * Switches a sprite between stills and looping animations: SetAni chooses the frames, and Advance
 * swaps them as game time passes.
 */
#include "world/spr_obj.h"

#include "app/resource_mgr.h"
#include "app/system_root.h"

namespace lumenwick {

void SprObj::SetSpr(std::string_view name) { SetSpr(ResourceMgr.Spr(name)); }

bool SprObj::SetAni(std::string_view ani) {
  if (ani == curaniname) return true;
  curaniname = ani;
  _ani = ResourceMgr.Ani(ani);
  AniEnabled = _ani != nullptr;
  _time = 0;
  SetSpr(_ani ? _ani->Spr(0) : ResourceMgr.Spr(ani));
  return AniEnabled;
}

void SprObj::ResetAni() {
  curaniname.clear();
  AniEnabled = false;
}

void SprObj::Advance() {
  // A loop of no length keeps its first sprite; fmod by zero would yield no number.
  if (_ani->m_totaltime <= 0) return;
  _time += SystemRoot::deltaTime();
  if (_time >= _ani->m_totaltime) _time = std::fmod(_time, _ani->m_totaltime);
  SetSpr(_ani->Spr(TruncToInt(_time / _ani->m_interval)));
}

}  // namespace lumenwick
