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
  // A volley makes one behaviour many times over, and then needs no hashing.
  static const std::pair<const std::string, Behaviour::Constructor>* last = nullptr;
  const std::string_view name = spec.substr(0, spec.find(';'));
  if (!last || last->first != name) {
    const auto found = constructors.find(name);
    if (found == constructors.end()) return nullptr;
    last = &*found;
  }
  return last->second();
}

}  // namespace lumenwick
