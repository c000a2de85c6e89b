#include "calculators/plane_curved/plane_curved_plate_combination_window.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "core/angles.h"
#include "core/conventions.h"
#include "core/division_table.h"
#include "core/print_table.h"

namespace sheet {

namespace {

// The window's calculation variables, shared by its pages for the whole run:
// like roles on different pages (a first radius, a height, the thickness,
// the division count N, E and m, the table's quantities) use the same one.
// No compute procedure reads a value an earlier press left: each sets a variable before reading it.
struct Variables {
    Single L, t, H, r, R, R1, N, a, b, c, d, E, m;
    Single R_out, a0, b0, a1, b1, g, a2, b2, L1, L2, W, H1, H2, H3;
    DivisionStep step;   // degrees between neighbouring divisions of the arch's half circle
    Single count;  // the table's pass count before truncation
    Single k;      // division index of the table
    Single f;      // the table's offset
};

Variables v;

// Joint angles of the elbows and tees, in radians as the workshop writes them.
constexpr double deg45 = 0.785398163375;
constexpr double deg22_5 = 0.3926990816875;

// Half the angle a (degrees) between the two pipes, in radians.
double half_joint(double a) { return radians(a / 2.0); }

// The developed half circle of the arch, at the given radius, and one division of it.
void developed_arch(ResultList& out, double radius)
{
    v.E = radius * pi;
    out.add("所求的E=", v.E);
    v.m = v.E / v.N;
    out.add("所求的m=", v.m);
}

// The table of offsets at the equal divisions of the arch's half circle, over
// `span` degrees (90: the quarter, 180: the whole half circle). `division`
// gets the angle of division k in degrees, sets f and says whether the pass
// writes a line. The count is stored twice.
template <class Division>
void arch_table(ResultList& out, double span, Division&& division)
{
    v.step = DivisionStep(180.0, v.N);
    v.count = v.step.steps_in(span);
    v.count = v.count + 1.0;
    division_table(out, v.step, v.k, v.count, [&](double theta) {
        if (division(theta))
            out.add_series("所求的f(", v.k, "）＝", v.f);
    });
}

// Whether a quarter table writes a division that lies past 90 degrees.
enum class Past90 { Shown, Skipped };

// Offsets over the arch's quarter: rho·cos(theta)·slope, 0 at 90 degrees (an
// angle that is no number, as for N = 0, counts as 90).
void quarter_table(ResultList& out, double rho, double slope, Past90 past)
{
    arch_table(out, 90.0, [&](double theta) {
        if (is_angle(theta, 90.0))
            v.f = 0.0;
        else if (past == Past90::Skipped && greater(theta - 90.0, angle_tolerance))
            return false;
        else
            v.f = rho * std::cos((theta * pi) / 180.0) * slope;
        return true;
    });
}

// The right-angle arched elbows: sections at a fixed joint angle whose tangent is `slope`.
void right_angle_arched_elbow(ResultList& out, double slope)
{
    developed_arch(out, v.r + v.t / 2.0);
    v.L = v.R * slope;
    out.add("所求的L=", v.L);
    v.L1 = v.L - v.H * slope;
    out.add("所求的L1=", v.L1);
    v.L2 = v.L - (v.H + v.t) * slope;
    out.add("所求的L2=", v.L2);
    quarter_table(out, v.r, slope, Past90::Shown);
}

// Labels 80 wide at left 8 and 176 (192 on the shifted pages), boxes 72 wide
// at 96 and 288, rows 32 apart from 48. The thickness box is wider and
// starts further left; the division-count labels are wider than the others.
std::vector<InputBox> page_inputs(std::initializer_list<Field> fields, bool shifted)
{
    const int second_left = shifted ? 192 : 176;
    const InputGrid grid{{{8, 80, 96, 72}, {second_left, 80, 288, 72}}, 48, 32, 24};
    std::vector<InputBox> inputs = grid_inputs(fields, grid);
    for (InputBox& in : inputs) {
        if (in.label == "材料厚度t")
            in.box_rect = {280, in.box_rect.top, 80, 24};
        if (in.label_rect.left == second_left && in.label.find("等分数") != std::string_view::npos)
            in.label_rect.width = shifted ? 88 : 104;
    }
    return inputs;
}

PageDesc page(std::string_view part_id, PictureDesc picture, std::initializer_list<Field> fields, bool shifted,
              std::string_view button, ComputeProcedure compute, std::string_view list)
{
    return {part_id,
            picture,
            page_inputs(fields, shifted),
            {{button, "计算", {216, 144, 64, 24}, ButtonRole::Compute, compute}},
            {},
            ListDesc{list, {8, 176, 352, 424}}};
}

}  // namespace

void compute_single_round_corner_square_connector(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框1");
    v.H = boxes.number("编辑框2");
    v.r = boxes.number("编辑框3");
    v.R = boxes.number("编辑框4");
    v.t = boxes.number("编辑框5");

    v.a = v.L + v.r;
    out.add("所求的a=", v.a);
    v.b = v.L + v.R;
    out.add("所求的b=", v.b);
    v.c = v.H;
    out.add("所求的c=", v.c);
    // The rounded corner is a quarter of a cone frustum; R_out is the length
    // of its generator between the mouths, taken on the plate's middle
    // surface (mouth radii r + t/2 and R + t/2), and R1 the developed radius
    // of its top edge from the cone's apex.
    v.R_out = std::sqrt(sq((v.R + v.t / 2.0) - (v.r + v.t / 2.0)) + v.H * v.H);
    out.add("所求的R=", v.R_out);
    v.R1 = (v.R_out * (2.0 * v.r + v.t)) / ((v.R - v.r) * 2.0);
    out.add("所求的R1=", v.R1);
    v.E = ((v.R + v.t / 2.0) * pi) / 2.0;
    out.add("所求的E=", v.E);
}

void compute_rounded_square_connector(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框6");
    v.H = boxes.number("编辑框7");
    v.r = boxes.number("编辑框8");
    v.R1 = boxes.number("编辑框9");

    v.m = v.R1 * pi_over_6;
    out.add("所求的m=", v.m);
    v.a0 = std::sqrt(v.R1 * v.R1 + v.H * v.H);
    out.add("所求的a0=", v.a0);
    // b0 lies on the line of a0 (run R1, rise H) and runs out to half the top
    // width, so by similar triangles it rises (b0/a0)·H, the rise b1 and b2 use.
    v.b0 = (v.a0 * (v.L / 2.0)) / v.R1;
    out.add("所求的b0=", v.b0);
    v.a1 = std::sqrt((v.r * v.r + v.R1 * v.R1) + v.H * v.H);
    out.add("所求的a1=", v.a1);
    v.b1 = std::sqrt((sq(v.L / 2.0 - v.r) + sq(v.L / 2.0)) + sq((v.b0 / v.a0) * v.H));
    out.add("所求的b1=", v.b1);
    v.g = std::sqrt(3.0) * v.R1 + (2.0 - std::sqrt(3.0)) * v.r;
    v.a2 = std::sqrt((sq((v.R1 + v.r) / 2.0) + (v.g * v.g) * 0.25) + v.H * v.H);
    out.add("所求的a2=", v.a2);
    v.b2 = std::sqrt((sq((v.L - v.r) / 2.0) + sq(((v.L - 2.0 * v.r) + std::sqrt(3.0) * v.r) / 2.0))
                     + sq((v.b0 / v.a0) * v.H));
    out.add("所求的b2=", v.b2);
}

void compute_two_section_arched_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框15");
    v.R = boxes.number("编辑框10");
    v.H = boxes.number("编辑框11");
    v.a = boxes.number("编辑框12");
    v.t = boxes.number("编辑框13");
    v.N = boxes.number("编辑框14");

