#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/ref.h"

namespace Pelagon {

// A value that doesn't fit the field it is read into. The message leads with the field's path.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What declared fields travel as: a JSON value that can also hold a live reference or asset.
class Value {
 public:
  enum class Kind { Null, Bool, Integer, Float, Double, Text, List, Record, Reference, LoadedAsset };

  Value();
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  static Value OfBool(bool value);
  static Value OfInteger(std::int64_t value);
  static Value OfFloat(float value);
  static Value OfDouble(double value);
  static Value OfText(std::string text);
  static Value OfReference(Ref<Tracked> target);
  static Value OfAsset(Asset<AssetBase> asset);
  static Value List();
  static Value Record();

  Kind GetKind() const { return _kind; }
  bool Is(Kind kind) const { return _kind == kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsNumber() const { return Is(Kind::Integer) || Is(Kind::Float) || Is(Kind::Double); }

  // Each throws FieldError for a value of another kind.
  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsText() const;
  Ref<Tracked> AsReference() const;
  const Asset<AssetBase>& AsAsset() const;
  const std::vector<Value>& Items() const;       // of a list
  const std::vector<std::string>& Keys() const;  // of a record, in written order

  // The index-th item of a list or member of a record.
  const Value& At(std::size_t index) const { return _items.at(index); }
  Value& At(std::size_t index) { return _items.at(index); }
  std::size_t Size() const { return _items.size(); }

  void Append(Value item);
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  Value& Set(std::string_view key, Value value);
  void Erase(std::string_view key);

 private:
  explicit Value(Kind kind);
  void Expect(Kind kind, const char* name) const;

  Kind _kind = Kind::Null;
  std::int64_t _integer = 0;
  double _number = 0;
  std::string _text;
  std::vector<std::string> _keys;
  std::vector<Value> _items;
  Ref<Tracked> _target;
  Asset<AssetBase> _asset;
};

}  // namespace Pelagon
