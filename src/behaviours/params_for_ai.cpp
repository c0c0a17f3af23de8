#include "behaviours/params_for_ai.h"

#include "app/util.h"
#include "engine/scalar.h"

namespace lumenwick {
namespace {

// Far beyond any distance, speed or time of the game, and small enough that no product of a few
// parameters overflows into a position that is not a number.
constexpr float kLargest = 1e7f;

}  // namespace

void ParamsforAI::Init(std::string_view spec) {
  val.fill(0);
  std::size_t separator = spec.find(';');
  for (float& value : val) {
    if (separator == std::string_view::npos) return;
    spec.remove_prefix(separator + 1);
    separator = spec.find(';');
    value = Clamp(Util::Str2Float(spec.substr(0, separator), 0), -kLargest, kLargest);
  }
}

}  // namespace lumenwick
