#include "calculators/single_section/elbow_and_tee_window.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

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
    // Inputs, named after the letters of their labels.
    Single d, D, t, beta, R, division_count, section_count, small_pipe_thickness;
    Whole whole_division_count;  // n of the two-section elbow and of the oblique tee
    Whole whole_beta;            // β of the any-angle elbow and the two equal tees
    Whole whole_t;               // t of the orthogonal tee
    Whole lambda;                // λ of the tapered elbow
    // The f table of the equal-diameter elbows and tees.
    Single L, H, position_angle, d_inner, c, s, f;
    Whole k;
    // The reducing tees.
    Single L_big, L_small, Y, Y_arc, r, reference_length, X;
    // The tapered elbow.
    Single l1, l, h, L1, gamma, Ri, R_prime, hi, sector_angle, S, m, R1, h1, q, f1, f2, fN;
};

Variables v;

constexpr std::string_view length_label = "展开图总长度L=";
constexpr std::string_view f_open = "所求长度为f(";
constexpr std::string_view f_close = ")＝";

// Where θ lies on the half circle that the f table covers: 0, inside the
// first quarter, 90, inside the second quarter, 180.
enum class Arc { start, first_quarter, right, second_quarter, end };

std::optional<Arc> arc_of(double theta)
{
    if (is_angle(theta, 0))
        return Arc::start;
    if (greater(theta, angle_tolerance) && less(theta - 90.0, -angle_tolerance))
        return Arc::first_quarter;
    if (is_angle(theta, 90))
        return Arc::right;
    if (greater(theta - 90.0, angle_tolerance) && less(theta - 180.0, -angle_tolerance))
        return Arc::second_quarter;
    if (is_angle(theta, 180))
        return Arc::end;
    return std::nullopt;
}

// The generator lengths of the equal-diameter elbows and tees over n
// divisions of the circle; only the half up to 180 degrees writes lines.
// `value` stores f for the division's arc. Pages with a zero form write
// ")＝0" at 90 degrees instead of computing it. The angle is kept as a float.
template <class Value>
void generator_table(ResultList& out, double n, bool zero_form_at_right, Value value)
{
    division_table(out, DivisionStep(360.0, n), v.k, n, [&](double angle) {
        v.position_angle = angle;
        if (const auto arc = arc_of(v.position_angle)) {
            if (*arc == Arc::right && zero_form_at_right) {
                out.add_fixed(f_open, v.k, ")＝0");
            } else {
                value(*arc);
                out.add_series(f_open, v.k, f_close, v.f);
            }
        }
    });
}

// (c·d′)·0.5 of the two-section elbows up to 90 degrees, with c and d′ stored
// (c is fixed at 1 and 0 at the quarter's ends).
double near_half(Arc arc, double d, double t)
{
    v.d_inner = d - 2.0 * t;
    v.c = arc == Arc::start ? 1.0 : arc == Arc::right ? 0.0 : std::cos(radians(v.position_angle));
    return (v.c * v.d_inner) * 0.5;
}

// The multi-section elbows: section lengths and f table, for the outer
// diameter `diameter`; `half_joint_tan` gives the tangent of half a joint's angle.
template <class Tangent>
void multi_section_elbow(ResultList& out, double diameter, Tangent half_joint_tan)
{
    v.L = (diameter - v.t) * pi;
    out.add(length_label, v.L);
    v.H = v.R * half_joint_tan();
    out.add("首尾节长度H＝", v.H);
    out.add("中间节长度H1＝", v.H * 2.0);
    generator_table(out, v.division_count, true, [&](Arc arc) {
        v.d_inner = diameter - 2.0 * v.t;
        if (arc == Arc::start || arc == Arc::first_quarter) {
            v.c = arc == Arc::start ? 1.0 : std::cos(radians(v.position_angle));
            v.f = ((v.c * v.d_inner) * half_joint_tan()) * 0.5;
        } else if (arc == Arc::second_quarter) {
            v.f = ((diameter * std::cos(radians(v.position_angle))) * half_joint_tan()) * 0.5;
        } else {  // 180 degrees; 90 is written as the zero form
            v.f = (diameter * half_joint_tan()) * (-0.5);
        }
    });
}

