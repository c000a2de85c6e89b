// Reading numbers from edit-box text and writing the number text of result lines.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/number_text.h"

using namespace sheet;

namespace {

constexpr double inf_d = std::numeric_limits<double>::infinity();

}  // namespace

TEST(TextToNumber, LongestValidPrefixCounts)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"--3", 0},
        {"12.5mm", 12.5},
        {" 7 ", 7},
        {"\t3.25\n", 3.25},
        {"+4", 4},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"12.5.3", 12.5},
        {"1,5", 1},
        {"1E2", 100},
        {"2.5e-3", 0.0025},
        {"1e2x", 100},
        {"1e", 1},
        {"1e+", 1},
        {"1e-x", 1},
        {"1e300", 1e300},
        {"1e-310", 1e-310},  // subnormal, still a number
        {"1e999", inf_d},
        {"-1e999", -inf_d},
        {"1e-999", 0},
        {"0e999", 0},
        {"0x10", 0},
        {"inf", 0},
        {"-inf", 0},
        {"nan", 0},
        // Full-width forms as a Chinese input method types them, and U+2212.
        {"１２．５", 12.5},
        {"－３", -3},
        {"＋５", 5},
        {"−2", -2},
        {"１ｅ３", 1000},
        {"１ｅ－３", 0.001},
        {"３ｍｍ", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const double got = text_to_number(c.text);
        EXPECT_EQ(got, c.value);
        EXPECT_EQ(std::signbit(got), std::signbit(c.value));
    }
}

TEST(TextToNumber, NegativeZeroKeepsItsSign)
{
    EXPECT_EQ(text_to_number("-0"), 0.0);
    EXPECT_TRUE(std::signbit(text_to_number("-0")));
    EXPECT_TRUE(std::signbit(text_to_number("-1e-999")));
    EXPECT_FALSE(std::signbit(text_to_number("0")));
}

TEST(NumberText, FloatIsTheShortestTextThatReadsBack)
{
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {-2.5f, "-2.5"},
        {100.0f, "100"},
        {16777216.0f, "16777216"},
        {123456792.0f, "123456790"},  // 12345679 is the shortest; padded with a zero
        {1e14f, "100000000000000"},   // the float is 100000000376832
        {1e15f, "1e+15"},
        {1.5e20f, "1.5e+20"},
        {1e-5f, "0.00001"},
        {9.99e-6f, "9.99e-06"},
        {2e-6f, "2e-06"},
        {926.76984f, "926.76984"},
        {12345.678f, "12345.678"},    // the float is 12345.677734375
        {1.0f / 3.0f, "0.33333334"},  // of two 8-digit candidates, the nearer
        // The shortest digits, 7.038531e-26, read as a double land exactly
        // halfway to the next float, and the tie goes there: one digit more.
        {std::bit_cast<float>(0x15ae43fdu), "7.0385307e-26"},
        {std::bit_cast<float>(0x95ae43fdu), "-7.0385307e-26"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::min(), "1.1754944e-38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {-std::numeric_limits<float>::denorm_min(), "-1e-45"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(number_text(c.value), c.text);
        EXPECT_EQ(number_text(Single(c.value)), c.text);
    }
}

TEST(NumberText, DoubleHasAtMostTenSignificantDigits)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1.0 / 3.0, "0.3333333333"},
        {2.0 / 3.0, "0.6666666667"},
        {69.4439539741234, "69.44395397"},
        {0.1 + 0.2, "0.3"},
        {-1234.5, "-1234.5"},
        {1234567891.6, "1234567892"},
        {1.57079632675 / 3.1415926535 * 180, "90"},
        {123456789012345.0, "123456789000000"},
        {99999999999999.0, "100000000000000"},  // rounds up to 15 digits, still plain
        {999999999999999.0, "1e+15"},           // rounds up into the exponent form
        {1e15, "1e+15"},
        {0.00001, "0.00001"},
        {0.0000099999999996, "0.00001"},
        {0.0000099999999, "9.9999999e-06"},
        {2e-6, "2e-06"},
        {1.5e20, "1.5e+20"},
        {1e100, "1e+100"},
        {1e-300, "1e-300"},
        {std::numeric_limits<double>::max(), "1.797693135e+308"},
        {std::numeric_limits<double>::denorm_min(), "4.940656458e-324"},
        {0.0, "0"},
        {-0.0, "0"},
        {inf_d, "inf"},
        {-inf_d, "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(number_text(c.value), c.text);
    }
}

TEST(NumberText, WholeNumbers)
{
    EXPECT_EQ(number_text(std::int64_t{-7}), "-7");
    EXPECT_EQ(number_text(0), "0");
    EXPECT_EQ(number_text(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(number_text(Whole(3.99)), "3");
    EXPECT_EQ(number_text(Whole(-0.5)), "0");
}
