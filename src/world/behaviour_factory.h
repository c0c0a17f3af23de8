// Makes behaviours from the names in behaviour specs.
#pragma once

#include <span>

#include "world/behaviour.h"

namespace lumenwick {

class BehaviourFactory {
 public:
  // A name that is already known keeps its constructor.
  static void Register(std::span<const Behaviour::Entry> table);

  // The behaviour that the spec's first field names, or null.
  static std::unique_ptr<Behaviour> Create(std::string_view spec);
};

}  // namespace lumenwick
