// A recipe from which any number of like scene objects are made.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene_object.h"

namespace lumenwick {

class ObjectTemplate {
 public:
  // Makes `T(args...)`.
  template <class T, class... Args>
  static ObjectTemplate Of(Args... args) {
    ObjectTemplate recipe;
    recipe._make = [=] { return std::make_unique<T>(args...); };
    return recipe;
  }

  // Null when the template makes something other than a T.
  template <class T>
  std::unique_ptr<T> Instantiate() const {
    std::unique_ptr<SceneObject> object = _make();
    if (!dynamic_cast<T*>(object.get())) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
  }

 private:
  ObjectTemplate() = default;

  std::function<std::unique_ptr<SceneObject>()> _make;
};

}  // namespace lumenwick
