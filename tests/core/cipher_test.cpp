/*
 * Pins down the text form that Encryptor writes and reads: fixed answers hold the exact output,
 * round trips vary length and script, and the refusals show that a failed Decrypt returns an empty
 * result, while Encrypt throws on text it cannot take.
 */
#include <gtest/gtest.h>

#include "data/encryptor.h"
#include "engine/log.h"

namespace lumenwick {
namespace {

constexpr std::string_view kEnemyText = "id,hp\nbat,3";
constexpr std::string_view kEnemyCipher = "kK1G5ZExp9UR0lGmCZn8WNAJeVbdyM9nvhDo7WE4R+0=";

// The ciphertexts were made with the openssl command.
TEST(Cipher, GivesTheKnownAnswers) {
  EXPECT_EQ(Encryptor::Encrypt(kEnemyText, "enemy"), kEnemyCipher);
  EXPECT_EQ(Encryptor::Encrypt("", "005"), "L9Linu1Qn2c6FZJr7mOl/A==");
  EXPECT_EQ(Encryptor::Encrypt("등불🏮", "灯🏮"), "1LDO2kFLK1zn/6hjoeaS4g==");
  // A line end after the ciphertext is allowed.
  EXPECT_EQ(Encryptor::Decrypt(std::string(kEnemyCipher) + "\r\n", "enemy"), kEnemyText);
}

TEST(Cipher, ReturnsTextsOfEveryLengthAndScript) {
  std::string text;
  for (int length = 0; length < 50; ++length) {
    EXPECT_EQ(Encryptor::Decrypt(Encryptor::Encrypt(text)), text);
    text += std::array{"a", "é", "등", "🏮", "\n"}[length % 5];
  }
}

TEST(Cipher, RefusesWhatItDidNotWrite) {
  EXPECT_FALSE(Encryptor::Decrypt(kEnemyCipher, "enemy2"));
  // Every cut is tried, so those that leave whole Base64 groups must fail too.
  for (std::size_t length = 0; length < kEnemyCipher.size(); ++length) {
    EXPECT_FALSE(Encryptor::Decrypt(kEnemyCipher.substr(0, length), "enemy")) << length;
  }
  for (const char* text : {"====", "A===", "not Base64!!", "L9Linu1Qn2c6FZJr7mOl/==="}) {
    EXPECT_FALSE(Encryptor::Decrypt(text, "005")) << text;
  }
  // 0xE9 alone is an unfinished UTF-8 sequence.
  EXPECT_THROW(Encryptor::Encrypt("caf\xe9"), FatalError);
}

}  // namespace
}  // namespace lumenwick