// The equal tees: up to 90 degrees the joint's tangent is tan(β·π/near_divisor)
// (360 for the plain tee, 720 for the Y tee), beyond it tan(β·π/360).
void equal_tee(ResultList& out, double near_divisor)
{
    const auto tangent = [](double divisor) { return std::tan((v.whole_beta * pi) / divisor); };
    v.L = (v.d - v.t) * pi;
    out.add(length_label, v.L);
    generator_table(out, v.division_count, true, [&](Arc arc) {
        if (arc == Arc::start) {
            v.f = (v.d / 2.0) * tangent(near_divisor);
            return;
        }
        v.c = std::cos(radians(v.position_angle));
        if (arc == Arc::first_quarter)
            v.f = ((v.c * v.d) * tangent(near_divisor)) * 0.5;
        else if (arc == Arc::second_quarter)
            v.f = ((v.c * v.d) * (-0.5)) / tangent(360.0);
        else
            v.f = ((v.d * (-0.5)) / tangent(360.0)) * v.c;
    });
}

// The generator of the oblique tee's small pipe at the stored θ (β in degrees).
void oblique_generator()
{
    const double theta = radians(v.position_angle);
    const double b = radians(v.beta);
    v.s = std::sin(theta);
    v.f = std::sqrt(v.R * v.R - ((v.r * v.r) * v.s) * v.s) / std::sin(b) + (v.r * std::cos(theta)) / std::tan(b);
}

// ---- Layout -------------------------------------------------------------

// Labels 80 wide at left 8 and 184, boxes 80 wide at 96 and 272; page 8 has
// its own columns.
constexpr InputGrid standard_grid{{{8, 80, 96, 80}, {184, 80, 272, 80}}};
constexpr InputGrid page0_grid{{{8, 80, 96, 80}, {184, 80, 272, 80}}, 32, 32, 24, "宋体"};
constexpr InputGrid tapered_grid{{{8, 88, 104, 80}, {200, 72, 280, 80}}};

std::vector<InputBox> grid(std::initializer_list<Field> fields, const InputGrid& g = standard_grid)
{
    return grid_inputs(fields, g);
}

constexpr std::array<std::string_view, 9> picture_buttons = {"图形按钮1", "图形按钮2", "图形按钮3", "图形按钮4", "图形按钮5",
                                                             "图形按钮6", "图形按钮7", "图形按钮8", "图形按钮9"};
constexpr std::array<std::string_view, 9> button_labels = {
    "label:图形按钮1", "label:图形按钮2", "label:图形按钮3", "label:图形按钮4", "label:图形按钮5",
    "label:图形按钮6", "label:图形按钮7", "label:图形按钮8", "label:图形按钮9"};
constexpr std::array<std::string_view, 9> lists = {"两节弯头",  "两节弯头1", "两节弯头2", "两节弯头3", "两节弯头4",
                                                   "两节弯头5", "两节弯头6", "两节弯头7", "两节弯头8"};

// Page k computes with picture button k + 1, captioned by a "计算" label beside it.
PageDesc page(std::size_t index, std::string_view part_id, PictureDesc picture, std::vector<InputBox> inputs,
              ComputeProcedure compute, std::string_view list_font = "华文中宋")
{
    ButtonDesc button{picture_buttons[index], {}, {152, 160, 32, 32}, ButtonRole::Compute, compute, true};
    return {part_id,
            picture,
            std::move(inputs),
            {button},
            {{button_labels[index], "计算", {64, 168, 80, 24}}},
            ListDesc{lists[index], {8, 208, 320, 456}, list_font}};
}

}  // namespace

