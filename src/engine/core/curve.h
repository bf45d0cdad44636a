#pragma once

#include <vector>

#include "engine/core/fields.h"

namespace Pelagon {

// A value over time through keys, level before the first and after the last. Content writes a list of
// [time, value] (straight to its neighbours) or [time, value, inSlope, outSlope] (smooth).
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    std::optional<Vec2> slopes = std::nullopt;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

  float Evaluate(float time) const;  // 0 without keys
  bool Empty() const { return _keys.empty(); }
  const std::vector<Key>& Keys() const { return _keys; }

 private:
  std::vector<Key> _keys;
};

Value Encode(const Curve& curve);
void Decode(const Value& value, Curve& out, const ReadOptions& options);

}  // namespace Pelagon
