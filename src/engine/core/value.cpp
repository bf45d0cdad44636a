/*
 * Holds one value of a chosen kind and checks that kind on reading, throwing FieldError on a
 * mismatch. Booleans share the integer's storage and floats the double's, so the kind alone tells
 * them apart. A record is two parallel vectors, a key and its value at the same index, and every
 * change to a record has to keep them in step.
 */
#include "engine/core/value.h"

#include <cmath>

namespace Pelagon {

Value::Value() = default;
Value::Value(Kind kind) : _kind(kind) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::OfBool(bool value) {
  Value result(Kind::Bool);
  result._integer = value ? 1 : 0;
  return result;
}

Value Value::OfInteger(std::int64_t value) {
  Value result(Kind::Integer);
  result._integer = value;
  return result;
}

Value Value::OfFloat(float value) {
  Value result(Kind::Float);
  result._number = value;
  return result;
}

Value Value::OfDouble(double value) {
  Value result(Kind::Double);
  result._number = value;
  return result;
}

Value Value::OfText(std::string text) {
  Value result(Kind::Text);
  result._text = std::move(text);
  return result;
}

Value Value::OfReference(Ref<Tracked> target) {
  Value result(Kind::Reference);
  result._target = target;
  return result;
}

// An empty asset becomes Null, so AsAsset throws for it.
Value Value::OfAsset(Asset<AssetBase> asset) {
  Value result(asset ? Kind::LoadedAsset : Kind::Null);
  result._asset = std::move(asset);
  return result;
}

Value Value::List() { return Value(Kind::List); }
Value Value::Record() { return Value(Kind::Record); }

void Value::Expect(Kind kind, const char* name) const {
  if (_kind != kind) throw FieldError(std::string("expected ") + name);
}

bool Value::AsBool() const {
  Expect(Kind::Bool, "true or false");
  return _integer != 0;
}

// Takes a float or double that is whole: 3.0 gives 3, while 3.5 falls through to Expect and
// throws.
std::int64_t Value::AsInteger() const {
  // Just under 2^53, up to which a double holds every whole number exactly. NaN and infinity fail
  // the comparison as well.
  constexpr double kExactUpTo = 9e15;
  const bool writtenWithPoint = Is(Kind::Float) || Is(Kind::Double);
  if (writtenWithPoint && std::abs(_number) < kExactUpTo && _number == std::trunc(_number)) {
    return static_cast<std::int64_t>(_number);
  }
  Expect(Kind::Integer, "a whole number");
  return _integer;
}

double Value::AsNumber() const {
  if (!IsNumber()) throw FieldError("expected a number");
  return Is(Kind::Integer) ? static_cast<double>(_integer) : _number;
}

const std::string& Value::AsText() const {
  Expect(Kind::Text, "a text");
  return _text;
}

Ref<Tracked> Value::AsReference() const {
  Expect(Kind::Reference, "a reference");
  return _target;
}

const Asset<AssetBase>& Value::AsAsset() const {
  Expect(Kind::LoadedAsset, "an asset");
  return _asset;
}

const std::vector<Value>& Value::Items() const {
  Expect(Kind::List, "a list");
  return _items;
}

const std::vector<std::string>& Value::Keys() const {
  Expect(Kind::Record, "an object");
  return _keys;
}

void Value::Append(Value item) {
  Expect(Kind::List, "a list");
  _items.push_back(std::move(item));
}

const Value* Value::Find(std::string_view key) const {
  // Keys() also throws here if this is no record. The search is linear.
  const auto found = std::find(Keys().begin(), _keys.end(), key);
  return found == _keys.end() ? nullptr : &_items[found - _keys.begin()];
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

// A known key keeps its place and a new one goes last. The returned reference holds only until the
// items next grow or shift.
Value& Value::Set(std::string_view key, Value value) {
  if (Value* member = Find(key)) return *member = std::move(value);
  _keys.emplace_back(key);
  return _items.emplace_back(std::move(value));
}

void Value::Erase(std::string_view key) {
  const Value* member = Find(key);
  if (!member) return;
  // Worked out before either erase, since member points into _items.
  const auto index = member - _items.data();
  _keys.erase(_keys.begin() + index);
  _items.erase(_items.begin() + index);
}

}  // namespace Pelagon
