#pragma once

#include <optional>
#include <string>
#include <string_view>

// The primitives under the two text ciphers. Bytes travel as strings, and nothing means failure.
namespace Pelagon::Cipher {

enum class Kind { Des, Aes256 };

// CBC with PKCS#7 padding; the cipher text is Base64.
std::optional<std::string> Encipher(Kind kind, std::string_view key, std::string_view iv,
                                    std::string_view plain);
std::optional<std::string> Decipher(Kind kind, std::string_view key, std::string_view iv,
                                    std::string_view base64);

std::optional<std::string> FromBase64(std::string_view text);
std::string Md5Hex(std::string_view bytes);

}  // namespace Pelagon::Cipher
