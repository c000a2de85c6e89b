// Calculation variables, checked conversions, table counts, the NaN rule of
// comparisons and the angle tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/conventions.h"
#include "core/result_lines.h"

using namespace sheet;

namespace {

constexpr double nan_d = std::numeric_limits<double>::quiet_NaN();
constexpr double inf_d = std::numeric_limits<double>::infinity();
constexpr std::int32_t int32_min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();

// A table as the pages write one: k starts at 0, each pass writes f(k) and adds 1.
struct Table {
    std::vector<std::string> lines;
    Single k;
};

Table table_of(double count)
{
    Table t;
    ResultList list;
    t.k = 0;
    run_table(list, count, [&] {
        list.add_series("所求的f(", t.k, ")=", Single(t.k * 2.5));
        t.k = t.k + 1;
    });
    t.lines = list.take();
    return t;
}

}  // namespace

TEST(Single, KeepsTheFloatNearestTheStoredValue)
{
    const Single s = 0.1;
    EXPECT_EQ(s.value(), 0.1f);
    EXPECT_NE(static_cast<double>(s), 0.1);
    EXPECT_EQ(static_cast<double>(s), 0.100000001490116119384765625);
    // Later steps widen the stored float, not the 0.1 that was typed.
    EXPECT_EQ(s * 10, 1.00000001490116119384765625);
}

TEST(Single, ExpressionsOverVariablesAreEvaluatedInDouble)
{
    const Single a = 0.1, b = 3;
    // 0.1f = 13421773 * 2^-27; times 3 is exact in double.
    EXPECT_EQ(a * b, 0.300000004470348358154296875);
    // In float the product rounds to 10066330 * 2^-25, which is 0.3f itself.
    EXPECT_EQ(0.1f * 3.0f, 0.3f);
    EXPECT_NE(a * b, static_cast<double>(0.1f * 3.0f));
    // So a difference that vanishes in float arithmetic survives here.
    const Single r = a * b - 0.3;
    EXPECT_EQ(0.1f * 3.0f - 0.3f, 0.0f);
    EXPECT_FLOAT_EQ(r.value(), 4.4703484e-9f);
}

TEST(Single, RoundsToFloatAtTheEdgesOfTheRange)
{
    constexpr float flt_max = std::numeric_limits<float>::max();
    constexpr float inf_f = std::numeric_limits<float>::infinity();
    constexpr double halfway_to_overflow = 0x1.ffffffp127;  // between FLT_MAX and 2^128
    struct Case {
        double in;
        float out;
    };
    const Case cases[] = {
        {0x1.fffffep127, flt_max},
        {std::nextafter(halfway_to_overflow, 0.0), flt_max},
        {halfway_to_overflow, inf_f},  // the tie goes to the even neighbour, 2^128
        {-halfway_to_overflow, -inf_f},
        {1e300, inf_f},
        {-1e300, -inf_f},
        {inf_d, inf_f},
        {0x1p-150, 0.0f},  // half the smallest subnormal: ties to even, 0
        {std::nextafter(0x1p-150, 1.0), 0x1p-149f},
        {1e-50, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Single(c.in).value(), c.out);
    }
    EXPECT_TRUE(std::isnan(Single(nan_d).value()));
}

