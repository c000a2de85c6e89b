// The two-section square-to-round elbow's end triangle: its height h, half the
// bottom's width W/2 and the corner's line a0 to the joint point at 0 form a
// right triangle, whatever the sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculators/transitions/square_to_round_connector_window.h"
#include "line_value.h"

using namespace sheet;

TEST(TwoSectionSquareToRoundElbow, EndTriangleIsRightAngled)
{
    struct Sizes {
        const char *D, *W, *H2, *L, *beta, *L1, *n;
    };
    const Sizes cases[] = {
        {"600", "500", "700", "900", "40", "250", "16"},
        {"500", "400", "600", "800", "30", "200", "12"},
        {"300", "200", "300", "500", "30", "200", "12"},
        {"800", "700", "1000", "1200", "60", "150", "24"},
        {"400", "300", "900", "600", "15", "0", "8"},
    };
    for (const Sizes& c : cases) {
        BoxTexts boxes;
        boxes.set("编辑框62", c.D);
        boxes.set("编辑框63", "150");
        boxes.set("编辑框65", c.W);
        boxes.set("编辑框64", c.H2);
        boxes.set("编辑框66", c.L);
        boxes.set("编辑框69", c.beta);
        boxes.set("编辑框68", c.L1);
        boxes.set("编辑框67", c.n);
        ResultList out;
        compute_round_top_rect_bottom_two_section_elbow(boxes, out);
        const double h = value_of(out.lines(), "所求的h=");
        const double a0 = value_of(out.lines(), "所求的a0=");
        const double half_width = std::stod(c.W) / 2.0;
        EXPECT_NEAR(h * h + half_width * half_width, a0 * a0, a0 * a0 * 1e-6) << "D " << c.D << ", β " << c.beta;
    }
}
