/*
 * Wraps mbedTLS for the two text ciphers above it. Encipher runs Crypt and then ToBase64; Decipher
 * runs FromBase64 and then Crypt, so either failing step ends in an empty optional. No state is
 * kept between calls: Crypt sets up and frees its own context each time.
 */
#include "framework/ciphers/cipher.h"

#include <fmt/format.h>
#include <mbedtls/base64.h>
#include <mbedtls/cipher.h>
#include <mbedtls/md.h>

#include <array>

namespace Pelagon::Cipher {
namespace {

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Both directions share this path; only the operation differs. The key's length must fit the kind,
// 8 bytes for Des and 32 for Aes256, or the key step fails and nothing is returned.
std::optional<std::string> Crypt(Kind kind, mbedtls_operation_t operation, std::string_view key,
                                 std::string_view iv, std::string_view input) {
  const auto type = kind == Kind::Des ? MBEDTLS_CIPHER_DES_CBC : MBEDTLS_CIPHER_AES_256_CBC;
  // Padding can add up to a whole block: 16 bytes under AES become 32. The spare room covers that,
  // and the resize below cuts the string to what was written.
  std::string output(input.size() + MBEDTLS_MAX_BLOCK_LENGTH, '\0');
  std::size_t size = 0;
  mbedtls_cipher_context_t context;
  mbedtls_cipher_init(&context);
  // The chain stops at the first step that fails. The order matters: setup chooses the cipher that
  // the key and padding calls then work on.
  const bool done =
      mbedtls_cipher_setup(&context, mbedtls_cipher_info_from_type(type)) == 0 &&
      mbedtls_cipher_setkey(&context, Bytes(key), static_cast<int>(key.size() * 8), operation) == 0 &&
      mbedtls_cipher_set_padding_mode(&context, MBEDTLS_PADDING_PKCS7) == 0 &&
      mbedtls_cipher_crypt(&context, Bytes(iv), iv.size(), Bytes(input), input.size(), Buffer(output),
                           &size) == 0;
  // Runs before the test of done, so a failure frees the context as well.
  mbedtls_cipher_free(&context);
  if (!done) return std::nullopt;
  output.resize(size);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  std::size_t size = 0;
  // With no buffer this call only reports the room needed, counting a closing null: 13 for 8
  // bytes. The second call reports 12, and the resize drops the null.
  mbedtls_base64_encode(nullptr, 0, &size, Bytes(bytes), bytes.size());
  std::string text(size, '\0');
  mbedtls_base64_encode(Buffer(text), text.size(), &size, Bytes(bytes), bytes.size());
  text.resize(size);
  return text;
}

}  // namespace

std::optional<std::string> Encipher(Kind kind, std::string_view key, std::string_view iv,
                                    std::string_view plain) {
  const auto bytes = Crypt(kind, MBEDTLS_ENCRYPT, key, iv, plain);
  return bytes ? std::optional(ToBase64(*bytes)) : std::nullopt;
}

std::optional<std::string> Decipher(Kind kind, std::string_view key, std::string_view iv,
                                    std::string_view base64) {
  // Text that isn't Base64 fails here, before any deciphering.
  const auto bytes = FromBase64(base64);
  return bytes ? Crypt(kind, MBEDTLS_DECRYPT, key, iv, *bytes) : std::nullopt;
}

std::optional<std::string> FromBase64(std::string_view text) {
  // Four characters decode to at most three bytes, so the text's own length is always room enough.
  std::string bytes(text.size(), '\0');
  std::size_t size = 0;
  if (mbedtls_base64_decode(Buffer(bytes), bytes.size(), &size, Bytes(text), text.size()) != 0)
    return std::nullopt;
  bytes.resize(size);
  return bytes;
}

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  mbedtls_md(mbedtls_md_info_from_type(MBEDTLS_MD_MD5), Bytes(bytes), bytes.size(), digest.data());
  // The format applies to each of the 16 bytes. The padding keeps leading zeros, so 10 becomes
  // "0a" and the result always has 32 digits.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Pelagon::Cipher
