#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Pelagon {

class FieldVisitor;

namespace Foundation {

// x times 10 to the y, to about seven digits: money outgrows 64 bits. In normal form y is 0 and x the
// plain value, or y is positive and x is near 10^7.
struct Long2 {
  static const Long2 zero;
  static const Long2 one;

  constexpr Long2() = default;
  explicit Long2(double number);
  Long2(double mantissa, std::int64_t exponent);
  // "x,y" or "x"; a small mantissa is held as written. An unreadable mantissa is logged and gives zero,
  // an unreadable exponent throws std::invalid_argument.
  explicit Long2(std::string_view str);

  // As given, without normalising.
  static constexpr Long2 Raw(float mantissa, std::int64_t exponent) {
    Long2 value;
    value.x = mantissa;
    value.y = exponent;
    return value;
  }

  static void Convert(float& x, std::int64_t& y);
  static Long2 Convert(Long2 value);

  bool Equals(const Long2& other) const { return x == other.x && y == other.y; }
  int GetHashCode() const;
  // Index 0 is the mantissa, any other the exponent.
  double operator[](int index) const { return index == 0 ? x : static_cast<double>(y); }
  void Set(int index, double value);

  std::string ToString() const;
  explicit operator std::string() const { return ToString(); }
  double ToDouble() const;  // infinite past 10^308
  void Fields(FieldVisitor& field);

  float x = 0;
  std::int64_t y = 0;
};

inline constexpr Long2 Long2::zero{};
inline constexpr Long2 Long2::one = Long2::Raw(1, 0);

Long2 operator+(Long2 lhs, Long2 rhs);
Long2 operator-(Long2 lhs, Long2 rhs);
Long2 operator-(Long2 value);
Long2 operator*(Long2 lhs, Long2 rhs);
Long2 operator*(Long2 lhs, double k);
// Division by zero is logged and gives lhs.
Long2 operator/(Long2 lhs, Long2 rhs);
Long2 operator/(Long2 lhs, double k);

inline Long2& operator+=(Long2& lhs, Long2 rhs) { return lhs = lhs + rhs; }
inline Long2& operator-=(Long2& lhs, Long2 rhs) { return lhs = lhs - rhs; }
inline Long2& operator*=(Long2& lhs, double k) { return lhs = lhs * k; }

inline bool operator<(Long2 lhs, Long2 rhs) { return (lhs - rhs).x < 0; }
inline bool operator<=(Long2 lhs, Long2 rhs) { return (lhs - rhs).x <= 0; }
inline bool operator>(Long2 lhs, Long2 rhs) { return (lhs - rhs).x > 0; }
inline bool operator>=(Long2 lhs, Long2 rhs) { return (lhs - rhs).x >= 0; }
// Field by field, except that all zeros are equal.
inline bool operator==(Long2 lhs, Long2 rhs) { return (lhs.x == 0 && rhs.x == 0) || lhs.Equals(rhs); }

}  // namespace Foundation

using Foundation::Long2;

}  // namespace Pelagon
