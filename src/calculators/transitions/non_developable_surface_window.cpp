#include "calculators/transitions/non_developable_surface_window.h"

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "core/angles.h"
#include "core/conventions.h"
#include "core/division_table.h"
#include "core/print_table.h"

namespace sheet {

namespace {

// The window's calculation variables, shared by its pages for the whole run.
// No compute procedure reads a value an earlier press left: each sets a variable before reading it.
struct Variables {
    Single R, D, D1, D2, H, H1, L1, L2, n, n1, n2;
    Single m, beta, beta1, beta2, r, f, l, s, w, alpha, a, d, b, c, p, q, h, E, E1, E2, S;
    Single a_k;   // the strip width a(k) at a division of the cone helicoid
    DivisionStep step;  // degrees between neighbouring divisions
    Single k;     // division index of the tables of pages 0, 1, 2 and 4
    // The one whole-number variable: the line count of the gore table, the
    // whole-number twin j of k on the cone helicoid, the index of the
    // variable-section duct's tables.
    Whole whole;
};

Variables v;

// The diagonal of a strip between neighbouring divisions of a helix pair:
// inner radius `inner`, division angle `alpha` (degrees), the outer edge
// `offset` further out (radially) and `rise` higher.
double strip_diagonal(double inner, double alpha, double offset, double rise)
{
    const double ar = radians(alpha);
    return std::sqrt((sq(inner * std::sin(ar)) + sq(inner * (1.0 - std::cos(ar)) + offset)) + sq(rise));
}

// The same diagonal for two coaxial cylinders of diameters d1 < d2.
double cylinders_diagonal(double d1, double d2, double alpha, double rise)
{
    const double ar = radians(alpha);
    return std::sqrt((sq(d1 / 2.0 * std::sin(ar)) + sq(d2 / 2.0 - d1 / 2.0 * std::cos(ar))) + sq(rise));
}

// The tank's zone boundaries lie 15 degrees apart from 30 degrees on.
double zone_angle() { return v.k * pi_over_12 + pi_over_6; }

// The developed widths of the plates of a zone, each spanning beta degrees of
// the circle, at three zone boundaries from boundary first_k on.
void zone_plate_widths(ResultList& out, std::string_view open, Single& width, double beta, double first_k)
{
    v.k = first_k;
    run_table(out, 3, [&] {
        width = ((beta * v.D * pi) / 2.0) * std::sin(zone_angle()) / 360.0;
        out.add_series(open, v.k + 1.0, "=", width);
        v.k = v.k + 1.0;
    });
}

// One column of labels at left 8, their 80x24 boxes to the right, rows 32
// apart from 48.
std::vector<InputBox> column(std::initializer_list<Field> fields, int label_width, int box_left)
{
    std::vector<InputBox> inputs;
    int top = 48;
    for (const Field& f : fields) {
        inputs.push_back({f.label, f.box, {}, {8, top, label_width, 24}, {box_left, top, 80, 24}});
        top += 32;
    }
    return inputs;
}

PageDesc page(std::string_view part_id, PictureDesc picture, std::vector<InputBox> inputs, std::string_view button,
              Rect button_rect, ComputeProcedure compute, std::string_view list, int list_top, int list_height)
{
    return {part_id,
            picture,
            std::move(inputs),
            {{button, "计算", button_rect, ButtonRole::Compute, compute}},
            {},
            ListDesc{list, {8, list_top, 280, list_height}}};
}

constexpr Rect upper_button{144, 144, 64, 24};
constexpr Rect lower_button{224, 176, 64, 24};

}  // namespace

void compute_hemispherical_head(const BoxTexts& boxes, ResultList& out)
{
    Whole& table_count = v.whole;
    v.R = boxes.number("编辑框1");
    v.n = boxes.number("编辑框2");
    v.n1 = boxes.number("编辑框29");

    // The arc m between division points of the half meridian, the angle β a
    // gore spans in the top view, and the gore's half-width f at each point.
    v.m = (v.R * pi) / v.n;
    out.add("所求的m=", v.m);
    v.beta = 360.0 / v.n1;
    out.add("所求的角度β=", v.beta);
    v.step = DivisionStep(180.0, v.n);
    // A count of no finite number gives no line, as for every table; a finite
    // one past the integer's range saturates and the table bound cuts it.
    const double lines = v.n / 2.0 + 1.0;
    table_count = std::isinf(lines) ? 0.0 : lines;
    division_table(out, v.step, v.k, table_count, [&](double angle) {
        v.f = v.R * std::sin((angle * pi) / 180.0) * std::tan((v.beta * pi) / 360.0);
        out.add_series("所求的f", v.k, "=", v.f);
    });
}

void compute_spherical_tank(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框3");
    v.n1 = boxes.number("编辑框4");
    v.n2 = boxes.number("编辑框5");

    v.r = v.D * std::sin(pi_over_12);
    out.add("所求的R=", v.D / 2.0);
    out.add("所求的r=", v.r);
    v.beta1 = 360.0 / v.n1;
    out.add("所求的β1=", v.beta1);
    v.beta2 = 360.0 / v.n2;
    out.add("所求的β2=", v.beta2);
    v.m = (v.D * pi) / 24.0;
    out.add("所求的m=", v.m);
    v.k = 0.0;
    run_table(out, 4, [&] {
        v.R = v.D / 2.0 * std::tan(zone_angle());
        out.add_series("所求的R", v.k + 1.0, "=", v.R);
        v.k = v.k + 1.0;
    });
    zone_plate_widths(out, "所求的l", v.l, v.beta1, 0.0);
    zone_plate_widths(out, "所求的s", v.s, v.beta2, 2.0);
}

void compute_flat_top_toroidal_head(const BoxTexts& boxes, ResultList& out)
{
    // The height describes the head but takes no part in its development.
    v.D = boxes.number("编辑框6");
    v.R = boxes.number("编辑框7");
    v.H = boxes.number("编辑框8");
    v.n = boxes.number("编辑框30");
    v.n1 = boxes.number("编辑框31");

    v.D1 = v.D - v.R * 2.0;
    out.add("所求的D1=", v.D1);
    v.m = (v.R * pi) / (v.n * 2.0);
    out.add("所求的m=", v.m);
    v.beta = 360.0 / v.n1;
    out.add("所求的β=", v.beta);
    v.step = DivisionStep(90.0, v.n);
    division_table(out, v.step, v.k, v.n + 1.0, [&](double angle) {
        v.f = (v.beta * (v.D1 / 2.0 + v.R * std::sin((angle * pi) / 180.0)) * pi) / 360.0;
        out.add_series("所求的f", v.k, "=", v.f);
    });
}

void compute_right_helicoid_between_two_cylinders(const BoxTexts& boxes, ResultList& out)
{
    v.D1 = boxes.number("编辑框9");
    v.D2 = boxes.number("编辑框10");
    v.H = boxes.number("编辑框11");

    // One turn develops into an annular sector: inner and outer helix
    // lengths, strip width, inner radius and the gap angle of the ring.
    v.L1 = std::sqrt(sq(v.H) + sq(v.D1 * pi));
    v.L2 = std::sqrt(sq(v.H) + sq(v.D2 * pi));
    v.w = (v.D2 - v.D1) / 2.0;
    v.r = (v.w * v.L1) / (v.L2 - v.L1);
    v.alpha = 360.0 - (v.L1 * 180.0) / (v.r * pi);
    out.add("所求的L1=", v.L1);
    out.add("所求的L2=", v.L2);
    out.add("所求的w=", v.w);
    out.add("所求的r=", v.r);
    out.add("所求的α=", v.alpha);
}

void compute_right_helicoid_between_cylinder_and_cone(const BoxTexts& boxes, ResultList& out)
{
    Whole& j = v.whole;
    v.D = boxes.number("编辑框15");
    v.D1 = boxes.number("编辑框12");
    v.D2 = boxes.number("编辑框13");
    v.H = boxes.number("编辑框14");
    v.n = boxes.number("编辑框32");

    v.a = 360.0 / v.n;
    out.add("所求的a=", v.a);
    // The cone wall closes in from D1 to D2 over the turn, so the strip
    // narrows by an equal share of the radial difference at each division.
    v.d = ((v.D1 - v.D2) / 2.0) / v.n;
    out.add("所求的d=", v.d);
    v.m = std::sqrt(sq(v.D * pi) + sq(v.H)) / v.n;
    out.add("所求的m=", v.m);

    // The strip width a(k) between the cylinder and the cone at division k.
    const auto strip_width = [](double divisions) { v.a_k = v.D1 / 2.0 - v.D / 2.0 - divisions * v.d; };
    v.k = 0.0;
    j = 0.0;
    run_table(out, v.n + 1.0, [&] {
        strip_width(j);
        out.add_series("所求的a", v.k, "=", v.a_k);
        v.k = v.k + 1.0;
        j = j + 1.0;
    });
    v.k = 1.0;
    j = 1.0;
    run_table(out, v.n, [&] {
        strip_width(j);
        v.b = std::sqrt((sq((v.D + v.a_k * 2.0) * pi) + sq(v.n * v.d)) + v.H * v.H) / v.n;
        out.add_series("所求的b", v.k, "=", v.b);
        v.k = v.k + 1.0;
        j = j + 1.0;
    });
    v.k = 1.0;
    run_table(out, v.n, [&] {
        strip_width(v.k - 1.0);
        v.c = strip_diagonal(v.D / 2.0, v.a, v.a_k, v.H / v.n);
        out.add_series("所求的c", v.k, "=", v.c);
        v.k = v.k + 1.0;
    });
}

void compute_oblique_helicoid_between_two_cylinders(const BoxTexts& boxes, ResultList& out)
{
    v.D1 = boxes.number("编辑框16");
    v.D2 = boxes.number("编辑框17");
    v.H = boxes.number("编辑框18");
    v.H1 = boxes.number("编辑框19");
    v.n = boxes.number("编辑框33");

    v.alpha = 360.0 / v.n;
    v.p = std::sqrt(sq(v.D2 - v.D1) / 4.0 + v.H1 * v.H1);
    v.q = std::sqrt(sq(v.D1 * pi) + sq(v.H)) / v.n;
    v.r = std::sqrt(sq(v.D2 * pi) + sq(v.H)) / v.n;
    v.s = cylinders_diagonal(v.D1, v.D2, v.alpha, v.H1 + v.H / v.n);
    out.add("所求的α=", v.alpha);
    out.add("所求的p=", v.p);
    out.add("所求的q=", v.q);
    out.add("所求的r=", v.r);
    out.add("所求的s=", v.s);
}

void compute_rect_constant_section_half_turn_helix(const BoxTexts& boxes, ResultList& out)
{
    // H1 describes the duct but takes no part in its development.
    v.D1 = boxes.number("编辑框20");
    v.D2 = boxes.number("编辑框21");
    v.H = boxes.number("编辑框22");
    v.H1 = boxes.number("编辑框23");
    v.n = boxes.number("编辑框34");

    v.E1 = v.D1 * half_pi;
    v.E2 = v.D2 * half_pi;
    v.p = (v.D2 - v.D1) * 0.5;
    v.q = std::sqrt(sq(v.D1 * pi) / 4.0 + v.H * v.H) / v.n;
    v.r = std::sqrt(sq(v.D2 * pi) / 4.0 + v.H * v.H) / v.n;
    v.alpha = 180.0 / v.n;
    v.s = cylinders_diagonal(v.D1, v.D2, v.alpha, v.H / v.n);
    out.add("所求的E1=", v.E1);
    out.add("所求的E2=", v.E2);
    out.add("所求的α=", v.alpha);
    out.add("所求的p=", v.p);
    out.add("所求的q=", v.q);
    out.add("所求的r=", v.r);
    out.add("所求的s=", v.s);
}

void compute_rect_variable_section_half_turn_helix(const BoxTexts& boxes, ResultList& out)
{
    // H1 describes the duct but takes no part in its development.
    Whole& k = v.whole;
    v.D = boxes.number("编辑框28");
    v.L1 = boxes.number("编辑框24");
    v.L2 = boxes.number("编辑框25");
    v.H = boxes.number("编辑框26");
    v.H1 = boxes.number("编辑框27");
    v.n = boxes.number("编辑框35");

    v.E = v.D * half_pi;
    v.alpha = 180.0 / v.n;
    v.m = std::sqrt(sq(v.D * pi) / 4.0 + v.H * v.H) / v.n;
    v.S = (v.L2 - v.L1) / v.n;
    out.add("所求的α=", v.alpha);
    out.add("所求的E=", v.E);
    out.add("所求的m=", v.m);
    out.add("所求的S=", v.S);

    // The section's radial depth p at division k: L1 at the first division,
    // growing by S at each division up to L2 at the last.
    const auto depth_at = [](double division) { v.p = v.L2 - (v.n - division) * v.S; };
    k = 0.0;
    run_table(out, v.n + 1.0, [&] {
        depth_at(k);
        out.add_series("所求的p", k, "=", v.p);
        k = k + 1.0;
    });
    k = 1.0;
    run_table(out, v.n, [&] {
        depth_at(k);
        v.q = std::sqrt((sq((v.p + v.D / 2.0) * pi) + sq(v.n * v.S)) + sq(v.H)) / v.n;
        out.add_series("所求的q", k, "=", v.q);
        k = k + 1.0;
    });
    k = 1.0;
    run_table(out, v.n, [&] {
        v.p = v.L2 - (v.n - k + 1.0) * v.S;
        v.r = strip_diagonal(v.D / 2.0, v.alpha, v.p, v.H / v.n);
        out.add_series("所求的r", k, "=", v.r);
        k = k + 1.0;
    });
    k = 1.0;
    run_table(out, v.n, [&] {
        v.h = (k * v.H) / v.n;
        out.add_series("所求的h", k, "=", v.h);
        k = k + 1.0;
    });
}

const WindowDesc& non_developable_surface_window()
{
    static const WindowDesc w{
        "NonDevelopableSurfaceWindow",
        "展板匠（不可展开曲面窗口）",
        10,
        {50, 50, 901, 647},
        "不可展开曲面夹",
        {0, 0, 896, 616},
        "宋体",
        7,
        {
            page("hemispherical_head", {"图片框8", {328, 64, 552, 536}, 452, 454},
                 column({{"半径R", "编辑框1"}, {"主视图半圆周等分数n", "编辑框2"}, {"俯视图圆周等分数n1", "编辑框29"}},
                        120, 136),
                 "按钮1", upper_button, compute_hemispherical_head, "列表框1", 176, 432),
            page("spherical_tank", {"图片框7", {336, 56, 536, 544}, 475, 552},
                 column({{"直径D", "编辑框3"}, {"温带板等分数n1", "编辑框4"}, {"赤道带板等分数n2", "编辑框5"}}, 96, 104),
                 "按钮2", upper_button, compute_spherical_tank, "列表框2", 176, 416),
            page("flat_top_toroidal_head", {"图片框6", {336, 96, 544, 464}, 477, 408},
                 column({{"直径D", "编辑框6"},
                         {"半径R", "编辑框7"},
                         {"高度H", "编辑框8"},
                         {"n", "编辑框30"},
                         {"n1", "编辑框31"}},
                        80, 104),
                 "按钮3", lower_button, compute_flat_top_toroidal_head, "列表框3", 208, 392),
            page("right_helicoid_between_two_cylinders", {"图片框1", {304, 72, 584, 520}, 582, 476},
                 column({{"直径D1", "编辑框9"}, {"直径D2", "编辑框10"}, {"高度H", "编辑框11"}}, 80, 96), "按钮4",
                 upper_button, compute_right_helicoid_between_two_cylinders, "列表框4", 176, 416),
            page("right_helicoid_between_cylinder_and_cone", {"图片框2", {304, 96, 576, 496}, 539, 483},
                 column({{"直径D", "编辑框15"},
                         {"直径D1", "编辑框12"},
                         {"直径D2", "编辑框13"},
                         {"高度H", "编辑框14"},
                         {"n", "编辑框32"}},
                        80, 104),
                 "按钮5", lower_button, compute_right_helicoid_between_cylinder_and_cone, "列表框5", 208, 384),
            page("oblique_helicoid_between_two_cylinders", {"图片框3", {320, 96, 568, 488}, 494, 472},
                 column({{"直径D1", "编辑框16"},
                         {"直径D2", "编辑框17"},
                         {"高度H", "编辑框18"},
                         {"高度H1", "编辑框19"},
                         {"n", "编辑框33"}},
                        80, 104),
                 "按钮6", lower_button, compute_oblique_helicoid_between_two_cylinders, "列表框6", 208, 379),
            page("rect_constant_section_half_turn_helix", {"图片框4", {304, 72, 576, 504}, 668, 371},
                 column({{"直径D1", "编辑框20"},
                         {"直径D2", "编辑框21"},
                         {"高度H", "编辑框22"},
                         {"高度H1", "编辑框23"},
                         {"n", "编辑框34"}},
                        80, 104),
                 "按钮7", lower_button, compute_rect_constant_section_half_turn_helix, "列表框7", 208, 400),
            page("rect_variable_section_half_turn_helix", {"图片框5", {304, 56, 568, 528}, 557, 369},
                 column({{"直径D", "编辑框28"},
                         {"长度L1", "编辑框24"},
                         {"长度L2", "编辑框25"},
                         {"高度H", "编辑框26"},
                         {"高度H1", "编辑框27"},
                         {"n", "编辑框35"}},
                        80, 104),
                 "按钮8", {224, 192, 64, 27}, compute_rect_variable_section_half_turn_helix, "列表框8", 240, 360),
        },
        {print_button(10), {"按钮10", "返 回", {784, 576, 72, 24}, ButtonRole::CloseWindow, nullptr, false, "宋体"}},
    };
    return w;
}

}  // namespace sheet
