#pragma once

#include "engine/core/fields.h"

// Records to and from configuration text, which is JSON, plain or enciphered.
namespace Pelagon::JsonSerializerAPI {

std::string WriteText(const Value& document, bool isPretty, bool isEncryption);
Value ReadText(std::string_view text);
std::string TableText(std::string_view path);

template <class T>
std::string Serialize(const T& value, bool isPretty = false, bool isEncryption = true) {
  return WriteText(Encode(value), isPretty, isEncryption);
}

// Throws FieldError for malformed text, a value of the wrong kind, or a member that no field takes.
template <class T>
T Deserialize(std::string_view serializedState) {
  return Decoded<T>(ReadText(serializedState), {.rejectUnknown = true, .resolve = nullptr});
}

// The rows of a table such as "JsonData/HexSkin". Throws std::runtime_error when it is missing or bad.
template <class Row>
std::vector<Row> ReadTable(std::string_view path) {
  return Deserialize<std::vector<Row>>(TableText(path));
}

}  // namespace Pelagon::JsonSerializerAPI