void compute_two_section_equal_cylinder_elbow(const BoxTexts& boxes, ResultList& out)
{
    // d and t are not kept: every use reads its box again, as a double.
    const auto d = [&] { return boxes.number("圆柱管外径"); };
    const auto t = [&] { return boxes.number("材料厚度"); };
    v.whole_division_count = boxes.number("等分角度");

    v.L = (d() - t()) * pi;
    out.add(length_label, v.L);
    generator_table(out, v.whole_division_count, false, [&](Arc arc) {
        if (arc == Arc::second_quarter || arc == Arc::end)
            v.f = (d() * std::cos(radians(v.position_angle))) * (-0.5);
        else
            v.f = near_half(arc, d(), t());
    });
}

void compute_two_section_equal_any_angle_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.d = boxes.number("编辑框1");
    v.t = boxes.number("编辑框2");
    v.beta = boxes.number("编辑框3");
    v.division_count = boxes.number("编辑框4");

    const auto half_angle_tan = [] { return std::tan((v.beta * pi) / 360.0); };
    v.L = (v.d - v.t) * pi;
    out.add(length_label, v.L);
    generator_table(out, v.division_count, false, [&](Arc arc) {
        const double theta = radians(v.position_angle);
        if (arc == Arc::second_quarter)
            v.f = ((v.d * std::cos(theta)) * (-0.5)) / half_angle_tan();
        else if (arc == Arc::end)
            v.f = ((v.d * (-0.5)) / half_angle_tan()) * std::cos(theta);
        else
            v.f = near_half(arc, v.d, v.t) / half_angle_tan();
    });
}

void compute_multi_section_equal_right_angle_cylinder_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框5");
    v.R = boxes.number("编辑框11");
    v.t = boxes.number("编辑框6");
    v.section_count = boxes.number("编辑框7");
    v.division_count = boxes.number("编辑框8");

    multi_section_elbow(out, v.D, [] { return std::tan((half_pi / (v.section_count - 1.0)) / 2.0); });
}

void compute_multi_section_equal_any_angle_cylinder_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.d = boxes.number("编辑框13");
    v.R = boxes.number("编辑框14");
    v.t = boxes.number("编辑框12");
    v.whole_beta = boxes.number("编辑框15");
    v.section_count = boxes.number("编辑框10");
    v.division_count = boxes.number("编辑框9");

    multi_section_elbow(out, v.d, [] { return std::tan((((v.whole_beta * pi) / 180.0) / (v.section_count - 1.0)) / 2.0); });
}

void compute_equal_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    v.d = boxes.number("编辑框16");
    v.division_count = boxes.number("编辑框21");
    v.whole_beta = boxes.number("编辑框18");
    v.t = boxes.number("编辑框35");  // enters only L

    equal_tee(out, 360.0);
}

void compute_equal_y_shaped_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    v.d = boxes.number("编辑框17");
    v.division_count = boxes.number("编辑框19");
    v.whole_beta = boxes.number("编辑框20");
    v.t = boxes.number("编辑框34");

    equal_tee(out, 720.0);
}

