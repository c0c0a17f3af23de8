// What the pages before the start menu have in common: the logo, and the choice of signing in.
#pragma once

#include "ui/layout.h"

namespace lumenwick {

void Logo(Node& page);

Button& SignInButton(Node& parent, Action onClick);
Button& PlayAloneButton(Node& parent, Action onClick);

}  // namespace lumenwick
