#include "engine/io/json.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace Pelagon {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond any real file, and far below what would overflow the stack.
constexpr int kMaxDepth = 128;

Value FromJson(const Json& json) {
  if (json.is_boolean()) return Value::OfBool(json.get<bool>());
  if (json.is_string()) return Value::OfText(json.get<std::string>());
  const bool tooLarge = json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
  if (json.is_number_integer() && !tooLarge) return Value::OfInteger(json.get<std::int64_t>());
  if (json.is_number()) return Value::OfDouble(json.get<double>());
  if (json.is_array()) {
    Value list = Value::List();
    for (const Json& item : json) list.Append(FromJson(item));
    return list;
  }
  if (!json.is_object()) return {};
  Value record = Value::Record();
  for (const auto& [key, member] : json.items()) record.Set(key, FromJson(member));
  return record;
}

// The double that prints as this float's shortest text: 0.1, not 0.10000000149.
double Widen(float number) {
  std::array<char, 32> text{};
  const char* end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
  double wide = number;
  std::from_chars(text.data(), end, wide);
  return wide;
}

Json ToJson(const Value& value) {
  using Kind = Value::Kind;
  Json json;
  switch (value.GetKind()) {
    case Kind::Null:
    case Kind::Reference: break;
    case Kind::Bool: return value.AsBool();
    case Kind::Integer: return value.AsInteger();
    case Kind::Float: return Widen(static_cast<float>(value.AsNumber()));
    case Kind::Double: return value.AsNumber();
    case Kind::Text: return value.AsText();
    case Kind::LoadedAsset: return value.AsAsset()->Path();
    case Kind::List:
      json = Json::array();
      for (const Value& item : value.Items()) json.push_back(ToJson(item));
      break;
    case Kind::Record:
      json = Json::object();
      for (std::size_t i = 0; i < value.Size(); ++i) json[value.Keys()[i]] = ToJson(value.At(i));
      break;
  }
  return json;
}

}  // namespace

Value ParseJson(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw FieldError("the JSON is nested too deeply");
    return true;
  };
  try {
    return FromJson(Json::parse(text, limitDepth));
  } catch (const Json::exception& error) {
    throw FieldError(error.what());
  }
}

std::string WriteJson(const Value& value, JsonStyle style) {
  return ToJson(value).dump(style == JsonStyle::Indented ? 2 : -1, ' ', false,
                            Json::error_handler_t::replace);
}

}  // namespace Pelagon
