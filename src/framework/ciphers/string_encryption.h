#pragma once

#include <string>
#include <string_view>

// The cipher of configuration text: DES-CBC as Base64. It keeps the curious out, no more.
namespace Pelagon::StringEncryption {

// The build setting PELAGON_TEXT_KEY.
std::string_view TextKey();

// Both return their input when they fail.
std::string EncryptDES(std::string_view encryptString, std::string_view encryptKey = TextKey());
std::string DecryptDES(std::string_view decryptString, std::string_view decryptKey = TextKey());

// 32 lower-case digits, of the text in that encoding. Throws std::invalid_argument when it can't be had.
std::string GetMD5_32(std::string_view s, const std::string& _input_charset);
// The middle 16 digits, in upper case.
std::string GetMd5_16(std::string_view ConvertString);

}  // namespace Pelagon::StringEncryption
