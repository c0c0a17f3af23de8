// The cipher. An input is taken both for a cipher text and for a plain one.

#include "data/data_text.h"
#include "data/encryptor.h"
#include "fuzz/targets/fuzz_target.h"
#include "playtest/harness.h"

namespace lumenwick {
namespace {

// Holds the cipher to a round trip in both directions, so that neither two texts nor two cipher
// texts can stand for the same thing.
class CipherTarget final : public FuzzTarget {
 public:
  std::vector<std::string> Seeds() override {
    const Harness game;
    std::vector<std::string> seeds;
    for (const auto* path : {"data/lb0", "data/help_controls", "data/item"}) {
      // Each line goes in twice, plain and enciphered, so that both halves of `Run` have inputs
      // that get through.
      for (const DataLine& line : DataText::Require(path).lines) {
        seeds.push_back(line.text);
        seeds.push_back(Encryptor::Encrypt(line.text));
      }
    }
    return seeds;
  }

  void Run(std::string_view input) override {
    if (const auto plain = Encryptor::Decrypt(input)) {
      // Decrypting passes over white space, which enciphering does not put back, so the input is
      // compared without it.
      std::string bare(input);
      std::erase_if(bare, [](unsigned char c) { return std::isspace(c); });
      Require(Encryptor::Encrypt(*plain) == bare, "a text has only one cipher text");
    }
    // An input that cannot be enciphered has no way back to check.
    if (const auto cipher = Enciphered(input)) {
      Require(Encryptor::Decrypt(*cipher) == input, "a text comes back as it went in");
    }
  }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeCipherTarget() { return std::make_unique<CipherTarget>(); }

}  // namespace lumenwick