void compute_reducing_orthogonal_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    Single r;  // the small pipe's radius, the compute procedure's own
    v.D = boxes.number("编辑框24");
    v.d = boxes.number("编辑框36");
    v.whole_t = boxes.number("编辑框23");
    v.division_count = boxes.number("编辑框22");

    v.L_big = (v.D - v.whole_t) * pi;
    v.L_small = (v.d - v.whole_t) * pi;
    r = v.d * 0.5;
    out.add("大圆柱展开图总长度L=", v.L_big);
    out.add("小圆柱展开图总长度L=", v.L_small);

    // Both tables run up to the quarter circle. Their cases are tested one
    // by one, so an angle that is no number (n = 0) writes every case it meets.
    const double quarter = v.division_count / 4.0 + 1.0;
    const DivisionStep step(360.0, v.division_count);
    division_table(out, step, v.k, quarter, [&](double angle) {
        v.position_angle = angle;
        const double theta = v.position_angle;
        if (is_angle(theta, 0)) {
            v.f = v.D / 2.0;
            out.add_series(f_open, v.k, f_close, v.f);
        }
        if (greater(theta, angle_tolerance) && less(theta - 90.0, -angle_tolerance)) {
            v.s = std::sin(radians(theta));
            v.f = std::sqrt(((v.D / 2.0) * v.D) / 2.0 - ((r * r) * v.s) * v.s);
            out.add_series(f_open, v.k, f_close, v.f);
        }
        if (is_angle(theta, 90)) {
            v.f = std::sqrt(((v.D / 2.0) * v.D) / 2.0 - r * r);
            out.add_series(f_open, v.k, f_close, v.f);
        }
    });

    division_table(out, step, v.k, quarter, [&](double angle) {
        v.position_angle = angle;
        const double theta = v.position_angle;
        v.c = std::cos(radians(theta));
        if (is_angle(theta, 90)) {
            v.c = 0.0;
            out.add_series("所求大圆柱X(", v.k, f_close, r * v.c);
        }
        if (at_least(theta, -angle_tolerance) && less(theta - 90.0, -angle_tolerance))
            out.add_series("所求大圆柱X(", v.k, f_close, r * v.c);
        v.Y = arcsin_or_zero((v.d / v.D) * std::sin(radians(theta)));
        v.Y_arc = (v.Y * v.D) / 2.0;
        out.add_series("所求大圆柱Y(", v.k, f_close, v.Y_arc);
    });
}

void compute_reducing_oblique_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框27");
    v.t = boxes.number("编辑框39");
    v.d = boxes.number("编辑框26");
    v.small_pipe_thickness = boxes.number("编辑框40");
    v.whole_division_count = boxes.number("编辑框37");
    v.beta = boxes.number("编辑框25");

    const double b = radians(v.beta);
    v.R = v.D / 2.0;
    v.r = v.d / 2.0;
    // Measured along the small pipe from the axis of the large one: the
    // generator at 0 degrees (the longest) has this length.
    v.reference_length = v.R / std::sin(b) + v.r / std::tan(b);

    // Both tables go round the whole circle.
    const double n = v.whole_division_count;
    const DivisionStep step(360.0, n);
    division_table(out, step, v.k, n, [&](double angle) {
        v.position_angle = angle;
        oblique_generator();
        out.add_series(f_open, v.k, f_close, v.f);
    });

    division_table(out, step, v.k, n, [&](double angle) {
        v.position_angle = angle;
        const double theta = radians(v.position_angle);
        v.s = std::sin(theta);
        v.Y = arcsin_or_zero((v.r / v.R) * v.s);
        out.add_series("所求大圆柱Y（", v.k, f_close, v.Y * v.R);
        // X of a division goes with the generator of the same division.
        oblique_generator();
        v.X = (v.reference_length - v.f) * std::cos(b) + (v.r - v.r * std::cos(theta)) * std::sin(b);
        out.add_series("所求大圆X(", v.k, f_close, v.X);
    });

    out.add("所求展开长度为S1＝", (v.D - v.t) * pi);
    out.add("所求展开长为S2＝", (v.d - v.small_pipe_thickness) * pi);
}

