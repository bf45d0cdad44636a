/*
 * Evaluates a curve by finding the two keys around a time and blending them with a cubic, and
 * converts its keys to and from lists of numbers. Decode keeps the keys in order of time, which
 * the binary search in Evaluate relies on.
 */
#include "engine/core/curve.h"

namespace Pelagon {

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // Finds the first key later than the time, so from.time <= time < next->time and the span is
  // never zero, even where two keys share a time.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  if (next == _keys.end()) return _keys.back().value;

  const Key& from = *std::prev(next);
  const float span = next->time - from.time;
  const float rise = next->value - from.value;
  // Slopes are per unit of time, so the span scales them to the piece. Without slopes both ends
  // use the rise and the cubic becomes a line: from (0, 0) to (2, 10), time 1 gives t = 0.5 and 5.
  const float out = from.slopes ? from.slopes->y * span : rise;
  const float in = next->slopes ? next->slopes->x * span : rise;
  // A cubic Hermite piece.
  const float t = (time - from.time) / span;
  return from.value + t * (out + t * (3 * rise - 2 * out - in + t * (out + in - 2 * rise)));
}

Value Encode(const Curve& curve) {
  Value list = Value::List();
  for (const Curve::Key& key : curve.Keys()) {
    const Vec2 point(key.time, key.value);
    list.Append(key.slopes ? Encode(Vec4(point, *key.slopes)) : Encode(point));
  }
  return list;
}

void Decode(const Value& value, Curve& out, const ReadOptions& options) {
  std::vector<Curve::Key> keys;
  for (const auto& numbers : Decoded<std::vector<std::vector<float>>>(value, options)) {
    if (numbers.size() != 2 && numbers.size() != 4) throw FieldError("a key has 2 or 4 numbers");
    // Equal times pass, which makes a jump: at that time the later key counts.
    if (!keys.empty() && numbers[0] < keys.back().time) throw FieldError("keys go in order of time");
    keys.push_back({numbers[0], numbers[1]});
    if (numbers.size() == 4) keys.back().slopes = Vec2(numbers[2], numbers[3]);
  }
  out = Curve(std::move(keys));
}

}  // namespace Pelagon