TEST(Whole, TruncatesTowardZeroAndSaturates)
{
    struct Case {
        double in;
        std::int32_t out;
    };
    const Case cases[] = {
        {3.99, 3},
        {-0.5, 0},
        {-3.99, -3},
        {2147483646.5, 2147483646},
        {2147483647.9, int32_max},
        {2147483648.0, int32_max},
        {-2147483648.9, int32_min},
        {-2147483649.0, int32_min},
        {1e300, int32_max},
        {-1e300, int32_min},
        {inf_d, int32_max},
        {-inf_d, int32_min},
        {nan_d, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(trunc_to_int32(c.in), c.out);
        Whole w;
        w = c.in;
        EXPECT_EQ(w.value(), c.out);
    }
}

TEST(Conversions, Int64TruncatesAndPassCountGivesNoPassForNonFiniteOrBelowOne)
{
    struct Case {
        double in;
        std::int64_t truncated, passes;
    };
    constexpr std::int64_t last_below_2_63 = 9223372036854774784;  // 2^63 - 1024
    const Case cases[] = {
        {3.99, 3, 3},
        {1.0, 1, 1},
        {0.99, 0, 0},
        {-0.5, 0, 0},
        {9223372036854774784.0, last_below_2_63, last_below_2_63},
        {9223372036854775808.0, int64_max, int64_max},
        {-9223372036854775808.0, int64_min, 0},
        {1e300, int64_max, int64_max},
        {-1e300, int64_min, 0},
        {inf_d, int64_max, 0},
        {-inf_d, int64_min, 0},
        {nan_d, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(trunc_to_int64(c.in), c.truncated);
        EXPECT_EQ(pass_count(c.in), c.passes);
    }
}

TEST(Tables, CountTruncatedFromTheRealExpression)
{
    struct Case {
        double n;
        std::vector<std::string> lines;
    };
    // trunc(n/4 + 1): 2, 1.75, 1 and -1.
    const Case cases[] = {
        {4, {"所求的f(0)=0", "所求的f(1)=2.5"}},
        {3, {"所求的f(0)=0"}},
        {0, {"所求的f(0)=0"}},
        {-8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const Single n = c.n;
        const Table t = table_of(n / 4 + 1);
        EXPECT_EQ(t.lines, c.lines);
        // After the loop k keeps its last value.
        EXPECT_EQ(t.k.value(), static_cast<float>(c.lines.size()));
    }
}

TEST(Tables, CountIsFixedBeforeTheFirstPass)
{
    ResultList list;
    double n = 4;
    int passes = 0;
    run_table(list, n / 4 + 1, [&] {
        n = 1000;
        ++passes;
    });
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(list.lines().empty());
}

TEST(Tables, HugeCountsAreCutWithTheNotice)
{
    struct Case {
        double count;
        bool cut;
    };
    const Case cases[] = {
        {100000, false}, {100000.9, false}, {100001, true}, {1e9, true}, {1e300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ResultList list;
        run_table(list, c.count, [&] { list.add_text("f"); });
        const std::vector<std::string>& lines = list.lines();
        ASSERT_EQ(lines.size(), c.cut ? 100001u : 100000u);
        EXPECT_EQ(lines[99999], "f");
        if (c.cut) {
            EXPECT_EQ(lines.back(), "（等分数过大，本表只计算前100000等分）");
        }
    }
}

TEST(Tables, NonFiniteCountsGiveNoPassAndNoNotice)
{
    for (double count : {inf_d, -inf_d, nan_d}) {
        SCOPED_TRACE(count);
        const Table t = table_of(count);
        EXPECT_TRUE(t.lines.empty());
        EXPECT_EQ(t.k.value(), 0.0f);
    }
}

TEST(Comparisons, NaNMakesLessAndAtMostHoldAndTheOthersFail)
{
    struct Case {
        double a, b;
        bool less, at_most, greater, at_least;
    };
    const Case cases[] = {
        {1, 2, true, true, false, false},
        {2, 1, false, false, true, true},
        {1, 1, false, true, false, true},
        {inf_d, inf_d, false, true, false, true},
        {nan_d, 1, true, true, false, false},
        {1, nan_d, true, true, false, false},
        {nan_d, nan_d, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(less(c.a, c.b), c.less);
        EXPECT_EQ(at_most(c.a, c.b), c.at_most);
        EXPECT_EQ(greater(c.a, c.b), c.greater);
        EXPECT_EQ(at_least(c.a, c.b), c.at_least);
    }
}

TEST(Comparisons, AngleToleranceIsOneTenMillionth)
{
    struct Case {
        double theta, a;
        bool equal;
    };
    const Case cases[] = {
        {90 + 0.5e-7, 90, true}, {90 - 0.5e-7, 90, true}, {90 + 2e-7, 90, false},
        {90 - 2e-7, 90, false},  {-0.5e-7, 0, true},      {360 - 2e-7, 360, false},
        {nan_d, 90, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.theta << " as " << c.a);
        EXPECT_EQ(is_angle(c.theta, c.a), c.equal);
    }
}

TEST(Constants, PiAndItsMultiplesUseTheTruncatedValue)
{
    // 3.1415926535 lies 9e-11 below pi; within a few ulps of its own
    // multiples tells the truncated value from the exact one.
    struct Case {
        double constant, multiple;
    };
    const Case cases[] = {
        {half_pi, 0.5},         {three_half_pi, 1.5},           {two_pi, 2},
        {pi_over_6, 1.0 / 6},   {pi_over_12, 1.0 / 12},         {eleven_pi_over_12, 11.0 / 12},
        {pi_times_180, 180},    {pi_times_360, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiple);
        EXPECT_DOUBLE_EQ(c.constant, 3.1415926535 * c.multiple);
    }
    // Halving is exact, so a right angle in radians shows as exactly 90 degrees.
    EXPECT_EQ(half_pi / pi * 180, 90.0);
}
