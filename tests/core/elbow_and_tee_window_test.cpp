// Huge whole-number division counts on the two-section elbow and the oblique
// tee: every table stops at its bound with the notice, and what follows the
// tables is still written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/single_section/elbow_and_tee_window.h"

using namespace sheet;

namespace {

const std::string notice = "（等分数过大，本表只计算前100000等分）";
constexpr std::size_t bound = 100000;

bool starts_with(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }

// 1e9 truncates to a whole number past the bound; 1e300 saturates at the
// largest whole number.
class HugeCount : public ::testing::TestWithParam<const char*> {};

TEST_P(HugeCount, TwoSectionElbowCutsItsTable)
{
    BoxTexts boxes;
    boxes.set("圆柱管外径", "219");
    boxes.set("材料厚度", "3");
    boxes.set("等分角度", GetParam());
    ResultList out;
    compute_two_section_equal_cylinder_elbow(boxes, out);
    const auto& lines = out.lines();

    // Every pass lies in the first degrees of the circle, so each writes a line.
    ASSERT_EQ(lines.size(), 1 + bound + 1);
    EXPECT_EQ(lines[0], "展开图总长度L=678.584");
    EXPECT_EQ(lines[1], "所求长度为f(0)＝106.5");
    EXPECT_TRUE(starts_with(lines[bound], "所求长度为f(99999)＝"));
    EXPECT_EQ(lines[bound + 1], notice);
}

TEST_P(HugeCount, ObliqueTeeCutsBothTablesAndClosesWithTheLengths)
{
    BoxTexts boxes;
    boxes.set("编辑框27", "300");
    boxes.set("编辑框39", "3");
    boxes.set("编辑框26", "150");
    boxes.set("编辑框40", "2");
    boxes.set("编辑框37", GetParam());
    boxes.set("编辑框25", "60");
    ResultList out;
    compute_reducing_oblique_cylinder_tee(boxes, out);
    const auto& lines = out.lines();

    // Table 1: one line a pass; table 2: a Y and an X line a pass.
    const std::size_t second = bound + 1;
    ASSERT_EQ(lines.size(), second + 2 * bound + 1 + 2);
    EXPECT_EQ(lines[0], "所求长度为f(0)＝216.50635");
    EXPECT_TRUE(starts_with(lines[bound - 1], "所求长度为f(99999)＝"));
    EXPECT_EQ(lines[bound], notice);
    EXPECT_EQ(lines[second], "所求大圆柱Y（0)＝0");
    EXPECT_EQ(lines[second + 1], "所求大圆X(0)＝0");
    EXPECT_TRUE(starts_with(lines[second + 2 * bound - 2], "所求大圆柱Y（99999)＝"));
    EXPECT_TRUE(starts_with(lines[second + 2 * bound - 1], "所求大圆X(99999)＝"));
    EXPECT_EQ(lines[second + 2 * bound], notice);
    EXPECT_EQ(lines[second + 2 * bound + 1], "所求展开长度为S1＝933.0530181");
    EXPECT_EQ(lines[second + 2 * bound + 2], "所求展开长为S2＝464.9557127");
}

INSTANTIATE_TEST_SUITE_P(Counts, HugeCount, ::testing::Values("1e9", "1e300"));

}  // namespace
