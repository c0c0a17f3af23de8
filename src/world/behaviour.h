// All that a carrier knows of its behaviour: four hooks, and a factory that makes one by name.
#pragma once

#include <memory>
#include <string_view>

#include "engine/recycled.h"
#include "engine/vec2.h"

namespace lumenwick {

class AIObj;

class Behaviour : public Recycled {
 public:
  using Constructor = std::unique_ptr<Behaviour> (*)();

  // A row of the table from the names in behaviour specs to the classes.
  struct Entry {
    std::string_view name;
    Constructor make;
  };

  virtual ~Behaviour() = default;

  // Binds the behaviour to its carrier and ends with PreCreate. `ai` is the whole behaviour spec
  // and `atk` the attack spec; neither text is kept.
  virtual void Init(AIObj& obj, Vec2 pos, float dir, std::string_view ai, std::string_view atk) = 0;

  virtual void PreCreate() = 0;   // inside the spawn call, before the carrier has a parent
  virtual void PostCreate() = 0;  // when the carrier enters KEEP
  virtual void MoveKeep() = 0;    // in every frame in KEEP, before the movement step
  virtual void MoveDelete() = 0;  // in every frame in DELETE
};

template <class Class>
std::unique_ptr<Behaviour> Make() {
  return std::make_unique<Class>();
}

}  // namespace lumenwick
