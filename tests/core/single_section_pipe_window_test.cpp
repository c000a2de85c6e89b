// Division counts at the edges on the single-section pipe pages: huge counts
// stop each table at its bound with the notice, and a step that float cannot
// hold exactly still meets the 90- and 180-degree tests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "calculators/single_section/single_section_pipe_window.h"

using namespace sheet;

namespace {

const std::string notice = "（等分数过大，本表只计算前100000等分）";

bool starts_with(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }

struct Box {
    const char* name;
    const char* text;
};

std::vector<std::string> lines_of(ComputeProcedure compute, std::initializer_list<Box> texts)
{
    BoxTexts boxes;
    for (const Box& b : texts)
        boxes.set(b.name, b.text);
    ResultList out;
    compute(boxes, out);
    return out.take();
}

std::vector<std::string> elliptic_cylinder_lines(const char* n)
{
    return lines_of(compute_oblique_cut_elliptic_cylinder,
                    {{"编辑框5", "400"}, {"编辑框9", n}, {"编辑框6", "200"}, {"编辑框7", "45"}, {"编辑框8", "300"}});
}

std::vector<std::string> oblique_cylinder_lines(const char* n)
{
    return lines_of(compute_oblique_cut_cylinder,
                    {{"编辑框1", "300"}, {"编辑框34", n}, {"编辑框2", "500"}, {"编辑框3", "45"}, {"编辑框4", "5"}});
}

}  // namespace

TEST(SingleSectionPipe, HugeCountCutsEachTableAndTheQuarterLengthFollows)
{
    // n = 1e9 asks for 250000000 quarter steps and 250000001 divisions.
    const auto lines = elliptic_cylinder_lines("1e9");
    ASSERT_EQ(lines.size(), 100000u + 1u + 1u + 100000u + 1u);
    EXPECT_TRUE(starts_with(lines[0], "所求的l(0)="));
    EXPECT_TRUE(starts_with(lines[99999], "所求的l(99999)="));
    EXPECT_EQ(lines[100000], notice);
    EXPECT_TRUE(starts_with(lines[100001], "所求的L="));
    EXPECT_EQ(lines[100002], "所求的f(0)=200");
    EXPECT_TRUE(starts_with(lines[100002 + 99999], "所求的f(99999)="));
    EXPECT_EQ(lines.back(), notice);
}

TEST(SingleSectionPipe, CountBeyondTheFloatRangeRunsNoPass)
{
    // 1e300 stored as a float is infinite, and so is the count.
    const std::vector<std::string> expected = {"所求的L=926.76984", "所求的r=145", "所求的r1=150"};
    EXPECT_EQ(oblique_cylinder_lines("1e300"), expected);
}

TEST(SingleSectionPipe, InexactStepStillMeetsNinetyAndOneEightyDegrees)
{
    // 360/364 is no float, but the angles come from the exact quotient: times
    // 91 it is 90 (the zero form), times 182 it is 180 (r1), so all 183
    // divisions write their lines.
    const auto lines = oblique_cylinder_lines("364");
    ASSERT_EQ(lines.size(), 3u + 183u);
    EXPECT_EQ(lines[3 + 91], "所求的f(91)=0");
    EXPECT_TRUE(starts_with(lines[3 + 90], "所求的f(90)=2."));
    EXPECT_TRUE(starts_with(lines[3 + 92], "所求的f(92)=2."));
    EXPECT_EQ(lines.back(), "所求的f(182)=150");
}
