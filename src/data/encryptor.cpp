/*
 * Turns text into Base64 and back through the same steps in opposite order. Encrypt() recodes
 * UTF-8 as UTF-16, enciphers it and encodes the bytes; Decrypt() undoes each step and returns none
 * at the first that fails. Both take key and IV from the password alone through DeriveSecret(), so
 * a change to any step leaves existing texts unreadable.
 */
#include "data/encryptor.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <locale>
#include <memory>

#include "engine/log.h"

namespace lumenwick::Encryptor {
namespace {

constexpr int kIterations = 100;
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBlockSize = 16;

enum class eDirection { Decipher, Encipher };  // as libcrypto numbers them

using Utf16Codec = std::codecvt<char16_t, char8_t, std::mbstate_t>;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// `convert` is the codec's `in` or `out`.
template <class To, class From, class Convert>
std::optional<To> Recode(const From& from, Convert convert) {
  // Enough both ways: a UTF-16 unit becomes at most 3 bytes of UTF-8, a surrogate pair 4 bytes for
  // its 2 units, and a UTF-8 byte at most one unit.
  constexpr std::size_t kMostUnitsPerUnit = 3;
  To to(from.size() * kMostUnitsPerUnit, 0);
  std::mbstate_t state{};
  const auto* read = from.data();
  const auto* const end = read + from.size();
  auto* written = to.data();
  (std::use_facet<Utf16Codec>(std::locale::classic()).*convert)(
      state, from.data(), end, read, to.data(), to.data() + to.size(), written);
  // Input left unread means that the codec met an invalid or cut-off sequence.
  if (read != end) return std::nullopt;
  to.resize(written - to.data());
  return to;
}

std::string ToUtf16Le(std::string_view text) {
  const std::u8string utf8(text.begin(), text.end());
  const auto units = Recode<std::u16string>(utf8, &Utf16Codec::in);
  // The codec lets encoded surrogates in, but not out again.
  if (!units || Recode<std::u8string>(*units, &Utf16Codec::out) != utf8) {
    throw FatalError("the text is not UTF-8");
  }
  std::string bytes;
  for (const char16_t unit : *units) {
    // The low byte goes first whatever the machine's own order: "A" becomes 41 00.
    bytes += {static_cast<char>(unit & 0xff), static_cast<char>(unit >> 8)};
  }
  return bytes;
}

std::optional<std::string> FromUtf16Le(std::string_view bytes) {
  // Half a unit at the end cannot be UTF-16.
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::u16string units;
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    units += static_cast<char16_t>(Bytes(bytes)[i] | Bytes(bytes)[i + 1] << 8);
  }
  const auto text = Recode<std::u8string>(units, &Utf16Codec::out);
  if (!text) return std::nullopt;
  return std::string(text->begin(), text->end());
}

std::string ToBase64(std::string_view bytes) {
  // EVP_EncodeBlock also writes a closing NUL, hence the extra byte, which the resize cuts off
  // again: 16 bytes need 24 characters and 1 more.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, 0);
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string text) {
  // Line breaks may be scattered through the text; they must go before the comparison below, since
  // ToBase64() writes none.
  std::erase_if(text, [](char c) { return std::isspace(c, std::locale::classic()); });
  std::string bytes(text.size(), 0);
  const int padded = EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
  if (padded <= 0) return std::nullopt;
  // The decoder counts padding as bytes. For 24 characters ending in "==" it reports 18, and both
  // tests take one off, which leaves 16.
  bytes.resize(padded - text.ends_with('=') - text.ends_with("=="));
  // libcrypto lets a misplaced '=' pass.
  if (ToBase64(bytes) != text) return std::nullopt;
  return bytes;
}

std::string Sha1(std::string_view bytes) {
  std::string digest(SHA_DIGEST_LENGTH, 0);
  SHA1(Bytes(bytes), bytes.size(), Bytes(digest));
  return digest;
}

// The key, then the IV: PBKDF1, continued past its one block by hashing a counter in front.
std::string DeriveSecret(std::string_view pw) {
  // The password is followed by its length in UTF-16 units, in decimal: "101" starts as "1013".
  std::string seed = std::string(pw) + std::to_string(ToUtf16Le(pw).size() / 2);
  // This loop hashes 99 times and the next line once more, 100 in all. The seed must stay at round
  // 99, because the counter blocks below hash it again.
  for (int i = 1; i < kIterations; ++i) seed = Sha1(seed);
  std::string stream = Sha1(seed);
  // The stream grows from 20 bytes to 40 and then 60, which covers the 48 needed: 32 for the key
  // and 16 for the IV. The last 12 go unused.
  for (int block = 1; stream.size() < kKeySize + kBlockSize; ++block) {
    stream += Sha1(std::to_string(block) + seed);
  }
  return stream;
}

std::optional<std::string> Aes(eDirection direction, std::string_view input, std::string_view pw) {
  std::string secret = DeriveSecret(pw);
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Enciphering pads by 1 to 16 bytes, so the output can be a whole block longer than the input.
  std::string output(input.size() + kBlockSize, 0);
  int body = 0;
  int tail = 0;
  const bool done = context &&
                    EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(secret),
                                      Bytes(secret) + kKeySize, static_cast<int>(direction)) &&
                    EVP_CipherUpdate(context.get(), Bytes(output), &body, Bytes(input),
                                     static_cast<int>(input.size())) &&
                    EVP_CipherFinal_ex(context.get(), Bytes(output) + body, &tail);
  // When deciphering, this is also where a wrong password usually shows, as the padding then fails
  // to check out.
  if (!done) return std::nullopt;
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Encrypt(std::string_view text, std::string_view pw) {
  const auto cipher = Aes(eDirection::Encipher, ToUtf16Le(text), pw);
  if (!cipher) throw FatalError("libcrypto has no AES-256-CBC");
  return ToBase64(*cipher);
}

std::optional<std::string> Decrypt(std::string_view base64, std::string_view pw) {
  const auto cipher = FromBase64(std::string(base64));
  const auto plain = cipher ? Aes(eDirection::Decipher, *cipher, pw) : std::nullopt;
  return plain ? FromUtf16Le(*plain) : std::nullopt;
}

}  // namespace lumenwick::Encryptor