    developed_arch(out, v.R + v.t / 2.0);
    v.L1 = v.L - v.H * std::tan(half_joint(v.a));
    out.add("所求的L1=", v.L1);
    v.L2 = v.L - (v.H + v.t) * std::tan(half_joint(v.a));
    out.add("所求的L2=", v.L2);
    quarter_table(out, v.R, std::tan(half_joint(v.a)), Past90::Shown);
}

void compute_three_section_right_angle_arched_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.R = boxes.number("编辑框16");
    v.r = boxes.number("编辑框17");
    v.H = boxes.number("编辑框18");
    v.t = boxes.number("编辑框19");
    v.N = boxes.number("编辑框20");

    right_angle_arched_elbow(out, std::tan(deg22_5));
}

void compute_four_section_right_angle_arched_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.R = boxes.number("编辑框21");
    v.r = boxes.number("编辑框23");
    v.H = boxes.number("编辑框25");
    v.t = boxes.number("编辑框22");
    v.N = boxes.number("编辑框24");

    right_angle_arched_elbow(out, std::tan(pi_over_12));
}

void compute_two_section_transverse_arched_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框31");
    v.r = boxes.number("编辑框26");
    v.W = boxes.number("编辑框28");  // describes the elbow, not its development
    v.a = boxes.number("编辑框30");
    v.t = boxes.number("编辑框27");
    v.N = boxes.number("编辑框29");

    developed_arch(out, v.r + v.t / 2.0);
    v.L1 = v.L - v.r * std::tan(half_joint(v.a));
    out.add("所求的L1=", v.L1);
    // Below 90 degrees the arch lies on the inside of the bend, where the two
    // sections meet on the plate's outer face (radius r + t); beyond 90 they
    // meet on its inner face (radius r).
    arch_table(out, 180.0, [&](double theta) {
        if (is_angle(theta, 90.0))
            v.f = v.L;
        else if (at_most(theta - 90.0, angle_tolerance))
            v.f = v.L - (v.r + v.t) * std::cos((theta * pi) / 180.0) * std::tan(half_joint(v.a));
        else if (at_most(theta - 180.0, angle_tolerance))
            v.f = v.L - v.r * std::cos((theta * pi) / 180.0) * std::tan(half_joint(v.a));
        else
            return false;
        return true;
    });
}

