/*
 * Puts a do-nothing object back once the current Screens dies; an older one's death changes
 * nothing.
 */
#include "app/screens.h"

namespace lumenwick {
namespace {

Screens absent;

}  // namespace

Screens* Screens::instance = &absent;

Screens::~Screens() {
  if (instance == this) instance = &absent;
}

}  // namespace lumenwick
