/*
 * Moves configuration between JSON values and text, through the DES text cipher where needed, and
 * fetches table text for ReadTable.
 */
#include "framework/assets/json_serializer_api.h"

#include "engine/io/content.h"
#include "engine/io/json.h"
#include "framework/assets/asset_loader.h"
#include "framework/ciphers/string_encryption.h"

namespace Pelagon::JsonSerializerAPI {

std::string WriteText(const Value& document, bool isPretty, bool isEncryption) {
  const std::string text = WriteJson(document, isPretty ? JsonStyle::Indented : JsonStyle::Compact);
  return isEncryption ? StringEncryption::EncryptDES(text) : text;
}

// Plain JSON is accepted too: DecryptDES hands back what it can't decipher, and the parser then
// gets the text unchanged.
Value ReadText(std::string_view text) { return ParseJson(StringEncryption::DecryptDES(text)); }

std::string TableText(std::string_view path) {
  // Checked here so that a missing table is reported with its path.
  const Asset<TextAsset> table = AssetLoader::Load<TextAsset>(path);
  if (!table) throw ContentError(std::string(path) + ": no such table");
  return table->Text();
}

}  // namespace Pelagon::JsonSerializerAPI
