// The arc-height calculator: the step a, the heights at the steps, and the
// list that grows with every press.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/arc_offsets.h"

using namespace sheet;

namespace {

BoxTexts arc(const char* r, const char* l, const char* n)
{
    BoxTexts b;
    b.set("编辑框1", r);
    b.set("编辑框2", l);
    b.set("编辑框4", n);
    return b;
}

std::string single(double v) { return number_text(static_cast<float>(v)); }

}  // namespace

TEST(ArcOffsets, HeightsAtEachStepFromTheMidpointAppendedAtEveryPress)
{
    // a = 120 / 3 / 2 = 20; H0 = sqrt(100^2 - 60^2) = 80; h_k = sqrt(10000 - (20k)^2) - 80.
    const std::vector<std::string> once = {"a=20", "h0=20", "h1=" + single(std::sqrt(9600.0) - 80),
                                           "h2=" + single(std::sqrt(8400.0) - 80)};
    ResultList out;
    out.add_text("earlier line");
    arc_offsets(arc("100", "120", "3"), out);
    std::vector<std::string> expected = {"earlier line"};
    expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(out.lines(), expected);

    arc_offsets(arc("100", "120", "3"), out);
    expected.insert(expected.end(), once.begin(), once.end());
    EXPECT_EQ(out.lines(), expected);
}

TEST(ArcOffsets, TheStepCountIsAWholeNumber)
{
    // 2.9 steps are 2: a = 120 / 2 / 2 = 30; h1 = sqrt(10000 - 900) - 80.
    ResultList out;
    arc_offsets(arc("100", "120", "2.9"), out);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"a=30", "h0=20", "h1=" + single(std::sqrt(9100.0) - 80)}));
}

TEST(ArcOffsets, NoStepsGiveOnlyTheStepLine)
{
    for (const char* n : {"0", "-4", ""}) {
        ResultList out;
        arc_offsets(arc("100", "120", n), out);
        ASSERT_EQ(out.lines().size(), 1u) << n;
        EXPECT_EQ(out.lines()[0].rfind("a=", 0), 0u) << n;
    }
}

TEST(ArcOffsets, AHugeStepCountIsCutWithTheNotice)
{
    // 1e12 is beyond a 32-bit whole number: read as the largest one, then bounded.
    ResultList out;
    arc_offsets(arc("100", "120", "1e12"), out);
    ASSERT_EQ(out.lines().size(), 1 + static_cast<std::size_t>(max_table_passes) + 1);
    EXPECT_EQ(out.lines()[1], "h0=20");
    EXPECT_EQ(out.lines().back(), table_cut_notice);
}
