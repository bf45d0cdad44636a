/*
 * Offers typed access to the enciphered preferences by plain key; hashing and encryption happen
 * inside.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Preferences kept enciphered under hashed keys.
namespace Pelagon::CryptoPrefs {

// The key's MD5 digest as 32 lower-case digits.
std::string GetHash(std::string_view key);

void SetInt(std::string_view key, int val);
void SetFloat(std::string_view key, float val);
void SetString(std::string_view key, std::string_view val);
// The getters return the default without storing it, so HasKey stays false afterwards.
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

// The two fail differently: Encrypt throws, while Decrypt returns nothing for text it can't read.
std::string Encrypt(std::string_view rawString);
std::optional<std::string> Decrypt(std::string_view encString);

}  // namespace Pelagon::CryptoPrefs
