/*
 * Builds the logo and the two sign-in buttons at fixed places, so that pages sharing them look
 * alike; what a click does is up to the caller.
 */
#include "ui/pages/cover.h"

namespace lumenwick {

void Logo(Node& page) { Picture(page, {0, 0}, "logo"); }

Button& SignInButton(Node& parent, Action onClick) {
  return IconTextButton(parent, {0, -266}, {460, 92}, "icon_signin", Localized("cover_signin"),
                        std::move(onClick), theme::kGoldButton);
}

Button& PlayAloneButton(Node& parent, Action onClick) {
  return TextButton(parent, {0, -362}, {460, 76}, Localized("cover_nosignin"), std::move(onClick));
}

}  // namespace lumenwick