void compute_three_section_right_angle_transverse_arched_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.R = boxes.number("编辑框32");
    v.r = boxes.number("编辑框33");
    v.W = boxes.number("编辑框34");  // describes the elbow, not its development
    v.N = boxes.number("编辑框35");

    developed_arch(out, v.r);
    v.L = v.R * std::tan(deg22_5);
    out.add("所求的L=", v.L);
    v.a = (v.R - v.r) * std::tan(deg22_5);
    out.add("所求的a=", v.a);
    v.b = v.a * 2.0;
    out.add("所求的b=", v.b);
    // a and c: half the middle section's length on the arch's inner (R - r)
    // and outer (R + r) edge.
    v.c = (v.R + v.r) * std::tan(deg22_5);
    out.add("所求的c=", v.c);
    v.d = v.c * 2.0;
    out.add("所求的d=", v.d);
    quarter_table(out, v.r, std::tan(deg22_5), Past90::Skipped);
}

void compute_four_section_right_angle_oblong_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.R = boxes.number("编辑框36");
    v.r = boxes.number("编辑框37");
    v.L = boxes.number("编辑框38");
    v.N = boxes.number("编辑框39");

    developed_arch(out, v.r);
    v.H = v.R * std::tan(pi_over_12);
    out.add("所求H=", v.H);
    v.a = v.L * std::tan(pi_over_12) * 0.5;
    out.add("所求a=", v.a);
    quarter_table(out, v.r, std::tan(pi_over_12), Past90::Skipped);
}

void compute_right_angle_oblong_tee(const BoxTexts& boxes, ResultList& out)
{
    v.r = boxes.number("编辑框40");
    v.H = boxes.number("编辑框41");
    v.L = boxes.number("编辑框42");
    v.L1 = boxes.number("编辑框43");  // describes the tee, not its development
    v.N = boxes.number("编辑框44");

    developed_arch(out, v.r);
    v.H1 = v.H - v.L / 2.0;
    out.add("所求H1=", v.H1);
    v.L2 = (v.r * pi + v.L) * 2.0;
    out.add("所求L2=", v.L2);
    quarter_table(out, v.r, std::tan(deg45), Past90::Skipped);
}

void compute_parallel_mouth_oblong_trouser_tee(const BoxTexts& boxes, ResultList& out)
{
    v.r = boxes.number("编辑框45");
    v.L = boxes.number("编辑框46");
    v.H1 = boxes.number("编辑框47");  // describes the tee, not its development
    v.H2 = boxes.number("编辑框48");
    v.H3 = boxes.number("编辑框49");  // describes the tee, not its development
    v.N = boxes.number("编辑框50");

    developed_arch(out, v.r);
    // The legs turn 60 degrees off the upright trunk and back into the upright
    // outlets, so every joint of a leg is cut at 30 degrees (the offsets a and f
    // below); over its height H2 a leg runs L1 = H2·tan 60° sideways, and H is
    // its slant length.
    v.L1 = v.H2 / std::tan(pi_over_6);
    out.add("所求L1=", v.L1);
    v.H = std::sqrt(v.L1 * v.L1 + v.H2 * v.H2);
    out.add("所求H=", v.H);
    v.a = v.L * std::tan(pi_over_6) * 0.5;
    out.add("所求a=", v.a);
    quarter_table(out, v.r, std::tan(pi_over_6), Past90::Skipped);
}

