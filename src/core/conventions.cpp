/*
 * Converts doubles to floats, integers and pass counts, sorting out NaN and out-of-range values
 * before each cast, and sets the floating-point mode in which infinities and NaN flow through the
 * formulas.
 */
#include "core/conventions.h"

#include <cfenv>
#include <limits>

namespace sheet {

float to_single(double d)
{
    // Halfway between FLT_MAX and 2^128: from here on round-to-nearest gives infinity.
    constexpr double overflow_edge = 0x1.ffffffp127;
    if (std::isnan(d))
        return std::numeric_limits<float>::quiet_NaN();
    // Values between FLT_MAX and the edge go on to the cast, which rounds them to FLT_MAX.
    if (!(std::fabs(d) < overflow_edge))
        return std::signbit(d) ? -std::numeric_limits<float>::infinity()
                               : std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

std::int32_t trunc_to_int32(double d)
{
    if (std::isnan(d))
        return 0;
    const double t = std::trunc(d);
    if (t <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    if (t >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(t);
}

std::int64_t trunc_to_int64(double d)
{
    if (std::isnan(d))
        return 0;
    const double t = std::trunc(d);
    // 2^63 is exactly representable; anything at or past it saturates.
    if (t <= -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    if (t >= 9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(t);
}

std::int64_t pass_count(double count)
{
    // An infinity must stop here: trunc_to_int64 would saturate it into some 9.2e18 passes.
    if (!std::isfinite(count))
        return 0;
    const std::int64_t c = trunc_to_int64(count);
    // 2.9 gives 2 passes; 0.7 and -3 give none.
    return c > 0 ? c : 0;
}

void set_default_floating_point_environment()
{
    std::fesetround(FE_TONEAREST);
    std::fenv_t env;
    // The environment saved in env is never restored, so the masking stays in force for the
    // calling thread.
    std::feholdexcept(&env);  // clears the flags and masks every exception
}

}  // namespace sheet