void compute_tapered_elbow(const BoxTexts& boxes, ResultList& out)
{
    Single i, j;  // the compute procedure's own
    v.D = boxes.number("编辑框30");
    v.section_count = boxes.number("编辑框42");
    v.d = boxes.number("编辑框38");
    v.division_count = boxes.number("编辑框41");
    v.R = boxes.number("编辑框29");
    v.lambda = boxes.number("编辑框28");

    const Single N = v.section_count;
    const std::string N_text = number_text(N);
    const auto cos_squared_beta = [] { return sq(std::cos(radians(v.beta))); };

    v.beta = v.lambda / ((N - 1.0) * 2.0);
    out.add("所求β＝", v.beta);
    v.l1 = v.R * std::tan(radians(v.beta));
    out.add("所求l1=l" + N_text + "＝", v.l1);

    // The middle sections are twice as long as the end ones.
    i = 2.0;
    run_table(out, N - 2.0, [&] {
        v.l = 2.0 * v.l1;
        out.add_series("所求l(", i, ")=", v.l);
        i = i + 1.0;
    });

    v.h = ((N - 1.0) * v.l1) * 2.0;
    out.add("所求h＝", v.h);
    v.H = (v.D * v.h) / (v.D - v.d);
    out.add("所求H＝", v.H);
    v.L = std::sqrt((v.d * v.d) / 4.0 + (v.H - v.h) * (v.H - v.h));
    out.add("所求L＝", v.L);
    v.L1 = std::sqrt((v.D * v.D) / 4.0 + v.H * v.H);
    out.add("所求L1＝", v.L1);
    v.gamma = std::atan((v.h * 2.0) / (v.D - v.d));
    out.add("所求γ＝", (v.gamma * 180.0) / pi);

    i = 2.0;
    run_table(out, N - 1.0, [&] {
        v.Ri = (v.H - ((i * 2.0) - 3.0) * v.l1) * std::cos(v.gamma);
        out.add_series("所求R(", i, ")=", v.Ri);
        i = i + 1.0;
    });
    i = 1.0;
    run_table(out, N - 1.0, [&] {
        v.R_prime = (v.H - (((i + 1.0) * 2.0) - 3.0) * v.l1) * std::cos(v.gamma);
        v.hi = ((i * 2.0) - 1.0) * v.l1 + ((1.0 / cos_squared_beta()) * v.R_prime) * std::cos(v.gamma);
        out.add_series("所求h(", i, ")=", v.hi);
        i = i + 1.0;
    });

    v.sector_angle = (v.D * 180.0) / v.L1;
    out.add("所求θ＝", v.sector_angle);
    v.S = (v.L1 * std::sin((v.sector_angle * pi) / 360.0)) * 2.0;
    out.add("所求S＝", v.S);
    v.m = (v.D * pi) / v.division_count;
    out.add("所求m＝", v.m);

    // Three tables over the half circle: the first section's generators, the
    // second's, and the last's.
    const DivisionStep step(360.0, v.division_count);
    const auto table = [&](int section, const std::string& open) {
        division_table(out, step, j, v.division_count / 2.0 + 1.0, [&](double angle) {
            v.R1 = (v.H - v.l1) * std::cos(v.gamma);
            v.h1 = v.l1 + ((1.0 / cos_squared_beta()) * v.R1) * std::cos(v.gamma);
            v.q = ((v.D / 2.0) * std::cos((angle * pi) / 180.0)) * std::tan(radians(v.beta));
            v.f1 = (v.L1 * (v.h1 - v.q)) / (v.H - v.q);
            if (section > 1)
                v.f2 = (v.L1 * (v.h1 + v.q)) / (v.H + v.q) - v.f1;
            if (section > 2)
                v.fN = (v.L1 - v.L) - (v.f1 + v.f2);
            out.add_series(open, j, ")=", section == 1 ? v.f1 : section == 2 ? v.f2 : v.fN);
        });
    };
    table(1, "所求f(1,");
    table(2, "所求f(" + number_text(2) + ",");
    table(3, "所求f(" + N_text + ",");
}

