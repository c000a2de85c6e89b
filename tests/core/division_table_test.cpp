// The division step and the table over it: angles and pass counts come from
// the exact quotient, the float stays what the page stores.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/division_table.h"

using namespace sheet;

TEST(DivisionStep, PassCountFromTheExactQuotient)
{
    // 180/58 as a float is a hair above the quotient, so 90/step is
    // 29.999998 and trunc(90/step + 1) would give 29 passes, the 90° one lost.
    const DivisionStep step(180.0, 58.0);
    const double float_count = 90.0 / step.stored() + 1.0;
    EXPECT_LT(float_count, 30.0);
    EXPECT_EQ(std::trunc(float_count), 29.0);
    EXPECT_EQ(pass_count(step.steps_in(90.0) + 1.0), 30);
}

TEST(DivisionStep, WholeSpansGiveWholeCounts)
{
    // 180/(360/338) is 168.99999999999997 in double; span·count/angle is exact.
    for (double n = 3; n <= 400; ++n)
        for (double angle : {360.0, 180.0, 90.0})
            for (double span : {90.0, 180.0, 360.0}) {
                const double whole = span * n / angle;
                if (whole == std::trunc(whole)) {
                    EXPECT_EQ(DivisionStep(angle, n).steps_in(span), whole) << angle << "/" << n << " over " << span;
                }
            }
}

TEST(DivisionStep, KeepsTheStoredFloatAndStepsTheExactAngle)
{
    const DivisionStep step(360.0, 28.0);
    EXPECT_EQ(step.stored().value(), static_cast<float>(360.0 / 28.0));
    EXPECT_GT(std::fabs(static_cast<double>(step.stored()) * 7.0 - 90.0), angle_tolerance);  // the float misses 90
    EXPECT_TRUE(is_angle(step.angle(7.0), 90.0));
    EXPECT_TRUE(is_angle(step.angle(14.0), 180.0));
    // A step computed from the page's own angle is only its float.
    const DivisionStep computed = DivisionStep::computed(0.7 / 3.0);
    EXPECT_EQ(computed.angle(3.0), static_cast<double>(static_cast<float>(0.7 / 3.0)) * 3.0);
    EXPECT_EQ(computed.steps_in(0.7), 0.7 / static_cast<float>(0.7 / 3.0));
}

TEST(DivisionTable, BodyGetsEachDivisionAngleAndIndexKeepsItsLastValue)
{
    ResultList out;
    Single k;
    std::vector<double> angles;
    division_table(out, DivisionStep(360.0, 26.0), k, 26.0 / 2.0 + 1.0, [&](double angle) { angles.push_back(angle); });
    ASSERT_EQ(angles.size(), 14u);
    EXPECT_TRUE(is_angle(angles.back(), 180.0));
    EXPECT_EQ(static_cast<double>(k), 14.0);
}
