/*
 * Keeps numbers as a float mantissa and a decimal exponent, and does arithmetic on the pair.
 * Results pass through Normalised or Convert, which bring the mantissa near 10^7 and then fold a
 * negative exponent back into it. Sums and differences first bring both operands to the larger
 * exponent; products and quotients combine the exponents separately.
 */
#include "framework/long2.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "framework/text/number_text.h"

namespace Pelagon::Foundation {
namespace {

constexpr int kDigits = 7;

// By how many places a number must be shifted to lie near 10^7.
std::int64_t Shift(double number) {
  // Zero has no logarithm, hence its own case. For 5 the result is -6.3, rounded to -6, and 5 /
  // 10^-6 is 5,000,000.
  return number == 0 ? -kDigits : std::llrint(std::log10(std::abs(number)) - kDigits);
}

double Power(std::int64_t exponent) { return std::pow(10.0, static_cast<double>(exponent)); }

float MantissaAt(Long2 value, std::int64_t exponent) {
  return static_cast<float>(value.x * Power(value.y - exponent));
}

Long2 Normalised(double mantissa, std::int64_t exponent) {
  // Zero, subnormal, infinite and NaN input all become zero. Scaling is done in double, so 1e300
  // fits a float afterwards as 10^7 with exponent 293.
  if (!std::isnormal(mantissa)) return Long2::zero;
  const std::int64_t shift = Shift(mantissa);
  return Long2::Convert(Long2::Raw(static_cast<float>(mantissa / Power(shift)), exponent + shift));
}

// Products and quotients are single precision, unless that would overflow.
double Narrowed(double number) {
  return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : number;
}

}  // namespace

Long2::Long2(double number) : Long2(Normalised(number, 0)) {}

Long2::Long2(double mantissa, std::int64_t exponent)
    : Long2(mantissa == 0 ? Convert(Raw(0, exponent)) : Normalised(Narrowed(mantissa), exponent)) {}

Long2::Long2(std::string_view str) {
  const std::size_t comma = str.find(',');
  std::int64_t exponent = 0;
  if (comma != std::string_view::npos) {
    const std::string_view rest = str.substr(comma + 1);
    const auto read = ParseNumber<std::int64_t>(rest.substr(0, rest.find(',')));
    // Sums of exponents must not overflow.
    constexpr std::int64_t kLargest = 1'000'000'000'000'000;
    if (!read || *read > kLargest || *read < -kLargest)
      throw std::invalid_argument("no exponent in " + std::string(str));
    exponent = *read;
  }
  const auto mantissa = ParseNumber<float>(str.substr(0, comma));
  // The parser also accepts "inf" and "nan", so being readable isn't enough.
  if (!mantissa || !std::isfinite(*mantissa)) {
    Log::Error("long " + std::string(str) + "溢出" + "not a finite number");
    return;
  }
  if (*mantissa == 0) return;
  // Only large mantissas are shifted: "123456789,2" becomes about 12345679 with exponent 3. A
  // negative exponent is then folded in, so "50000,-2" becomes 500.
  const std::int64_t shift = std::max<std::int64_t>(Shift(*mantissa), 0);
  *this = Raw(static_cast<float>(*mantissa / Power(shift)), exponent + shift);
  if (y < 0) *this = Raw(MantissaAt(*this, 0), 0);
}

void Long2::Convert(float& x, std::int64_t& y) {
  if (!std::isfinite(x)) x = 0;
  const std::int64_t shift = Shift(x);
  x = static_cast<float>(x / Power(shift));
  y += shift;
  // A value of 1500 is at this point 15,000,000 with exponent -4, and goes back to 1500 with
  // exponent 0.
  if (y >= 0) return;
  x = static_cast<float>(x * Power(y));
  y = 0;
}

Long2 Long2::Convert(Long2 value) {
  Convert(value.x, value.y);
  return value;
}

int Long2::GetHashCode() const {
  // Going through a 64-bit integer lets a negative mantissa wrap instead of being undefined.
  const auto mantissa = static_cast<std::uint32_t>(std::llrint(std::trunc(x)));
  return static_cast<int>((mantissa * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u));
}

void Long2::Set(int index, double value) {
  if (index == 0) {
    x = static_cast<float>(value);
  } else {
    y = static_cast<std::int64_t>(value);
  }
}

std::string Long2::ToString() const { return FloatText(x) + "," + std::to_string(y); }

double Long2::ToDouble() const { return x == 0 ? 0 : x * Power(y); }

void Long2::Fields(FieldVisitor& field) {
  field("x", x);
  field("y", y);
}

Long2 operator+(Long2 lhs, Long2 rhs) {
  // The larger exponent shrinks the smaller operand, so nothing overflows: 5,000,000 at exponent 0
  // counts as 50,000 at exponent 2.
  const std::int64_t exponent = std::max(lhs.y, rhs.y);
  return Normalised(MantissaAt(lhs, exponent) + MantissaAt(rhs, exponent), exponent);
}

Long2 operator-(Long2 lhs, Long2 rhs) {
  const std::int64_t exponent = std::max(lhs.y, rhs.y);
  // The ordering operators read the sign of this result.
  return Long2::Convert(Long2::Raw(MantissaAt(lhs, exponent) - MantissaAt(rhs, exponent), exponent));
}

Long2 operator-(Long2 value) { return Long2::Convert(Long2::Raw(-value.x, value.y)); }

Long2 operator*(Long2 lhs, Long2 rhs) { return Long2::Raw(lhs.x, lhs.y + rhs.y) * rhs.x; }

Long2 operator*(Long2 lhs, double k) { return Normalised(Narrowed(lhs.x * k), lhs.y); }

Long2 operator/(Long2 lhs, Long2 rhs) {
  // A zero divisor leaves the exponent alone, so that the division below can return lhs unchanged.
  return Long2::Raw(lhs.x, rhs.x == 0 ? lhs.y : lhs.y - rhs.y) / rhs.x;
}

Long2 operator/(Long2 lhs, double k) {
  if (k != 0) return Normalised(Narrowed(lhs.x / k), lhs.y);
  Log::Error("被除数为零");
  return lhs;
}

}  // namespace Pelagon::Foundation