const WindowDesc& plane_curved_plate_combination_window()
{
    static const WindowDesc w{
        "PlaneCurvedPlateCombinationWindow",
        "展板匠（平面和曲面板组合构件窗口）",
        6,
        {50, 50, 910, 639},
        "平曲组合夹",
        {0, 0, 904, 608},
        "宋体",
        5,
        {
            page("single_round_corner_square_connector", {"图片框1", {392, 72, 488, 512}, 463, 496},
                 {{"中心宽L", "编辑框1"},
                  {"材料厚度t", "编辑框5"},
                  {"高度H\r\n", "编辑框2"},
                  {"上口半径r", "编辑框3"},
                  {"下口半径R ", "编辑框4"}},
                 true, "按钮1", compute_single_round_corner_square_connector, "列表框1"),
            page("rounded_square_connector", {"图片框2", {384, 56, 488, 512}, 449, 483},
                 {{"上口宽L", "编辑框6"}, {"高度H\r\n", "编辑框7"}, {"上口圆角r", "编辑框8"}, {"下口圆角R1 ", "编辑框9"}},
                 false, "按钮2", compute_rounded_square_connector, "列表框2"),
            page("two_section_arched_elbow", {"图片框3", {392, 64, 480, 512}, 384, 429},
                 {{"中心长L\r\n", "编辑框15"},
                  {"材料厚度t", "编辑框13"},
                  {"半径R", "编辑框10"},
                  {"拱形半圆周等分数N\r\n", "编辑框14"},
                  {"高度H\r\n", "编辑框11"},
                  {"两管角度a", "编辑框12"}},
                 false, "按钮3", compute_two_section_arched_elbow, "列表框3"),
            page("three_section_right_angle_arched_elbow", {"图片框4", {376, 88, 504, 488}, 462, 420},
                 {{"半径R", "编辑框16"},
                  {"材料厚度t", "编辑框19"},
                  {"拱形半径r", "编辑框17"},
                  {"拱形半圆周等分数N\r\n", "编辑框20"},
                  {"高度H\r\n", "编辑框18"}},
                 false, "按钮4", compute_three_section_right_angle_arched_elbow, "列表框4"),
            page("four_section_right_angle_arched_elbow", {"图片框5", {376, 72, 512, 504}, 520, 477},
                 {{"半径R", "编辑框21"},
                  {"材料厚度t", "编辑框22"},
                  {"拱形半径r", "编辑框23"},
                  {"拱形半圆周等分数N\r\n", "编辑框24"},
                  {"高度H\r\n", "编辑框25"}},
                 false, "按钮5", compute_four_section_right_angle_arched_elbow, "列表框5"),
            page("two_section_transverse_arched_elbow", {"图片框6", {368, 88, 512, 488}, 470, 419},
                 {{"中心长L\r\n", "编辑框31"},
                  {"材料厚度t", "编辑框27"},
                  {"拱形半径r", "编辑框26"},
                  {"拱形半圆周等分数N\r\n", "编辑框29"},
                  {"宽度W", "编辑框28"},
                  {"两管角度a", "编辑框30"}},
                 false, "按钮6", compute_two_section_transverse_arched_elbow, "列表框6"),
            page("three_section_right_angle_transverse_arched_elbow", {"图片框7", {376, 96, 504, 480}, 462, 420},
                 {{"半径R\r\n", "编辑框32"},
                  {"拱形半圆周等分数N\r\n", "编辑框35"},
                  {"拱形半径r", "编辑框33"},
                  {"宽度W", "编辑框34"}},
                 false, "按钮7", compute_three_section_right_angle_transverse_arched_elbow, "列表框7"),
            page("four_section_right_angle_oblong_elbow", {"图片框8", {376, 56, 496, 520}, 408, 521},
                 {{"半径R\r\n", "编辑框36"},
                  {"拱形半圆周等分数N\r\n", "编辑框39"},
                  {"拱形半径r", "编辑框37"},
                  {"宽度L", "编辑框38"}},
                 false, "按钮8", compute_four_section_right_angle_oblong_elbow, "列表框8"),
            page("right_angle_oblong_tee", {"图片框9", {368, 48, 512, 536}, 409, 535},
                 {{"拱形半径r", "编辑框40"},
                  {"下口宽度L1", "编辑框43"},
                  {"高度H\r\n", "编辑框41"},
                  {"拱形半圆周等分数N\r\n", "编辑框44"},
                  {"上口宽度L", "编辑框42"}},
                 false, "按钮9", compute_right_angle_oblong_tee, "列表框9"),
            page("parallel_mouth_oblong_trouser_tee", {"图片框10", {448, 56, 416, 520}, 347, 514},
                 {{"半径r", "编辑框45"},
                  {"高度H2", "编辑框48"},
                  {"宽度L", "编辑框46"},
                  {"高度H3", "编辑框49"},
                  {"高度H\r\n1", "编辑框47"},
                  {"多少等分数N\r\n", "编辑框50"}},
                 true, "按钮10", compute_parallel_mouth_oblong_trouser_tee, "列表框10"),
        },
        {print_button(6)},
    };
    return w;
}

}  // namespace sheet
