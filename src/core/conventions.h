// Numeric conventions shared by every compute procedure: single-precision and
// whole-number calculation variables, checked double-to-integer conversions,
// the comparison rule for NaN, the angle tolerance and the fixed values of pi.
#pragma once

#include <cmath>
#include <cstdint>

namespace sheet {

// pi and its multiples exactly as the workshop formulas write them (never M_PI).
inline constexpr double pi = 3.1415926535;
inline constexpr double half_pi = 1.57079632675;
inline constexpr double three_half_pi = 4.71238898025;
inline constexpr double two_pi = 6.283185307;
inline constexpr double pi_over_6 = 0.5235987755833333;
inline constexpr double pi_over_12 = 0.26179938779166667;
inline constexpr double eleven_pi_over_12 = 2.8797932657083334;
inline constexpr double pi_times_180 = 565.48667763;
inline constexpr double pi_times_360 = 1130.97335526;

// The margin of every angle test: |theta - A| <= 1e-7 counts as A.
inline constexpr double angle_tolerance = 1e-7;

// Rounds a double to the nearest float; values beyond the float range give
// +-infinity, NaN stays NaN (a plain cast would be undefined there).
float to_single(double d);

// Truncates toward zero to a 32-bit integer: NaN gives 0, values out of range
// saturate at the nearest end. The one way compute code turns a real into an int.
std::int32_t trunc_to_int32(double d);

// Truncates toward zero to a 64-bit integer: NaN gives 0, out of range saturates.
std::int64_t trunc_to_int64(double d);

// The number of passes of a table whose count was computed as a real number:
// truncated toward zero; NaN, an infinity and anything below 1 give no pass.
std::int64_t pass_count(double count);

// A calculation variable of single precision: assignment rounds the double
// result to float, reading gives the float back widened to double, so every
// expression over variables is evaluated in double.
class Single {
public:
    constexpr Single() = default;
    Single(double d) : value_(to_single(d)) {}  // NOLINT: implicit by design
    Single& operator=(double d)
    {
        value_ = to_single(d);
        return *this;
    }
    operator double() const { return value_; }  // NOLINT: implicit by design
    float value() const { return value_; }

private:
    float value_ = 0.0f;
};

// A 32-bit whole-number calculation variable: assignment from a real truncates
// toward zero through trunc_to_int32.
class Whole {
public:
    constexpr Whole() = default;
    Whole(double d) : value_(trunc_to_int32(d)) {}  // NOLINT: implicit by design
    Whole& operator=(double d)
    {
        value_ = trunc_to_int32(d);
        return *this;
    }
    operator double() const { return value_; }  // NOLINT: implicit by design
    std::int32_t value() const { return value_; }

private:
    std::int32_t value_ = 0;
};

// A square, formed as x·x in double (never in float, never through pow).
inline double sq(double x) { return x * x; }

// Comparisons of reals. A NaN operand behaves as if the left side were both
// less than and equal to the right: less and at_most hold, greater and
// at_least fail. Compute code uses these instead of the bare operators.
inline bool less(double a, double b) { return a < b || std::isnan(a) || std::isnan(b); }
inline bool at_most(double a, double b) { return a <= b || std::isnan(a) || std::isnan(b); }
inline bool greater(double a, double b) { return a > b; }
inline bool at_least(double a, double b) { return a >= b; }

// The angle test: theta (degrees) counts as the special value a when within
// 1e-7 of it; a NaN angle counts as every special value.
inline bool is_angle(double theta, double a) { return at_most(std::fabs(theta - a), angle_tolerance); }

// Rounding to nearest, every floating-point exception masked: a division by
// zero or an invalid operation yields an infinity or NaN and never traps.
void set_default_floating_point_environment();

}  // namespace sheet
