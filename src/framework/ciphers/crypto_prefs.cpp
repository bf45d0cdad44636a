/*
 * Stores preferences as AES-256 text under the MD5 of their names. Every setter ends in SetString,
 * which hashes the key and encrypts the value; every getter goes through GetString and Read, which
 * reverse this. Numbers are therefore kept as text. The key and vector come from the build
 * settings, so values written under one pair need the same pair to be read.
 */
#include "framework/ciphers/crypto_prefs.h"

#include <fmt/core.h>

#include "engine/io/save_store.h"
#include "framework/ciphers/cipher.h"
#include "framework/text/number_text.h"

namespace Pelagon::CryptoPrefs {
namespace {

constexpr std::string_view sKEY = PELAGON_PREFS_KEY;
constexpr std::string_view sIV = PELAGON_PREFS_IV;
static_assert(sKEY.size() == 32, "PELAGON_PREFS_KEY must be 32 characters");
// Sixteen bytes take 24 Base64 characters, the last two being padding. Only the length is checked
// at compile time.
static_assert(sIV.size() == 24, "PELAGON_PREFS_IV must be 16 bytes in Base64");

// A value that isn't text and one that can't be deciphered both come back as nothing, which the
// getters turn into the default.
std::optional<std::string> Read(std::string_view key) {
  const auto stored = Preferences().Load<Value>(GetHash(key));
  return stored.Is(Value::Kind::Text) ? Decrypt(stored.AsText()) : std::nullopt;
}

}  // namespace

std::string GetHash(std::string_view key) { return Cipher::Md5Hex(key); }

void SetInt(std::string_view key, int val) { SetString(key, std::to_string(val)); }
// The format gives the shortest text that reads back as the same float: 0.1f is stored as "0.1".
void SetFloat(std::string_view key, float val) { SetString(key, fmt::format("{}", val)); }
void SetString(std::string_view key, std::string_view val) { Preferences().Save(GetHash(key), Encrypt(val)); }

int GetInt(std::string_view key, int defaultValue) {
  // Text that doesn't parse as a number gives the default, just as an absent value does.
  return ParseNumber<int>(GetString(key)).value_or(defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
  return ParseNumber<float>(GetString(key)).value_or(defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
  return Read(key).value_or(std::string(defaultValue));
}

// Asks only whether an entry exists. It can be true while GetString still gives the default,
// because the entry doesn't decipher.
bool HasKey(std::string_view key) { return Preferences().KeyExists(GetHash(key)); }
void DeleteKey(std::string_view key) { Preferences().DeleteKey(GetHash(key)); }
// Empties the whole preference store, not just the entries written through here.
void DeleteAll() { Preferences().DeleteAll(); }
void Save() { Preferences().Flush(); }

std::string Encrypt(std::string_view rawString) {
  // Failure throws std::bad_optional_access. SetString encrypts before it calls Save, so the old
  // entry then stays as it was.
  return Cipher::Encipher(Cipher::Kind::Aes256, sKEY, Cipher::FromBase64(sIV).value(), rawString).value();
}

std::optional<std::string> Decrypt(std::string_view encString) {
  return Cipher::Decipher(Cipher::Kind::Aes256, sKEY, Cipher::FromBase64(sIV).value(), encString);
}

}  // namespace Pelagon::CryptoPrefs
