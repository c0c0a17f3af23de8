// Anything that is switched on and off and runs routines while it is on.
#pragma once

#include "engine/routine.h"

namespace lumenwick {

// The scene's tree is made of Nodes. Objects that exist by the thousand derive from this directly
// and are stepped and drawn by the node that owns them.
class SceneObject {
 public:
  SceneObject() = default;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  virtual ~SceneObject() { StopAllRoutines(); }

  bool IsAwake() const { return _awake; }

  // Runs `routine` at once up to its first wait. An object that is not awake starts nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  // Falling asleep stops the object's routines.
  void SetAwake(bool awake) {
    _awake = awake;
    if (!awake) StopAllRoutines();
  }

 private:
  Fiber* _routines = nullptr;
  bool _awake = false;
};

}  // namespace lumenwick
