#pragma once

#include <map>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/value.h"

// A type declares its fields once,
//   void Fields(FieldVisitor& field) { field("lv", lv); field("icon", _icon); }
// and that list serves loading, saving, cloning and injection. A type that is stored in some other
// shape declares its own Encode and Decode, beside the type.
namespace Pelagon {

struct ReadOptions {
  using Accepts = bool (*)(Tracked&);

  // Content is strict, so that a typo shows; saves are not, so that they survive other versions.
  bool rejectUnknown = false;
  // Finds what a Ref field means by this value, among the targets that its type accepts.
  std::function<Ref<Tracked>(const Value&, Accepts)> resolve;
};

// One field as its type declares it. A member declared under two names shows as two with one place.
struct FieldDeclaration {
  std::string name;
  const void* place;
  bool isReference = false;
};

// What to read into each Ref declaration, in the order of a listing; an empty one leaves its member alone.
struct ReferenceReads {
  std::vector<std::optional<Value>> values;
  ReadOptions options;
};

class FieldVisitor {
 public:
  // Writes the fields into a record.
  explicit FieldVisitor(Value& record) : _written(&record) {}
  // Lists every declaration in order, names declared twice included.
  explicit FieldVisitor(std::vector<FieldDeclaration>& declarations) : _declarations(&declarations) {}
  // Reads them from one; a field that it lacks keeps its value.
  FieldVisitor(const Value& record, const ReadOptions& options);
  // Reads only the Ref declarations, each from its own entry, while Fields runs as for any read.
  explicit FieldVisitor(const ReferenceReads& reads) : _references(&reads) {}

  template <class T>
  void operator()(std::string_view name, T& member);

  bool IsReading() const { return _read != nullptr || _references != nullptr; }
  void RejectUnread() const;

 private:
  const Value* Take(std::string_view name);

