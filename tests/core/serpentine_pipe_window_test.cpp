// Huge division counts on the serpentine tee page: each table stops at its
// bound with the notice, and a count that is no finite number runs no pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/single_section/serpentine_pipe_window.h"

using namespace sheet;

namespace {

std::vector<std::string> tee_lines(const char* n)
{
    BoxTexts boxes;
    boxes.set("编辑框6", "100");
    boxes.set("编辑框11", n);
    boxes.set("编辑框7", "400");
    boxes.set("编辑框8", "600");
    boxes.set("编辑框9", "300");
    ResultList out;
    compute_five_section_equal_serpentine_tee(boxes, out);
    return out.take();
}

const std::string notice = "（等分数过大，本表只计算前100000等分）";

}  // namespace

TEST(SerpentineTee, HugeCountCutsBothTablesAtTheirBound)
{
    // n = 1e9 asks for 250000001 passes per table.
    const auto lines = tee_lines("1e9");
    ASSERT_EQ(lines.size(), 5u + 100000u + 1u + 100000u + 1u);
    EXPECT_EQ(lines[4], "所求的m=3.1415928e-07");
    EXPECT_EQ(lines[5], "所求的f(0)=20.710678");
    EXPECT_EQ(lines[5 + 99999].rfind("所求的f(99999)=", 0), 0u);
    EXPECT_EQ(lines[5 + 100000], notice);
    EXPECT_EQ(lines[5 + 100001], "所求的l(0)=120.71068");
    EXPECT_EQ(lines[5 + 100001 + 99999].rfind("所求的l(99999)=", 0), 0u);
    EXPECT_EQ(lines.back(), notice);
}

TEST(SerpentineTee, CountBeyondTheFloatRangeRunsNoPass)
{
    // 1e300 stored as a float is infinite, and so is the count.
    const std::vector<std::string> expected = {"所求的L1=153.07338", "所求的L2=229.61006", "所求的R=50",
                                               "所求的E=314.15927", "所求的m=0"};
    EXPECT_EQ(tee_lines("1e300"), expected);
}
