// Huge division counts on the gore table of the hemispherical head, whose line
// count is held as a 32-bit whole number, and on the four tables of the
// variable-section duct: each table stops at its bound with the notice, and a
// count that is no finite number runs no pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/transitions/non_developable_surface_window.h"

using namespace sheet;

namespace {

const std::string notice = "（等分数过大，本表只计算前100000等分）";

std::vector<std::string> head_lines(const char* n)
{
    BoxTexts boxes;
    boxes.set("编辑框1", "500");
    boxes.set("编辑框2", n);
    boxes.set("编辑框29", "12");
    ResultList out;
    compute_hemispherical_head(boxes, out);
    return out.take();
}

}  // namespace

TEST(HemisphericalHead, CountPastTheIntegerRangeIsCutAtTheBound)
{
    // n = 1e10 asks for 5e9 + 1 lines, more than a 32-bit count holds.
    const auto lines = head_lines("1e10");
    ASSERT_EQ(lines.size(), 2u + 100000u + 1u);
    EXPECT_EQ(lines[2], "所求的f0=0");
    EXPECT_EQ(lines[2 + 99999].rfind("所求的f99999=", 0), 0u);
    EXPECT_EQ(lines.back(), notice);
}

TEST(HemisphericalHead, InfiniteCountRunsNoPass)
{
    // 1e300 stored as a float is infinite, and so is the line count.
    const std::vector<std::string> expected = {"所求的m=0", "所求的角度β=30"};
    EXPECT_EQ(head_lines("1e300"), expected);
}

TEST(VariableSectionDuct, EveryTableIsCutAtTheBound)
{
    BoxTexts boxes;
    for (const char* box : {"编辑框28", "编辑框24", "编辑框25", "编辑框26", "编辑框27"})
        boxes.set(box, "100");
    boxes.set("编辑框35", "1e9");
    ResultList out;
    compute_rect_variable_section_half_turn_helix(boxes, out);
    const auto& lines = out.lines();
    ASSERT_EQ(lines.size(), 4u + 4u * 100001u);
    for (std::size_t t = 0; t < 4; ++t)
        EXPECT_EQ(lines[4 + t * 100001 + 100000], notice) << "table " << t;
    EXPECT_EQ(lines[4 + 3 * 100001 + 99999].rfind("所求的h100000=", 0), 0u);
}
