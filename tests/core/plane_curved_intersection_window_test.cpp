// Huge division counts on the offset oblique tee page, whose tables count n
// and n + 1 directly: every one of the six tables stops at its bound with the
// notice, and the line after the tables still follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/plane_curved/plane_curved_intersection_window.h"

using namespace sheet;

TEST(OffsetObliqueTee, HugeCountCutsEveryTableAtItsBound)
{
    BoxTexts boxes;
    const char* const texts[][2] = {{"编辑框30", "400"}, {"编辑框31", "300"}, {"编辑框32", "200"},
                                    {"编辑框33", "150"}, {"编辑框34", "500"}, {"编辑框35", "60"},
                                    {"编辑框36", "600"}, {"编辑框37", "100"}, {"编辑框38", "1e9"}};
    for (const auto& [box, text] : texts)
        boxes.set(box, text);
    ResultList out;
    compute_rect_pipe_offset_oblique_cylinder_tee(boxes, out);
    const std::vector<std::string>& lines = out.lines();

    const std::string notice = "（等分数过大，本表只计算前100000等分）";
    const std::size_t table = 100000 + 1;  // the passes and the notice
    ASSERT_EQ(lines.size(), 4 + 6 * table + 1);
    const char* const first[] = {"所求的h(0)=0", "所求的f(0)=500", "所求的l(0)=", "所求的m(1)=", "所求的a(1)=", "所求的b(1)="};
    for (std::size_t t = 0; t < 6; ++t) {
        EXPECT_EQ(lines[4 + t * table].rfind(first[t], 0), 0u) << t;
        EXPECT_EQ(lines[4 + t * table + 100000], notice) << t;
    }
    EXPECT_EQ(lines.back().rfind("所求的s=", 0), 0u);
}
