/*
 * Ties routines to their object: a started fiber joins its list, and stopping one unlinks it,
 * which is how StopAllRoutines comes to an end.
 */
#include "engine/scene_object.h"

#include "engine/engine.h"

namespace lumenwick {

RoutineHandle SceneObject::StartRoutine(Routine routine) {
  return _awake ? Engine::scheduler().Start(std::move(routine), _routines) : RoutineHandle();
}

void SceneObject::StopAllRoutines() {
  while (_routines) Engine::scheduler().Stop(*_routines);
}

}  // namespace lumenwick
