#include "calculators/single_section/serpentine_pipe_window.h"

#include <cmath>
#include <initializer_list>

#include "core/angles.h"
#include "core/arc_guard.h"
#include "core/conventions.h"
#include "core/division_table.h"
#include "core/print_table.h"

namespace sheet {

namespace {

// The window's calculation variables, shared by its pages for the whole run.
// No compute procedure reads a value an earlier press left: each sets a variable before reading it.
struct Variables {
    Single D, n, L, H, W1, W2, H1, H2, R1, R2, L3;
    Single R, E, m, lAB, lBC, lCD, lAC, lBD, alpha, beta, L1, L2, f, l;
    DivisionStep step;  // degrees between neighbouring divisions
    Whole k;      // division index of a table
};

Variables v;

// 22.5 degrees in radians: the joint half-angle of the five-section tee.
constexpr double tee_joint = 0.3926990816875;

// R, the developed circumference E and the division arc m of a pipe of diameter D.
void circle()
{
    v.R = v.D / 2.0;
    v.E = v.D * pi;
    v.m = v.E / v.n;
}

// A table of trunc(n/4 + 1) divisions, up to the quarter circle: the value of
// division k from its angle in radians, written as ")=0" where the angle is 90
// or 270 degrees (an angle that is no number, as for n = 0, counts as both).
// The angle stays in double, formed from the exact step.
template <class Value>
void division_table(ResultList& out, std::string_view open, Single& value, Value of_radians)
{
    v.step = DivisionStep(360.0, v.n);
    sheet::division_table(out, v.step, v.k, v.n / 4.0 + 1.0, [&](double angle) {
        value = of_radians(radians(angle));
        if (is_angle(angle, 90) || is_angle(angle, 270))
            out.add_fixed(open, v.k, ")=0");
        else
            out.add_series(open, v.k, ")=", value);
    });
}

// Half the angle between two legs a and b of a triangle whose third side is c.
double half_angle(double a, double b, double c) { return arccos_or_zero(((a * a + b * b) - c * c) / ((a * b) * 2.0)) * 0.5; }

// Labels at left 8 and 152, their boxes 72 px to the right; the compute
// button takes the right half of the fourth row.
constexpr InputGrid page_grid{{{8, 64, 80, 64}, {152, 64, 224, 64}}};

PageDesc page(std::string_view part_id, PictureDesc picture, std::initializer_list<Field> fields,
              std::string_view button, ComputeProcedure compute, std::string_view list)
{
    return {part_id,
            picture,
            grid_inputs(fields, page_grid),
            {{button, "计算", {152, 128, 64, 24}, ButtonRole::Compute, compute}},
            {},
            ListDesc{list, {8, 160, 280, 456}, "宋体"}};
}

}  // namespace

void compute_three_section_equal_serpentine_elbow(const BoxTexts& boxes, ResultList& out)
{
    // The offsets of the centre line are the compute procedure's own.
    Single L, H1, H2, W1, W2;
    v.D = boxes.number("编辑框38");
    W1 = boxes.number("编辑框1");
    L = boxes.number("编辑框39");
    W2 = boxes.number("编辑框2");
    H1 = boxes.number("编辑框40");
    v.n = boxes.number("编辑框12");
    H2 = boxes.number("编辑框41");

    v.lAB = W1;
    out.add("所求的lAB=", v.lAB);
    v.lBC = std::sqrt((L * L + W2 * W2) + H1 * H1);
    out.add("所求的lBC=", v.lBC);
    v.lCD = H2;
    out.add("所求的lCD=", v.lCD);
    v.lAC = std::sqrt((L * L + (W1 + W2) * (W1 + W2)) + H1 * H1);
    out.add("所求的lAC=", v.lAC);
    v.lBD = std::sqrt((L * L + W2 * W2) + (H1 + H2) * (H1 + H2));
    out.add("所求的lBD=", v.lBD);
    v.alpha = half_angle(v.lAB, v.lBC, v.lAC);
    out.add("所求的α=", degrees(v.alpha));
    v.beta = half_angle(v.lBC, v.lCD, v.lBD);
    out.add("所求的β=", degrees(v.beta));
    circle();
    out.add("所求的E=", v.E);
    out.add("所求的m=", v.m);
    out.add("所求的R=", v.R);
    out.add("所求的H=", v.lBC);
    division_table(out, "所求的f(", v.f, [](double a) { return (v.R * std::cos(a)) / std::tan(v.alpha); });
    division_table(out, "所求的l(", v.l, [](double a) { return (v.R * std::cos(a)) / std::tan(v.beta); });
}

void compute_three_section_equal_right_angle_serpentine_elbow(const BoxTexts& boxes, ResultList& out)
{
    // L and H describe the elbow but take no part in its development.
    v.D = boxes.number("编辑框3");
    v.L = boxes.number("编辑框4");
    v.H = boxes.number("编辑框5");
    v.n = boxes.number("编辑框10");

    circle();
    out.add("所求的R=", v.R);
    out.add("所求的E=", v.E);
    out.add("所求的m=", v.m);
    division_table(out, "所求的f(", v.f, [](double a) { return v.R * std::cos(a); });
}

void compute_five_section_equal_serpentine_tee(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框6");
    v.n = boxes.number("编辑框11");
    v.R1 = boxes.number("编辑框7");
    v.R2 = boxes.number("编辑框8");
    v.L3 = boxes.number("编辑框9");  // not needed by the development

    v.L1 = v.R1 * std::sin(tee_joint);
    v.L2 = v.R2 * std::sin(tee_joint);
    circle();
    out.add("所求的L1=", v.L1);
    out.add("所求的L2=", v.L2);
    out.add("所求的R=", v.R);
    out.add("所求的E=", v.E);
    out.add("所求的m=", v.m);
    division_table(out, "所求的f(", v.f, [](double a) { return v.R * std::cos(a) * std::tan(tee_joint); });
    division_table(out, "所求的l(", v.l, [](double a) { return (v.R * std::cos(a)) / std::tan(tee_joint); });
}

const WindowDesc& serpentine_pipe_window()
{
    static const WindowDesc w{
        "SerpentinePipeWindow",
        "展板匠（蛇形管窗口）",
        5,
        {50, 50, 919, 654},
        "蛇形管夹",
        {0, 0, 914, 624},
        "宋体",
        2,
        {
            page("three_section_equal_serpentine_elbow", {"图片框1", {400, 32, 472, 592}, 451, 553},
                 {{"直径D", "编辑框38"},
                  {"宽度W1", "编辑框1"},
                  {"长度L", "编辑框39"},
                  {"宽度W2", "编辑框2"},
                  {"高度H1", "编辑框40"},
                  {"等分数n", "编辑框12"},
                  {"高度H2", "编辑框41"}},
                 "按钮10", compute_three_section_equal_serpentine_elbow, "列表框10"),
            page("three_section_equal_right_angle_serpentine_elbow", {"图片框2", {336, 48, 552, 568}, 450, 545},
                 {{"直径D", "编辑框3"}, {"长度L", "编辑框4"}, {"高度H", "编辑框5"}, {"等分数n", "编辑框10"}},
                 "按钮1", compute_three_section_equal_right_angle_serpentine_elbow, "列表框1"),
            page("five_section_equal_serpentine_tee", {"图片框3", {312, 48, 568, 568}, 543, 559},
                 {{"直径D", "编辑框6"},
                  {"等分数n", "编辑框11"},
                  {"半径R1", "编辑框7"},
                  {"半径R2", "编辑框8"},
                  {"长度L3", "编辑框9"}},
                 "按钮2", compute_five_section_equal_serpentine_tee, "列表框2"),
        },
        {print_button(5)},
    };
    return w;
}

}  // namespace sheet
