#include "behaviours/params_for_ai.h"

#include "app/util.h"
#include "engine/scalar.h"
#include "engine/string_map.h"

namespace lumenwick {
namespace {

// Far beyond any distance, speed or time of the game, and small enough that no product of a few
// parameters overflows into a position that is not a number.
constexpr float kLargest = 1e7f;

// Specs that patterns write from random numbers never repeat; they must not pile up.
constexpr std::size_t kMostRemembered = 4096;

}  // namespace

void ParamsforAI::Init(std::string_view spec) {
  // The same few specs are read for thousands of bullets, so each is parsed once.
  // A volley's bullets come one after another, with one spec.
  static StringMap<std::array<float, kCount>> parsed;
  static const std::pair<const std::string, std::array<float, kCount>>* last = nullptr;
  if (last && last->first == spec) {
    val = last->second;
    return;
  }
  if (const auto found = parsed.find(spec); found != parsed.end()) {
    last = &*found;
    val = found->second;
    return;
  }
  Parse(spec);
  if (parsed.size() >= kMostRemembered) parsed.clear();
  last = &*parsed.emplace(spec, val).first;
}

void ParamsforAI::Parse(std::string_view spec) {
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
