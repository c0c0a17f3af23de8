/*
 * Turns a broken rule into an exception that leaves `Run` as a finding, and a refusal to encipher
 * into an empty result.
 */
#include "fuzz/targets/fuzz_target.h"

#include "data/encryptor.h"
#include "engine/log.h"

namespace lumenwick {

void FuzzTarget::Require(bool holds, const char* what) {
  if (!holds) throw std::logic_error(fmt::format("it does not hold that {}", what));
}

std::optional<std::string> FuzzTarget::Enciphered(std::string_view text) {
  try {
    return Encryptor::Encrypt(text);
  } catch (const FatalError&) {
    return std::nullopt;
  }
}

}  // namespace lumenwick
