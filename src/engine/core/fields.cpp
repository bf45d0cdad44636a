/*
 * Holds the parts of field reading and writing that need no templates: the bookkeeping of a
 * reading FieldVisitor, the error helpers and the conversions of basic types. A visitor marks each
 * record entry that a field takes, and RejectUnread then reports one that is left over. Failures
 * travel as FieldError, and each enclosing level adds its place to the message through RethrowAt.
 */
#include "engine/core/fields.h"

#include <charconv>
#include <limits>

namespace Pelagon {
namespace {

Value EncodeNumbers(std::initializer_list<float> numbers) {
  Value list = Value::List();
  for (const float number : numbers) list.Append(Value::OfFloat(number));
  return list;
}

// Fills the first `fewest` or more of the targets; a single number fills them all.
void DecodeNumbers(const Value& value, std::size_t fewest, std::initializer_list<float*> targets) {
  const bool single = value.IsNumber();
  // A list shorter than the targets leaves the rest as they were, so a colour of three numbers
  // keeps its alpha. The count is checked before any target is written.
  const std::size_t count = single ? targets.size() : value.Items().size();
  if (count < fewest || count > targets.size()) {
    throw FieldError("expected " + std::to_string(targets.size()) + " numbers");
  }
  for (std::size_t i = 0; i < count; ++i) Decode(single ? value : value.At(i), *targets.begin()[i], {});
}

}  // namespace

FieldVisitor::FieldVisitor(const Value& record, const ReadOptions& options)
    : _read(&record), _options(&options), _taken(record.Keys().size()) {}

const Value* FieldVisitor::Take(std::string_view name) {
  const Value* value = _read->Find(name);
  // The distance from the first value is the entry's index, which relies on a record keeping its
  // values side by side in the order of Keys(). A found value means that there is an entry 0.
  if (value) _taken[value - &_read->At(0)] = true;
  return value;
}

// Only for a visitor made to read a record, and only after Fields has run, since entries not yet
// asked for count as unknown. It throws at the first one.
void FieldVisitor::RejectUnread() const {
  for (std::size_t i = 0; i < _taken.size(); ++i) {
    if (!_taken[i]) throw FieldError(_read->Keys()[i] + ": no such field");
  }
}

void detail::RethrowAt(std::string_view place) {
  try {
    // Throws the exception now being handled, so this may only be called inside a catch block;
    // elsewhere it ends the program. Places add up from the inside out: a bad third item of the
    // field "spots" reads "spots: 2: expected 2 numbers".
    throw;
  } catch (const FieldError& error) {
    throw FieldError(std::string(place) + ": " + error.what());
  }
}

int detail::EnumFromName(const std::string& name, std::span<const char* const> names) {
  const auto found = std::find(names.begin(), names.end(), name);
  // The position in the list is the enumerator's number, so the names must stand in the order of
  // the values, counted from 0. Case matters.
  if (found != names.end()) return static_cast<int>(found - names.begin());
  std::string message = "\"" + name + "\" is none of";
  for (const char* known : names) message += std::string(" ") + known;
  throw FieldError(message);
}

int detail::KeyToInt(const std::string& key) {
  int number = 0;
  const char* last = key.data() + key.size();
  const auto [end, error] = std::from_chars(key.data(), last, number);
  // The whole key has to be used up, so "", "12a" and numbers outside the range of int are all
  // refused.
  if (error != std::errc() || end != last) throw FieldError("expected a number as the key");
  return number;
}

Ref<Tracked> detail::Resolve(const Value& value, const ReadOptions& options, ReadOptions::Accepts accepts) {
  // Null clears the reference without asking the resolver. Without a resolver the value's own
  // reference is used, and the calling Decode narrows it to its type.
  if (value.IsNull()) return nullptr;
  return options.resolve ? options.resolve(value, accepts) : value.AsReference();
}

std::optional<Color> ParseColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::uint32_t bits = 0;
  const char* last = text.data() + text.size();
  // Stopping before the end means a character that isn't a hex digit. Eight digits just fill the
  // 32 bits, so overflow can't happen.
  if (std::from_chars(text.data() + 1, last, bits, 16).ptr != last) return std::nullopt;
  // Six digits get an opaque alpha: "#12284b" becomes 0x12284bff, whose channels are 18, 40, 75
  // and 255, each divided by 255.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

Value Encode(bool value) { return Value::OfBool(value); }
Value Encode(int value) { return Value::OfInteger(value); }
Value Encode(std::int64_t value) { return Value::OfInteger(value); }
Value Encode(float value) { return Value::OfFloat(value); }
Value Encode(double value) { return Value::OfDouble(value); }
Value Encode(const std::string& text) { return Value::OfText(text); }
Value Encode(const Vec2& vector) { return EncodeNumbers({vector.x, vector.y}); }
Value Encode(const Vec3& vector) { return EncodeNumbers({vector.x, vector.y, vector.z}); }
Value Encode(const Vec4& vector) { return EncodeNumbers({vector.x, vector.y, vector.z, vector.w}); }
// Goes through a list of int, so the numbers are written as integers and not as floats.
Value Encode(const Vec2i& vector) { return Encode(std::vector<int>{vector.x, vector.y}); }
Value Encode(const Rect& rect) { return EncodeNumbers({rect.x, rect.y, rect.width, rect.height}); }
Value Encode(const Color& color) { return EncodeNumbers({color.r, color.g, color.b, color.a}); }

void Decode(const Value& value, bool& out, const ReadOptions&) { out = value.AsBool(); }
void Decode(const Value& value, std::int64_t& out, const ReadOptions&) { out = value.AsInteger(); }
void Decode(const Value& value, double& out, const ReadOptions&) { out = value.AsNumber(); }

void Decode(const Value& value, int& out, const ReadOptions&) {
  if (!std::in_range<int>(value.AsInteger())) throw FieldError("the number is too large");
  out = static_cast<int>(value.AsInteger());
}

void Decode(const Value& value, float& out, const ReadOptions&) {
  const bool fits =
      value.Is(Value::Kind::Float) || std::abs(value.AsNumber()) <= std::numeric_limits<float>::max();
  if (!fits) throw FieldError("the number is too large");
  out = static_cast<float>(value.AsNumber());
}

void Decode(const Value& value, std::string& out, const ReadOptions&) {
  out = value.IsNull() ? "" : value.AsText();
}

void Decode(const Value& value, Vec2& out, const ReadOptions&) { DecodeNumbers(value, 2, {&out.x, &out.y}); }

void Decode(const Value& value, Vec3& out, const ReadOptions&) {
  DecodeNumbers(value, 2, {&out.x, &out.y, &out.z});
}

void Decode(const Value& value, Vec4& out, const ReadOptions&) {
  DecodeNumbers(value, 4, {&out.x, &out.y, &out.z, &out.w});
}

void Decode(const Value& value, Vec2i& out, const ReadOptions&) {
  if (value.Items().size() != 2) throw FieldError("expected 2 numbers");
  // Both numbers are decoded before the assignment, so a bad one leaves out unchanged.
  out = {Decoded<int>(value.At(0)), Decoded<int>(value.At(1))};
}

void Decode(const Value& value, Rect& out, const ReadOptions&) {
  DecodeNumbers(value, 4, {&out.x, &out.y, &out.width, &out.height});
}

void Decode(const Value& value, Color& out, const ReadOptions&) {
  // Anything but text is read as numbers. A single number fills all four channels, alpha included.
  if (!value.Is(Value::Kind::Text)) return DecodeNumbers(value, 3, {&out.r, &out.g, &out.b, &out.a});
  const std::optional<Color> color = ParseColor(value.AsText());
  if (!color) throw FieldError("expected a colour such as #12284b");
  out = *color;
}

}  // namespace Pelagon
