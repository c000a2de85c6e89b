#include "calculators/single_section/single_section_pipe_window.h"

#include <cmath>
#include <initializer_list>

#include "core/angles.h"
#include "core/conventions.h"
#include "core/division_table.h"
#include "core/print_table.h"

namespace sheet {

namespace {

// The window's calculation variables, shared by its pages for the whole run.
// No compute procedure reads a value an earlier press left: each sets a variable before reading it.
struct Variables {
    Single D, d, t, H, H1, phi, beta, n, d1, d2, R, L, L1, two_a, two_b;
    Single r, r1, f, f_next, l, c, A, theta, D1, alpha, S, m, e;
    Single x, y, x_next, y_next, X, Y, u, V;
    DivisionStep step;                // degrees between neighbouring divisions
    Single cos_step, sin_step;  // one division's step along the ellipse
    Single k;                   // division index of a table
};

Variables v;

// Where the cosine, or the sine, of a division angle (degrees) vanishes. An
// angle that is no number (n = 0) counts as each of them.
bool cosine_vanishes(double angle) { return is_angle(angle, 90) || is_angle(angle, 270); }
bool sine_vanishes(double angle) { return is_angle(angle, 0) || is_angle(angle, 180) || is_angle(angle, 360); }

// A table over the equal divisions of the circle, the step taken afresh from
// n; the bodies form their own angles, of division k and of k + 1.
template <class Body>
void division_table(ResultList& out, Single& k, double count, Body&& body)
{
    v.step = DivisionStep(360.0, v.n);
    sheet::division_table(out, v.step, k, count, body);
}

template <class Body>
void division_table(ResultList& out, double count, Body&& body)
{
    division_table(out, v.k, count, body);
}

// Division k's line, written as ")=0" where its value vanishes by the angle test.
void division_line(ResultList& out, std::string_view open, const Shown& index, bool vanishes, Single value)
{
    if (vanishes)
        out.add_fixed(open, index, ")=0");
    else
        out.add_series(open, index, ")=", value);
}

// The chord of the developed sector of radius L and angle alpha (degrees).
double sector_chord() { return v.L * std::sin((v.alpha * pi) / 360.0) * 2.0; }

// Labels at left 16 and 160, their boxes 72 px to the right; the compute
// button takes the right half of the fourth row.
constexpr InputGrid page_grid{{{16, 64, 88, 64}, {160, 64, 232, 64}}};

PageDesc page(std::string_view part_id, PictureDesc picture, std::initializer_list<Field> fields,
              std::string_view button, ComputeProcedure compute, std::string_view list)
{
    return {part_id,
            picture,
            grid_inputs(fields, page_grid),
            {{button, "计算", {160, 133, 64, 24}, ButtonRole::Compute, compute}},
            {},
            ListDesc{list, {16, 168, 288, 424}, "宋体"}};
}

}  // namespace

void compute_oblique_cut_cylinder(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框1");
    v.H = boxes.number("编辑框2");  // describes the pipe, not its development
    v.phi = boxes.number("编辑框3");
    v.t = boxes.number("编辑框4");
    v.n = boxes.number("编辑框34");

    // Up to 90 degrees the cut is marked on the inner face, beyond it on the outer.
    v.r = (v.D / 2.0 - v.t) / std::tan(radians(v.phi));
    v.r1 = (v.D * 0.5) / std::tan(radians(v.phi));
    const Single L = (v.D - v.t) * pi;  // developed at the mean diameter; shown, not kept
    out.add("所求的L=", L);
    out.add("所求的r=", v.r);
    out.add("所求的r1=", v.r1);
    division_table(out, v.n / 2.0 + 1.0, [&] {
        const double a = v.step.angle(v.k);
        if (at_least(a, -angle_tolerance) && less(a - 90.0, -angle_tolerance)) {
            v.f = v.r * std::cos(radians(a));
            out.add_series("所求的f(", v.k, ")=", v.f);
        } else if (is_angle(a, 90)) {
            v.f = 0.0;
            out.add_series("所求的f(", v.k, ")=", 0);
        } else if (at_most(a - 180.0, angle_tolerance)) {
            v.f = -v.r1 * std::cos(radians(a));
            out.add_series("所求的f(", v.k, ")=", v.f);
        }
    });
}

void compute_oblique_cut_elliptic_cylinder(const BoxTexts& boxes, ResultList& out)
{
    v.d1 = boxes.number("编辑框5");
    v.d2 = boxes.number("编辑框6");
    v.phi = boxes.number("编辑框7");
    v.H = boxes.number("编辑框8");  // describes the pipe, not its development
    v.n = boxes.number("编辑框9");

    // The index and the running length of a quarter ellipse are the compute procedure's own.
    Single k, quarter_length;
    division_table(out, k, v.n / 4.0, [&] {
        v.cos_step = std::cos(radians(v.step.angle(k + 1.0))) - std::cos(radians(v.step.angle(k)));
        v.sin_step = std::sin(radians(v.step.angle(k + 1.0))) - std::sin(radians(v.step.angle(k)));
        v.l = std::sqrt(sq(v.d1 / 2.0) * sq(v.cos_step) + sq(v.d2 / 2.0) * sq(v.sin_step));
        out.add_series("所求的l(", k, ")=", v.l);
        quarter_length = quarter_length + v.l;
    });
    out.add("所求的L=", quarter_length * 4.0);
    division_table(out, k, v.n / 4.0 + 1.0, [&] {
        const double a = v.step.angle(k);
        v.c = std::cos(radians(a));
        v.f = ((v.d1 / 2.0) * v.c) / std::tan(radians(v.phi));
        division_line(out, "所求的f(", k, cosine_vanishes(a), v.f);
    });
}

void compute_parallel_round_mouth_elliptic_cylinder_connector(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框10");
    v.H = boxes.number("编辑框11");
    v.phi = boxes.number("编辑框12");
    v.n = boxes.number("编辑框13");

    // How far the generator at a division angle (degrees) stands off the first one.
    const auto offset = [](double angle) {
        return (v.D / 2.0) * (1.0 - std::cos(radians(angle))) * std::cos(radians(v.phi));
    };
    division_table(out, v.n / 2.0 + 1.0, [&] {
        v.f = offset(v.step.angle(v.k));
        out.add_series("所求的f(", v.k, ")=", v.f);
    });
    v.A = (v.D * pi) / v.n;
    v.L = v.H / std::sin(radians(v.phi));
    out.add("所求的A=", v.A);
    out.add("所求的L=", v.L);
    division_table(out, v.n / 2.0, [&] {
        v.f = offset(v.step.angle(v.k));
        v.f_next = offset(v.step.angle(v.k + 1.0));
        v.l = std::sqrt(sq(v.A) - sq(v.f_next - v.f));
        out.add_series("所求的l(", v.k + 1.0, ")=", v.l);
    });
}

void compute_truncated_right_cone(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框14");
    v.d = boxes.number("编辑框15");
    v.H = boxes.number("编辑框16");
    v.t = boxes.number("编辑框17");

    // theta: the angle between a generator and the base, which the
    // developed radii L1 and L divide by.
    v.theta = std::atan((2.0 * v.H) / (v.D - v.d));
    v.D1 = v.D - v.t * std::sin(v.theta);
    v.d1 = v.d - v.t * std::sin(v.theta);
    v.L1 = v.d1 / (std::cos(v.theta) * 2.0);
    v.L = v.D1 / (std::cos(v.theta) * 2.0);
    v.alpha = (v.D1 * 180.0) / v.L;
    v.S = sector_chord();
    out.add("所求的θ=", degrees(v.theta));
    out.add("所求的D1=", v.D1);
    out.add("所求的d1=", v.d1);
    out.add("所求的L1=", v.L1);
    out.add("所求的L=", v.L);
    out.add("所求的α=", v.alpha);
    out.add("所求的S=", v.S);
}

void compute_oblique_cut_right_cone(const BoxTexts& boxes, ResultList& out)
{
    v.R = boxes.number("编辑框18");
    v.H1 = boxes.number("编辑框19");
    v.H = boxes.number("编辑框20");
    v.beta = boxes.number("编辑框21");
    v.n = boxes.number("编辑框22");

    v.L = std::sqrt(v.R * v.R + v.H1 * v.H1);  // slant length
    v.alpha = (v.R * 360.0) / v.L;
    v.S = sector_chord();
    v.m = (v.R * two_pi) / v.n;
    v.theta = std::atan(v.H1 / v.R);
    v.e = v.H / std::tan(radians(v.beta));
    out.add("所求的L=", v.L);
    out.add("所求的α=", v.alpha);
    out.add("所求的S=", v.S);
    out.add("所求的m弧长=", v.m);
    out.add("所求的θ=", degrees(v.theta));
    out.add("所求的e=", v.e);
    division_table(out, v.n / 2.0 + 1.0, [&] {
        v.phi = std::fabs(std::atan(v.H1 / (v.R * std::cos(radians(v.step.angle(v.k))))));
        out.add_series("所求的φ(", v.k, ")=", degrees(v.phi));
    });
    division_table(out, v.n / 2.0 + 1.0, [&] {
        const double p = v.R * std::cos(radians(v.step.angle(v.k))) * std::tan(radians(v.beta));
        v.f = (v.L * (v.H - p)) / (v.H1 - p);
        out.add_series("所求的f(", v.k, ")=", v.f);
    });
}

void compute_right_elliptic_cone(const BoxTexts& boxes, ResultList& out)
{
    v.two_a = boxes.number("编辑框23");
    v.two_b = boxes.number("编辑框24");
    v.H = boxes.number("编辑框25");
    v.n = boxes.number("编辑框26");

    // The base ellipse's point at a division angle (degrees).
    const auto x_at = [](double angle) { return (v.two_a / 2.0) * std::cos(radians(angle)); };
    const auto y_at = [](double angle) { return (v.two_b / 2.0) * std::sin(radians(angle)); };
    division_table(out, v.n / 4.0 + 1.0, [&] {
        const double a = v.step.angle(v.k);
        v.x = x_at(a);
        division_line(out, "所求的x(", v.k, cosine_vanishes(a), v.x);
    });
    division_table(out, v.n / 4.0 + 1.0, [&] {
        v.y = y_at(v.step.angle(v.k));
        out.add_series("所求的y(", v.k, ")=", v.y);
    });
    division_table(out, v.n / 4.0 + 1.0, [&] {
        v.x = x_at(v.step.angle(v.k));
        v.y = y_at(v.step.angle(v.k));
        v.f = std::sqrt(v.x * v.x + v.y * v.y + v.H * v.H);
        out.add_series("所求的f(", v.k, ")=", v.f);
    });
    division_table(out, v.n / 4.0, [&] {
        v.x = x_at(v.step.angle(v.k));
        v.y = y_at(v.step.angle(v.k));
        v.x_next = x_at(v.step.angle(v.k + 1.0));
        v.y_next = y_at(v.step.angle(v.k + 1.0));
        v.l = std::sqrt(sq(v.x_next - v.x) + sq(v.y_next - v.y));
        out.add_series("所求的l(", v.k + 1.0, ")=", v.l);
    });
}

void compute_parallel_round_mouth_oblique_elliptic_cone(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框27");
    v.L = boxes.number("编辑框31");
    v.d = boxes.number("编辑框28");
    v.L1 = boxes.number("编辑框32");
    v.H = boxes.number("编辑框29");
    v.n = boxes.number("编辑框33");
    v.H1 = boxes.number("编辑框30");

    v.R = v.D / 2.0;
    v.r = v.d / 2.0;
    v.m = (v.D * pi) / v.n;
    v.A = v.L - v.L1;
    out.add("所求的R=", v.R);
    out.add("所求的r=", v.r);
    out.add("所求的m=", v.m);
    out.add("所求的A=", v.A);

    // Division k's point on the large mouth (X, Y) and on the small one (u, V).
    const auto angle = [] { return v.step.angle(v.k); };
    const auto set_X = [&] { v.X = v.R * std::cos(radians(angle())); };
    const auto set_Y = [&] { v.Y = v.R * std::sin(radians(angle())); };
    const auto set_u = [&] { v.u = v.A + v.r * std::cos(radians(angle())); };
    const auto set_V = [&] { v.V = v.r * std::sin(radians(angle())); };
    const double count = v.n / 2.0 + 1.0;
    division_table(out, count, [&] {
        set_X();
        division_line(out, "所求的X(", v.k, cosine_vanishes(angle()), v.X);
    });
    division_table(out, count, [&] {
        set_Y();
        division_line(out, "所求的Y(", v.k, sine_vanishes(angle()), v.Y);
    });
    division_table(out, count, [&] {
        set_X();
        set_u();
        out.add_series("所求的u(", v.k, ")=", v.u);
    });
    division_table(out, count, [&] {
        set_V();
        division_line(out, "所求的V(", v.k, sine_vanishes(angle()), v.V);
    });
    division_table(out, count, [&] {
        set_X();
        set_u();
        set_V();
        v.e = std::sqrt(sq(v.L - v.u) + sq(v.V) + sq(v.H1 - v.H));
        out.add_series("所求的e(", v.k, ")=", v.e);
    });
    division_table(out, count, [&] {
        set_X();
        set_Y();
        set_u();
        set_V();
        v.f = std::sqrt(sq(v.X - v.u) + sq(v.Y - v.V) + sq(v.H));
        out.add_series("所求的f(", v.k, ")=", v.f);
    });
}

const WindowDesc& single_section_pipe_window()
{
    static const WindowDesc w{
        "SingleSectionPipeWindow",
        "展板匠",
        0,
        {50, 50, 966, 636},
        "高级选择夹1",
        {0, 0, 960, 608},
        "宋体",
        6,
        {
            page("oblique_cut_cylinder", {"图片框7", {320, 64, 592, 464}, 572, 418},
                 {{"直径D", "编辑框1"},
                  {"等分数n", "编辑框34"},
                  {"高度H", "编辑框2"},
                  {"角度φ", "编辑框3"},
                  {"厚度t", "编辑框4"}},
                 "按钮1", compute_oblique_cut_cylinder, "列表框1"),
            page("oblique_cut_elliptic_cylinder", {"图片框6", {304, 64, 656, 448}, 652, 541},
                 {{"长轴d1", "编辑框5"},
                  {"等分数n", "编辑框9"},
                  {"短轴d2", "编辑框6"},
                  {"角度φ", "编辑框7"},
                  {"高度H", "编辑框8"}},
                 "按钮2", compute_oblique_cut_elliptic_cylinder, "列表框2"),
            page("parallel_round_mouth_elliptic_cylinder_connector", {"图片框5", {320, 48, 600, 424}, 610, 366},
                 {{"直径D", "编辑框10"}, {"高度H", "编辑框11"}, {"角度φ", "编辑框12"}, {"等分数n", "编辑框13"}},
                 "按钮3", compute_parallel_round_mouth_elliptic_cylinder_connector, "列表框3"),
            page("truncated_right_cone", {"图片框4", {320, 40, 608, 512}, 595, 492},
                 {{"直径D", "编辑框14"}, {"直径d", "编辑框15"}, {"高度H", "编辑框16"}, {"料厚t", "编辑框17"}},
                 "按钮4", compute_truncated_right_cone, "列表框4"),
            page("oblique_cut_right_cone", {"图片框3", {344, 40, 568, 448}, 567, 441},
                 {{"半径R", "编辑框18"},
                  {"多少等分n", "编辑框22"},
                  {"高度H1", "编辑框19"},
                  {"高度H", "编辑框20"},
                  {"角度β", "编辑框21"}},
                 "按钮5", compute_oblique_cut_right_cone, "列表框5"),
            page("right_elliptic_cone", {"图片框2", {376, 88, 520, 424}, 467, 421},
                 {{"长轴2a", "编辑框23"}, {"短轴2b ", "编辑框24"}, {"锥高度H", "编辑框25"}, {"多少等分n", "编辑框26"}},
                 "按钮6", compute_right_elliptic_cone, "列表框6"),
            page("parallel_round_mouth_oblique_elliptic_cone", {"图片框1", {328, 80, 616, 424}, 593, 431},
                 {{"直径D", "编辑框27"},
                  {"长度L", "编辑框31"},
                  {"直径d", "编辑框28"},
                  {"长度L1", "编辑框32"},
                  {"高度H", "编辑框29"},
                  {"多少等分n", "编辑框33"},
                  {"高度H1", "编辑框30"}},
                 "按钮7", compute_parallel_round_mouth_oblique_elliptic_cone, "列表框7"),
        },
        {print_button(0)},
    };
    return w;
}

}  // namespace sheet