  Value* _written = nullptr;
  std::vector<FieldDeclaration>* _declarations = nullptr;
  const Value* _read = nullptr;
  const ReadOptions* _options = nullptr;
  std::vector<bool> _taken;
  const ReferenceReads* _references = nullptr;
  std::size_t _nextReference = 0;
};

template <class T>
concept HasFields = requires(T& record, FieldVisitor& field) {
  record.Fields(field);
};

namespace detail {

[[noreturn]] void RethrowAt(std::string_view place);
int EnumFromName(const std::string& name, std::span<const char* const> names);
int KeyToInt(const std::string& key);
Ref<Tracked> Resolve(const Value& value, const ReadOptions& options, ReadOptions::Accepts accepts);

template <class T>
constexpr bool kIsRef = false;
template <class T>
constexpr bool kIsRef<Ref<T>> = true;

}  // namespace detail

Value Encode(bool value);
Value Encode(int value);
Value Encode(std::int64_t value);
Value Encode(float value);
Value Encode(double value);
Value Encode(const std::string& text);
Value Encode(const Vec2& vector);
Value Encode(const Vec3& vector);
Value Encode(const Vec4& vector);
Value Encode(const Vec2i& vector);
Value Encode(const Rect& rect);
Value Encode(const Color& color);
inline Value Encode(const Value& value) { return value; }

void Decode(const Value& value, bool& out, const ReadOptions&);
void Decode(const Value& value, int& out, const ReadOptions&);
void Decode(const Value& value, std::int64_t& out, const ReadOptions&);
void Decode(const Value& value, float& out, const ReadOptions&);
void Decode(const Value& value, double& out, const ReadOptions&);
void Decode(const Value& value, std::string& out, const ReadOptions&);
// A vector is a list of numbers, or one number for all. A Vec3 of two numbers keeps its z.
void Decode(const Value& value, Vec2& out, const ReadOptions&);
void Decode(const Value& value, Vec3& out, const ReadOptions&);
void Decode(const Value& value, Vec4& out, const ReadOptions&);
void Decode(const Value& value, Vec2i& out, const ReadOptions&);
void Decode(const Value& value, Rect& out, const ReadOptions&);
void Decode(const Value& value, Color& out, const ReadOptions&);
inline void Decode(const Value& value, Value& out, const ReadOptions&) { out = value; }

// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

// Enumerations are numbers. One that counts from 0 can also be read by name once it has
//   constexpr auto EnumNames(Side) { return std::array{"Left", "Right"}; }
template <class T>
requires std::is_enum_v<T> Value Encode(T value) { return Encode(static_cast<int>(value)); }

template <class T>
requires std::is_enum_v<T>
void Decode(const Value& value, T& out, const ReadOptions& options) {
  if constexpr (requires { EnumNames(out); }) {
    if (value.Is(Value::Kind::Text)) {
      out = static_cast<T>(detail::EnumFromName(value.AsText(), EnumNames(out)));
      return;
    }
  }
  int number = 0;
  Decode(value, number, options);
  out = static_cast<T>(number);
}

template <HasFields T>
Value Encode(const T& record) {
  Value value = Value::Record();
  FieldVisitor field(value);
  const_cast<T&>(record).Fields(field);  // a writing visitor only looks
  return value;
}

template <HasFields T>
void Decode(const Value& value, T& record, const ReadOptions& options) {
  FieldVisitor field(value, options);
  record.Fields(field);
  if (options.rejectUnknown) field.RejectUnread();
}

template <class T>
Value Encode(const Ref<T>& target) {
  return Value::OfReference(target);
}

template <class T>
void Decode(const Value& value, Ref<T>& out, const ReadOptions& options) {
  const auto accepts = [](Tracked& target) { return dynamic_cast<T*>(&target) != nullptr; };
  out = detail::Resolve(value, options, accepts).template As<T>();
}

template <std::derived_from<AssetBase> T>
Value Encode(const Asset<T>& asset) {
  return Value::OfAsset(asset);
}

template <std::derived_from<AssetBase> T>
void Decode(const Value& value, Asset<T>& out, const ReadOptions&) {
  if (!value.Is(Value::Kind::Text)) {
    out = value.IsNull() ? nullptr : std::dynamic_pointer_cast<T>(value.AsAsset());
    return;
  }
  out = Assets::Load<T>(value.AsText());
  if (!out) throw FieldError("no such asset: " + value.AsText());
}

// The containers nest in each other, so all are declared before any is defined.
template <class T>
Value Encode(const std::optional<T>& optional);
template <class T>
Value Encode(const std::vector<T>& list);
template <class Key, class T>
Value Encode(const std::map<Key, T>& map);

template <class T>
void Decode(const Value& value, std::optional<T>& out, const ReadOptions& options) {
  out.reset();
  if (!value.IsNull()) Decode(value, out.emplace(), options);
}

template <class T>
void Decode(const Value& value, std::vector<T>& out, const ReadOptions& options) {
  std::vector<T> list(value.Items().size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    try {
      Decode(value.At(i), list[i], options);
    } catch (const FieldError&) {
      detail::RethrowAt(std::to_string(i));
    }
  }
  out = std::move(list);
}

// Keys are texts, or numbers and enumerations written in decimal.
template <class Key, class T>
void Decode(const Value& value, std::map<Key, T>& out, const ReadOptions& options) {
  std::map<Key, T> map;
  for (std::size_t i = 0; i < value.Keys().size(); ++i) {
    const std::string& key = value.Keys()[i];
    try {
      if constexpr (std::is_same_v<Key, std::string>) {
        Decode(value.At(i), map[key], options);
      } else {
        Decode(value.At(i), map[static_cast<Key>(detail::KeyToInt(key))], options);
      }
    } catch (const FieldError&) {
      detail::RethrowAt(key);
    }
  }
  out = std::move(map);
}

template <class T>
Value Encode(const std::optional<T>& optional) {
  return optional ? Encode(*optional) : Value();
}

template <class T>
Value Encode(const std::vector<T>& list) {
  Value value = Value::List();
  for (const T& item : list) value.Append(Encode(item));
  return value;
}

template <class Key, class T>
Value Encode(const std::map<Key, T>& map) {
  Value value = Value::Record();
  for (const auto& [key, item] : map) {
    if constexpr (std::is_same_v<Key, std::string>) {
      value.Set(key, Encode(item));
    } else {
      value.Set(std::to_string(static_cast<int>(key)), Encode(item));
    }
  }
  return value;
}

template <class T>
void FieldVisitor::operator()(std::string_view name, T& member) {
  if (_written) {
    _written->Set(name, Encode(member));
    return;
  }
  if (_declarations) {
    _declarations->push_back({std::string(name), &member, detail::kIsRef<T>});
    return;
  }
  if (_references) {
    if constexpr (detail::kIsRef<T>) {
      const std::size_t index = _nextReference++;
      if (index < _references->values.size() && _references->values[index]) {
        Decode(*_references->values[index], member, _references->options);
      }
    }
    return;
  }
  const Value* value = Take(name);
  if (!value) return;
  try {
    Decode(*value, member, *_options);
  } catch (const FieldError&) {
    detail::RethrowAt(name);
  }
}

// A fresh T read from a value. Throws FieldError.
template <class T>
T Decoded(const Value& value, const ReadOptions& options = {}) {
  T result{};
  Decode(value, result, options);
  return result;
}

}  // namespace Pelagon
