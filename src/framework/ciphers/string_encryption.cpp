/*
 * Enciphers and deciphers configuration text with DES and makes MD5 digests of text. The cipher
 * functions fall back to their input when Cipher reports failure, which lets readers take plain
 * and enciphered text alike. The digest functions differ in what they hash: GetMD5_32 first
 * converts the text to a given encoding, GetMd5_16 takes the bytes as they are.
 */
#include "framework/ciphers/string_encryption.h"

#include <iconv.h>

#include <cctype>
#include <cstdint>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/ciphers/cipher.h"

namespace Pelagon::StringEncryption {
namespace {

constexpr std::size_t kDesKeySize = 8;
// The subtraction leaves out the literal's closing null.
static_assert(sizeof PELAGON_TEXT_KEY - 1 == kDesKeySize, "PELAGON_TEXT_KEY must be 8 characters");

// The initialisation vector.
std::string Keys() { return Cipher::FromBase64(PELAGON_TEXT_IV).value(); }

// Expects UTF-8. The text is taken by value because iconv wants a pointer to non-const characters.
std::string Transcode(std::string text, const std::string& charset) {
  const iconv_t converter = iconv_open(charset.c_str(), "UTF-8");
  // iconv_open signals failure with -1 cast to its handle type, not with null.
  if (reinterpret_cast<std::intptr_t>(converter) == -1) throw std::invalid_argument("no encoding " + charset);
  // At worst four bytes for one, after a byte order mark.
  std::string bytes(4 * (text.size() + 1), '\0');
  char* from = text.data();
  char* to = bytes.data();
  std::size_t unread = text.size();
  std::size_t room = bytes.size();
  // Moves both pointers and lowers both counts as it goes. It stops at a character it can't
  // convert, which leaves unread above zero.
  iconv(converter, &from, &unread, &to, &room);
  iconv_close(converter);
  if (unread > 0) throw std::invalid_argument("the text can't be written in " + charset);
  // What is left of room was never written. For "abc" the buffer has 16 bytes; if room ends at 10,
  // 6 are kept.
  bytes.resize(bytes.size() - room);
  return bytes;
}

}  // namespace

std::string_view TextKey() { return PELAGON_TEXT_KEY; }

std::string EncryptDES(std::string_view encryptString, std::string_view encryptKey) {
  // Only the first eight characters of the key count. A shorter key makes the cipher fail, and the
  // text comes back unenciphered.
  return Cipher::Encipher(Cipher::Kind::Des, encryptKey.substr(0, kDesKeySize), Keys(), encryptString)
      .value_or(std::string(encryptString));
}

std::string DecryptDES(std::string_view decryptString, std::string_view decryptKey) {
  if (auto plain = Cipher::Decipher(Cipher::Kind::Des, decryptKey, Keys(), decryptString)) return *plain;
  // Also reached for plain text, where it is no error: JsonSerializerAPI::ReadText sends plain
  // JSON through here.
  Log::Info("catch");
  return std::string(decryptString);
}

std::string GetMD5_32(std::string_view s, const std::string& _input_charset) {
  return Cipher::Md5Hex(Transcode(std::string(s), _input_charset));
}

std::string GetMd5_16(std::string_view ConvertString) {
  // Skips the first and last eight of the 32 digits, which leaves bytes 4 to 11 of the digest.
  std::string digits = Cipher::Md5Hex(ConvertString).substr(8, 16);
  for (char& digit : digits) digit = static_cast<char>(std::toupper(digit));
  return digits;
}

}  // namespace Pelagon::StringEncryption
