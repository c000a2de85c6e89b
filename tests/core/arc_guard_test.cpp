// The range-guarded arcsine and arccosine: exact values at the ends of the
// range, 0 outside it and for NaN, and the 1e-7 margin.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/arc_guard.h"

using namespace sheet;

namespace {

// atan(+infinity): the double nearest pi/2.
constexpr double atan_of_infinity = 1.5707963267948966;
// pi/2 as the formulas write it.
constexpr double formula_half_pi = 1.57079632675;

}  // namespace

TEST(ArcGuard, ExactValuesInsideTheRange)
{
    struct Case {
        double x, arcsin, arccos;
    };
    const Case cases[] = {
        {0, 0, formula_half_pi},
        {0.5, std::atan(0.5 / std::sqrt(0.75)), formula_half_pi - std::atan(0.5 / std::sqrt(0.75))},
        // At +-1 the quotient is +-infinity, and the two pi/2 do not cancel.
        {1, atan_of_infinity, formula_half_pi - atan_of_infinity},
        {-1, -atan_of_infinity, formula_half_pi + atan_of_infinity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(arcsin_or_zero(c.x), c.arcsin);
        EXPECT_EQ(arccos_or_zero(c.x), c.arccos);
    }
    EXPECT_EQ(std::atan(std::numeric_limits<double>::infinity()), atan_of_infinity);
    EXPECT_NEAR(arcsin_or_zero(0.5), 0.5235987755982988, 1e-15);  // pi/6
    const double arccos_of_one = arccos_or_zero(1);
    EXPECT_LT(arccos_of_one, 0.0);
    EXPECT_NEAR(arccos_of_one, -4.48966192e-11, 1e-15);  // 1.57079632675 - 1.57079632679489662
}

TEST(ArcGuard, ZeroOutsideTheRangeAndForNaN)
{
    for (double x : {1.5, -1.5, 2.0, -2.0, 1 + 2e-7, -1 - 2e-7, 1e300, std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(arcsin_or_zero(x), 0.0);
        EXPECT_EQ(arccos_or_zero(x), 0.0);
    }
}

TEST(ArcGuard, JustOutsideOneStillComputesAndGivesNaN)
{
    // Within the 1e-7 margin the square root's argument is negative.
    for (double x : {1 + 0.5e-7, -1 - 0.5e-7}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(std::isnan(arcsin_or_zero(x)));
        EXPECT_TRUE(std::isnan(arccos_or_zero(x)));
    }
}
