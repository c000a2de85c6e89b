// The Y-shaped cone-cylinder tee's cut line over the cylinder: its two ranges
// meet at the angle as, so with fine divisions the last line before as and
// the first after it both lie close to 0: the cut has no step there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculators/cylinder_cone/cylinder_cone_fitting_window.h"
#include "line_value.h"

using namespace sheet;

TEST(YShapedConeCylinderTee, CutLineIsContinuousAtAs)
{
    struct Sizes {
        const char *D, *H, *beta, *d, *L;
    };
    const Sizes cases[] = {
        {"800", "700", "45", "400", "600"},
        {"500", "600", "75", "250", "500"},
        {"1000", "900", "60", "500", "800"},
    };
    constexpr int divisions = 3600;  // 0.1 degree apart
    for (const Sizes& c : cases) {
        BoxTexts boxes;
        boxes.set("编辑框116", c.D);
        boxes.set("编辑框117", c.H);
        boxes.set("编辑框118", c.beta);
        boxes.set("编辑框119", c.d);
        boxes.set("编辑框120", c.L);
        boxes.set("编辑框121", std::to_string(divisions));
        boxes.set("编辑框141", "16");
        ResultList out;
        compute_y_shaped_cone_cylinder_tee(boxes, out);
        const double as = value_of(out.lines(), "所求的as=");
        ASSERT_GT(as, 90.0) << "β " << c.beta;
        const int last_before = static_cast<int>(std::floor(as * divisions / 360.0));
        const auto f = [&](int j) { return value_of(out.lines(), "所求的f(" + std::to_string(j) + ")="); };
        // A tenth of a degree moves the cut by well under a millimetre here.
        EXPECT_LT(std::fabs(f(last_before)), 1.0) << "β " << c.beta;
        EXPECT_LT(std::fabs(f(last_before + 1)), 1.0) << "β " << c.beta;
    }
}
