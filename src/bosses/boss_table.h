// The names by which specs ask for the bosses and all that they summon.
#pragma once

#include <span>

#include "world/behaviour.h"

namespace lumenwick {

std::span<const Behaviour::Entry> BossTable();

}  // namespace lumenwick
