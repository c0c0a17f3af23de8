#include "world/behaviour_factory.h"

#include "engine/string_map.h"

namespace lumenwick {
namespace {

StringMap<Behaviour::Constructor> constructors;

}  // namespace

void BehaviourFactory::Register(std::span<const Behaviour::Entry> table) {
  for (const auto& [name, make] : table) constructors.emplace(name, make);
}

std::unique_ptr<Behaviour> BehaviourFactory::Create(std::string_view spec) {
  const auto* make = Lookup(constructors, spec.substr(0, spec.find(';')));
  return make ? (*make)() : nullptr;
}

}  // namespace lumenwick
