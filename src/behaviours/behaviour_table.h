// The names by which specs ask for the ordinary behaviours.
#pragma once

#include <span>

#include "world/behaviour.h"

namespace lumenwick {

std::span<const Behaviour::Entry> BehaviourTable();

}  // namespace lumenwick
