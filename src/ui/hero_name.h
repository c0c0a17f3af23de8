// What the heroes are called in the player's language.
#pragma once

#include "app/format.h"
#include "app/resource_mgr.h"

namespace lumenwick {

inline const std::string& HeroName(int chrid) {
  return ResourceMgr.LocalText(Format("hero{0}", chrid));
}

}  // namespace lumenwick