const WindowDesc& elbow_and_tee_window()
{
    static const WindowDesc w{
        "ElbowAndTeeWindow",
        "展板匠钣金展开计算（弯头三通类计算窗口）",
        1,
        {50, 50, 1011, 702},
        "弯头夹",
        {0, 0, 1008, 672},
        "宋体",
        0,
        {
            page(0, "two_section_equal_cylinder_elbow", {"图片框1", {368, 56, 560, 568}, 484, 568},
                 grid({{"圆柱管外径d", "圆柱管外径"}, {"材料厚度t", "材料厚度"}, {"多少等分", "等分角度"}},
                      page0_grid),
                 compute_two_section_equal_cylinder_elbow, "华文新魏"),
            page(1, "two_section_equal_any_angle_elbow", {"图片框2", {344, 56, 624, 448}, 595, 323},
                 grid({{"圆柱管外径d", "编辑框1"}, {"材料厚度t", "编辑框2"}, {"两管夹角β", "编辑框3"}, {"多少等分", "编辑框4"}}),
                 compute_two_section_equal_any_angle_elbow),
            page(2, "multi_section_equal_right_angle_cylinder_elbow", {"图片框3", {336, 104, 840, 464}, 642, 406},
                 grid({{"圆柱管外径D", "编辑框5"},
                       {"弯头半径R", "编辑框11"},
                       {"材料厚度t", "编辑框6"},
                       {"弯头节数", "编辑框7"},
                       {"多少等分", "编辑框8"}}),
                 compute_multi_section_equal_right_angle_cylinder_elbow),
            page(3, "multi_section_equal_any_angle_cylinder_elbow", {"图片框4", {328, 104, 648, 416}, 645, 358},
                 grid({{"圆柱管外径d", "编辑框13"},
                       {"弯头半径R", "编辑框14"},
                       {"材料厚度t", "编辑框12"},
                       {"弯头角度β", "编辑框15"},
                       {"弯头节数", "编辑框10"},
                       {"多少等分", "编辑框9"}}),
                 compute_multi_section_equal_any_angle_cylinder_elbow),
            page(4, "equal_cylinder_tee", {"图片框5", {360, 48, 624, 608}, 475, 545},
                 grid({{"圆柱管外径d", "编辑框16"}, {"多少等分", "编辑框21"}, {"两管角度β", "编辑框18"}, {"材料厚度t", "编辑框35"}}),
                 compute_equal_cylinder_tee),
            page(5, "equal_y_shaped_cylinder_tee", {"图片框6", {328, 96, 672, 424}, 656, 420},
                 grid({{"圆柱管外径d", "编辑框17"}, {"多少等分", "编辑框19"}, {"两管角度β", "编辑框20"}, {"材料厚度t", "编辑框34"}}),
                 compute_equal_y_shaped_cylinder_tee),
            page(6, "reducing_orthogonal_cylinder_tee", {"图片框7", {360, 40, 648, 584}, 553, 555},
                 grid({{"大圆柱管外径D", "编辑框24"},
                       {"小圆柱管外径d", "编辑框36"},
                       {"材料厚度t", "编辑框23"},
                       {"多少等分", "编辑框22"}}),
                 compute_reducing_orthogonal_cylinder_tee),
            page(7, "reducing_oblique_cylinder_tee", {"图片框8", {400, 40, 536, 616}, 532, 568},
                 grid({{"大圆柱管外径D", "编辑框27"},
                       {"大管材料厚度t", "编辑框39"},
                       {"小圆柱管外径d", "编辑框26"},
                       {"小管材料厚度", "编辑框40"},
                       {"多少等分", "编辑框37"},
                       {"两管角度β", "编辑框25"}}),
                 compute_reducing_oblique_cylinder_tee),
            page(8, "tapered_elbow", {"图片框9", {334, 88, 672, 536}, 672, 469},
                 grid({{"大圆柱管外径D", "编辑框30"},
                       {"节数N", "编辑框42"},
                       {"小圆柱管外径d", "编辑框38"},
                       {"多少等分n", "编辑框41"},
                       {"弯曲中心线半径R", "编辑框29"},
                       {"端口平面夹角λ ", "编辑框28"}},
                      tapered_grid),
                 compute_tapered_elbow),
        },
        {
            print_button(1),
            {"按钮2", "返回主界面", {696, 632, 80, 24}, ButtonRole::CloseWindow},
            {"按钮3", "关闭本软件", {800, 632, 80, 24}, ButtonRole::QuitProgram},
        },
    };
    return w;
}

}  // namespace sheet
