/*
 * Converts between JSON text and Value in both directions. For reading, the parser sends its
 * events to ValueBuilder, which keeps a stack of open containers and hands each finished value to
 * the one around it. For writing, ToJson copies the value recursively into a JSON tree, which is
 * then printed. The way back is not exact for every kind: a reference is written as null and an
 * asset as its path.
 */
#include "engine/io/json.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace Pelagon {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond any real file, and far below what would overflow the stack.
constexpr std::size_t kMaxDepth = 128;

// Builds values as the parser reads them, with no document in between.
class ValueBuilder : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(Value::OfBool(value)); }
  bool number_integer(std::int64_t value) override { return Add(Value::OfInteger(value)); }
  bool number_unsigned(std::uint64_t value) override {
    // 9223372036854775807 still fits and stays an integer; one more becomes a double, which may
    // lose the last digits of such numbers.
    if (!std::in_range<std::int64_t>(value)) return Add(Value::OfDouble(static_cast<double>(value)));
    return number_integer(static_cast<std::int64_t>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(Value::OfDouble(value)); }
  bool string(std::string& text) override { return Add(Value::OfText(std::move(text))); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Value::Record()); }
  // The value comes in a later event, perhaps after whole nested containers, so each open record
  // remembers its own key.
  bool key(std::string& name) override {
    _open.back().key = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Value::List()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    // Throwing leaves the parser at once, so no half-built value is returned.
    throw FieldError(error.what());
  }

  Value result;

 private:
  struct Container {
    Value value;
    std::string key;
  };

  bool Open(Value empty) {
    // 128 containers may be open at once; the 129th throws.
    if (_open.size() >= kMaxDepth) throw FieldError("the JSON is nested too deeply");
    _open.push_back({std::move(empty)});
    return true;
  }

  // The container leaves the stack first, so that Add finds its parent on top. For {"a":[1]}, the
  // 1 is appended to the list, the first Close sets the list as "a" in the record, and the second
  // finds the stack empty and stores the record as the result.
  bool Close() {
    Value done = std::move(_open.back().value);
    _open.pop_back();
    return Add(std::move(done));
  }

  bool Add(Value value) {
    if (_open.empty()) {
      result = std::move(value);
    } else if (Container& parent = _open.back(); parent.value.Is(Value::Kind::List)) {
      parent.value.Append(std::move(value));
    } else {
      parent.value.Set(parent.key, std::move(value));
    }
    return true;
  }

  std::vector<Container> _open;
};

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
    // Both leave the JSON value at its initial null.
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
      // Keys and values share their index, and the ordered JSON type keeps the record's order in
      // the output.
      for (std::size_t i = 0; i < value.Size(); ++i) json[value.Keys()[i]] = ToJson(value.At(i));
      break;
  }
  return json;
}

}  // namespace

Value ParseJson(std::string_view text) {
  ValueBuilder builder;
  // The returned flag needs no check, since a syntax error has already thrown from parse_error.
  Json::sax_parse(text, &builder);
  return std::move(builder.result);
}

std::string WriteJson(const Value& value, JsonStyle style) {
  // An indent of -1 puts everything on one line. Invalid UTF-8 is written as the replacement
  // character, where the default would throw and lose the whole save.
  return ToJson(value).dump(style == JsonStyle::Indented ? 2 : -1, ' ', false,
                            Json::error_handler_t::replace);
}

}  // namespace Pelagon
