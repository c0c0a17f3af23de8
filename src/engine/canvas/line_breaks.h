// Where a line of English, Korean or Japanese may end.
#pragma once

namespace lumenwick {

// English and Korean break after spaces and hyphens. Japanese breaks anywhere, except before what
// may not begin a line and after what may not end one.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace lumenwick
