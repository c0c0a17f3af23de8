// The cipher of the data texts and the cloud blob: UTF-16 under AES-256-CBC, written as Base64.
// Its passwords ship with the game, so it deters casual editing and no more.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/build_settings.h"

namespace lumenwick::Encryptor {

// Throws FatalError when `text` is not UTF-8.
std::string Encrypt(std::string_view text, std::string_view pw = build::kCloudPassword);

// None when `base64` is damaged or, all but certainly, was made with another password.
std::optional<std::string> Decrypt(std::string_view base64,
                                   std::string_view pw = build::kCloudPassword);

}  // namespace lumenwick::Encryptor
