#include "calculators/plane_curved/plane_curved_intersection_window.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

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
    // inputs
    Single D, d, t, n, n1, n2, H, H1, H2, H3, L, L1, L2, W, A, B, O, e, l2, l3, theta, beta_deg;
    // single results and intermediates
    Single E, E1, E2, m, m1, m2, a, b, c, r, R, R0, h, h1, h2, h3, s;
    Single beta, beta0, beta1, beta2, alpha, phi, rho, f0, a0, T, S, C;
    Single L3, L4, r0, r1, r2, c1, c2, c3;
    // table values and the single-precision steps behind them
    Single f, l, ak, bk, ck, dk, mk, hk, rk, sk, q0, q1, cos_last, cos_phi, delta, delta_next;
    Single count;  // a table count stored on its way
    DivisionStep step;   // the division step: degrees, or radians where a page says so
    DivisionStep step1, step2;
    Single k;  // division index of a table
};

Variables v;

// A table count whose fraction of n is stored before 1 is added and the sum stored again.
double two_steps(double fraction)
{
    v.count = fraction;
    v.count = v.count + 1.0;
    return v.count;
}
// A table count whose sum fraction + 1 is formed in double and stored once.
double one_step(double fraction)
{
    v.count = fraction + 1.0;
    return v.count;
}
// A table count without 1 added: the fraction stored as it is.
double stored(double fraction)
{
    v.count = fraction;
    return v.count;
}

// Where the cosine, or the sine, of a division angle (degrees) vanishes. An
// angle that is no number (n = 0) counts as each of them.
bool cosine_vanishes(double angle) { return is_angle(angle, 90) || is_angle(angle, 270); }
bool sine_vanishes(double angle) { return is_angle(angle, 0) || is_angle(angle, 180) || is_angle(angle, 360); }

// Whether a stored value lies within the angle tolerance of a constant.
bool close_to(double value, double constant) { return is_angle(value, constant); }

// The closing texts of a table's lines: a value line and the vanished form.
struct Closing {
    std::string_view value, zero;
};
constexpr Closing ascii{")=", ")=0"};
constexpr Closing full_width{"）＝", "）＝0"};

// A table whose index k starts at `first` and grows by 1 after each pass;
// the bodies form their own angles, from a step in degrees or in radians.
template <class Body>
void table(ResultList& out, double count, double first, Body&& body)
{
    division_table(out, v.step, v.k, first, count, body);
}

// Division k's line, in its vanished form where `vanishes` holds.
void division_line(ResultList& out, std::string_view open, const Closing& closing, bool vanishes, Single value)
{
    if (vanishes)
        out.add_fixed(open, v.k, closing.zero);
    else
        out.add_series(open, v.k, closing.value, value);
}

// Division k's line, with the number text of the whole number 0 where its
// angle is 90 degrees.
template <class Value>
void line_zero_at_90(ResultList& out, std::string_view open, double angle, Single& value, Value of)
{
    if (is_angle(angle, 90)) {
        out.add_series(open, v.k, ")=", 0);
    } else {
        value = of();
        out.add_series(open, v.k, ")=", value);
    }
}

// The half-circle table of a round pipe on a 45-degree face: how far up the
// face its division k lies, R·sin·1.414, vanished at 0, 180 and 360 degrees.
void face_table(ResultList& out, std::string_view open, const Closing& closing)
{
    v.step = DivisionStep(360.0, v.n);
    table(out, one_step(v.n / 2.0), 0, [&] {
        const double angle = v.step.angle(v.k);
        v.bk = v.R * std::sin(radians(angle)) * 1.414;
        division_line(out, open, closing, sine_vanishes(angle), v.bk);
    });
}

// The radius, developed circumference and division arc of a pipe of diameter D.
void pipe_circle(ResultList& out)
{
    v.R = v.D / 2.0;
    out.add("所求的R＝", v.R);
    v.E = v.D * pi;
    out.add("所求的E＝", v.E);
    v.m = v.E / v.n;
    out.add("所求的m＝", v.m);
}

// Labels at left 8 and 164, their boxes beside them; five rows above the
// compute button.
constexpr InputGrid page_grid{{{8, 80, 88, 64}, {164, 92, 256, 64}}, 40, 30};

PageDesc page(std::string_view part_id, std::string_view picture, std::initializer_list<Field> fields,
              std::string_view button, ComputeProcedure compute, std::string_view list)
{
    return {part_id,
            {picture, {336, 40, 568, 568}, 568, 568},
            grid_inputs(fields, page_grid),
            {{button, "计算", {168, 192, 72, 24}, ButtonRole::Compute, compute}},
            {},
            ListDesc{list, {8, 224, 312, 384}, "宋体"}};
}

}  // namespace

void compute_cylinder_orthogonal_two_section_rect_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框1");
    v.H = boxes.number("编辑框2");  // describes the elbow, not its development
    v.B = boxes.number("编辑框3");
    v.L = boxes.number("编辑框4");
    v.H1 = boxes.number("编辑框5");
    v.W = boxes.number("编辑框6");
    v.t = boxes.number("编辑框7");
    v.n = boxes.number("编辑框8");

    v.E = (v.D - v.t) * pi;
    out.add("所求的E=", v.E);
    v.m = v.E / v.n;
    out.add("所求的m=", v.m);
    v.step = DivisionStep(360.0, v.n);
    table(out, two_steps(v.n / 4.0), 0, [&] {
        const double angle = v.step.angle(v.k);
        v.f = (v.D - v.t * 2.0) * std::cos(radians(angle)) * std::tan(half_pi - v.B * pi / 360.0) * 0.5;
        division_line(out, "所求的f(", ascii, cosine_vanishes(angle), v.f);
    });
    v.a = v.W - v.t * 2.0;
    out.add("所求的a=", v.a);
    v.b = v.H1 - v.t * 2.0;
    out.add("所求的b=", v.b);
    v.h1 = v.L - (v.H1 - v.t) / std::tan(v.B * pi / 360.0);
    out.add("所求的h1=", v.h1);
    v.h2 = v.L - v.t / std::tan(v.B * pi / 360.0);
    out.add("所求的h2=", v.h2);
    v.h3 = v.h1 - v.t / std::tan(v.B * pi / 360.0);
    out.add("所求的h3=", v.h3);
    v.step = DivisionStep(360.0, v.n);
    table(out, stored(v.n / 4.0), 0, [&] {
        v.q0 = std::sin(radians(v.step.angle(v.k)));
        v.q1 = std::sin(radians(v.step.angle(v.k + 1.0)));
        v.mk = (v.D - v.t * 2.0) * (v.q1 - v.q0) * 0.5;
        out.add_series("所求的m(", v.k + 1.0, ")=", v.mk);
    });
    v.step = DivisionStep(360.0, v.n);
    table(out, two_steps(v.n / 4.0), 0, [&] {
        v.q0 = std::cos(radians(v.step.angle(v.k)));
        v.q1 = std::cos(half_pi - v.B * pi / 360.0) * 2.0;
        line_zero_at_90(out, "所求的l(", v.step.angle(v.k), v.l, [] { return (v.D - v.t * 2.0) * v.q0 / v.q1; });
    });
}

void compute_small_cylinder_into_v_shaped_top_large_cylinder(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框9");
    v.d = boxes.number("编辑框10");
    v.H1 = boxes.number("编辑框11");  // describes the part, not its development
    v.H2 = boxes.number("编辑框12");
    v.H3 = boxes.number("编辑框13");
    v.n1 = boxes.number("编辑框14");
    v.n2 = boxes.number("编辑框15");

    // The slant of the V top from the large pipe's axis to its ridge.
    const auto slant = [] { return std::sqrt(sq(v.D / 2.0) + sq(v.H3 - v.H2)); };

    v.E1 = v.d * pi;
    out.add("所求的E1=", v.E1);
    v.m1 = v.E1 / v.n1;
    out.add("所求的m1=", v.m1);
    v.step1 = DivisionStep(360.0, v.n1);
    table(out, two_steps(v.n1 / 4.0), 0, [&] {
        const double angle = v.step1.angle(v.k);
        v.f = v.d / v.D * std::cos(radians(angle)) * (v.H3 - v.H2);
        division_line(out, "所求的f(", ascii, cosine_vanishes(angle), v.f);
    });
    v.E2 = v.D * pi;
    out.add("所求的E2=", v.E2);
    v.m2 = v.E2 / v.n2;
    out.add("所求的m2=", v.m2);
    v.step2 = DivisionStep(360.0, v.n2);
    table(out, two_steps(v.n2 / 4.0), 0, [&] {
        v.q0 = std::sin(radians(v.step2.angle(v.k)));
        v.l = (v.H3 - v.H2) * v.q0;
        out.add_series("所求的l(", v.k, ")=", v.l);
    });
    v.step2 = DivisionStep(360.0, v.n2);
    table(out, stored(v.n2 / 4.0), 0, [&] {
        v.q0 = std::sin(radians(v.step2.angle(v.k)));
        v.q1 = std::sin(radians(v.step2.angle(v.k + 1.0)));
        v.ak = slant() * (v.q1 - v.q0);
        out.add_series("所求的a(", v.k + 1.0, ")=", v.ak);
    });
    v.step2 = DivisionStep(360.0, v.n2);
    table(out, two_steps(v.n2 / 4.0), 0, [&] {
        v.q0 = std::cos(radians(v.step2.angle(v.k)));
        line_zero_at_90(out, "所求的b(", v.step2.angle(v.k), v.bk, [] { return v.D / 2.0 * v.q0; });
    });
    v.step1 = DivisionStep(360.0, v.n1);
    table(out, stored(v.n1 / 4.0), 0, [&] {
        v.q0 = std::cos(radians(v.step1.angle(v.k)));
        v.q1 = std::cos(radians(v.step1.angle(v.k + 1.0)));
        v.ck = v.d / v.D * slant() * (v.q0 - v.q1);
        out.add_series("所求的c(", v.k + 1.0, ")=", v.ck);
    });
    v.step1 = DivisionStep(360.0, v.n1);
    table(out, two_steps(v.n1 / 4.0), 0, [&] {
        v.q0 = std::sin(radians(v.step1.angle(v.k)));
        v.dk = v.d / 2.0 * v.q0;
        out.add_series("所求的d(", v.k, ")=", v.dk);
    });
}

void compute_square_pipe_orthogonal_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框16");
    v.L = boxes.number("编辑框17");
    v.L1 = boxes.number("编辑框18");  // not needed by the development
    v.H = boxes.number("编辑框19");
    v.t = boxes.number("编辑框20");

    v.E = v.D * pi;
    out.add("所求的E=", v.E);
    v.a = v.L - v.t * 2.0;
    out.add("所求的a=", v.a);
    v.beta = arcsin_or_zero(v.a / v.D);
    out.add("所求的β=", degrees_pi_first(v.beta));
    v.b = v.D * v.beta;
    out.add("所求的b=", v.b);
    v.r = v.D / 2.0;
    out.add("所求的r=", v.r);
    v.d = v.H - v.r * std::cos(v.beta);
    out.add("所求的d=", v.d);
}

void compute_rect_pipe_oblique_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框21");
    v.D = boxes.number("编辑框22");
    v.W = boxes.number("编辑框23");
    v.L2 = boxes.number("编辑框24");  // not needed by the development
    v.O = boxes.number("编辑框25");
    v.t = boxes.number("编辑框26");
    v.H = boxes.number("编辑框27");
    v.n = boxes.number("编辑框28");
    v.L1 = boxes.number("编辑框29");

    // The angle on the cylinder of the pipe's division k, and how far along
    // the pipe that point lies from the last division's.
    const auto division_angle = [] { v.phi = arcsin_or_zero(v.k * v.d * 2.0 / v.n / v.D); };
    const auto division_offset = [&] {
        division_angle();
        v.cos_phi = std::cos(v.phi);
        v.cos_last = std::cos(v.alpha);
        v.f = v.rho * (v.cos_phi - v.cos_last);
    };

    v.c = v.L - v.t * 2.0;
    out.add("所求的c=", v.c);
    v.d = v.W - v.t * 2.0;
    out.add("所求的d=", v.d);
    v.h3 = (v.H - std::sqrt(v.D * v.D - v.d * v.d) * 0.5) / std::sin(radians(v.O));
    out.add("所求的h3=", v.h3);
    v.h1 = v.h3 + v.t / std::tan(radians(v.O));
    out.add("所求的h1=", v.h1);
    v.h2 = v.h3 + (v.c + v.t) / std::tan(radians(v.O));
    out.add("所求的h2=", v.h2);
    table(out, one_step(v.n / 2.0), 0, [&] {
        v.sk = v.k * v.d / v.n;
        out.add_series("所求的s", v.k, "=", v.sk);
    });
    v.m = v.d / v.n;
    out.add("所求的m=", v.m);
    table(out, two_steps(v.n / 2.0), 0, [&] {
        v.alpha = arcsin_or_zero(v.k * v.d * 2.0 / v.n / v.D);
        out.add_series("所求的α", v.k, "=", degrees(v.alpha));
    });
    v.rho = v.D / 2.0 / std::sin(radians(v.O));
    v.cos_last = std::cos(v.alpha);
    v.f0 = v.rho * (1.0 - v.cos_last);
    table(out, two_steps(v.n / 2.0), 0, [&] {
        division_offset();
        out.add_series("所求的f", v.k, "=", v.f);
    });
    table(out, stored(v.n / 2.0), 1, [&] {
        division_offset();
        v.ak = (v.f0 - v.f) * std::cos(radians(v.O));
        out.add_series("所求的a", v.k, "=", v.ak);
    });
    table(out, stored(v.n / 2.0), 1, [&] {
        division_angle();
        v.bk = v.D * v.phi * pi_times_180 / pi_times_360;
        out.add_series("所求的b", v.k, "=", v.bk);
    });
    v.l3 = v.L1 + v.t / std::sin(radians(v.O));
    out.add("所求的l3=", v.l3);
    v.L4 = v.c / std::sin(radians(v.O));
    out.add("所求的L4=", v.L4);
}

void compute_rect_pipe_offset_oblique_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    v.L1 = boxes.number("编辑框30");
    v.l2 = boxes.number("编辑框31");
    v.l3 = boxes.number("编辑框32");  // not needed by the development
    v.W = boxes.number("编辑框33");
    v.H = boxes.number("编辑框34");
    v.theta = boxes.number("编辑框35");
    v.D = boxes.number("编辑框36");
    v.e = boxes.number("编辑框37");
    v.n = boxes.number("编辑框38");

    // The pipe's division k on the cylinder's arc from beta0 to beta1.
    const auto divisions = [] {
        v.delta = v.beta / v.n * v.k;
        v.delta_next = v.beta / v.n * (v.k + 1.0);
        v.hk = v.R / std::sin(radians(v.theta)) * (std::sin(v.delta + v.beta0) - std::sin(v.beta0));
        v.f = v.H - v.hk;
        v.l = v.H - v.L1 / std::tan(radians(v.theta)) - v.hk;
        v.mk = v.R * (std::cos(v.delta + v.beta0) - std::cos(v.delta_next + v.beta0));
        v.ak = v.hk * std::cos(radians(v.theta));
        v.bk = v.R * v.delta;
    };
    const auto list = [&](double count, double first, std::string_view open, Single& value) {
        table(out, count, first, [&] {
            divisions();
            out.add_series(open, v.k, ")=", value);
        });
    };

    v.R = v.D / 2.0;
    out.add("所求的R=", v.R);
    // The arc is measured around the cylinder's section from the horizontal
    // beside the far side of the pipe, so the pipe's side faces at e - W and e
    // from the axis (the latter as beta1 below) meet it at these angles.
    v.beta0 = arcsin_or_zero((v.e - v.W) / v.R) + half_pi;
    out.add("所求的β0=", degrees(v.beta0));
    v.beta1 = arcsin_or_zero(v.e / v.R) + half_pi;
    out.add("所求的β1=", degrees(v.beta1));
    v.beta = v.beta1 - v.beta0;
    out.add("所求的β=", degrees(v.beta));
    list(one_step(v.n), 0, "所求的h(", v.hk);
    list(one_step(v.n), 0, "所求的f(", v.f);
    list(one_step(v.n), 0, "所求的l(", v.l);
    table(out, v.n, 0, [&] {
        divisions();
        out.add_series("所求的m(", v.k + 1.0, ")=", v.mk);
    });
    list(v.n, 1, "所求的a(", v.ak);
    list(v.n, 1, "所求的b(", v.bk);
    v.s = v.l2 - (1.0 - std::sin(v.beta0)) * v.R / std::tan(radians(v.theta));
    out.add("所求的s=", v.s);
}

void compute_square_pipe_orthogonal_cone(const BoxTexts& boxes, ResultList& out)
{
    v.A = boxes.number("编辑框39");
    v.H = boxes.number("编辑框40");
    v.R = boxes.number("编辑框41");
    v.H1 = boxes.number("编辑框42");
    v.n = boxes.number("编辑框43");

    // The point of the square's side at division k (0 to 45 degrees from the
    // side's middle), its height on the cone above B and its distance along
    // the cone's generator from the base.
    const auto divisions = [] {
        const double angle = radians(v.step.angle(v.k));
        v.rk = v.A / (std::cos(angle) * 2.0);
        v.l = v.rk * std::sin(angle);
        v.ak = v.H1 - v.B - v.H1 * v.l / (v.R * std::sin(angle));
        v.f = (v.ak + v.B) * v.R0 / v.H1;
    };
    const auto list = [&](double count, double first, std::string_view open, Single& value) {
        v.step = DivisionStep(360.0, v.n * 8.0);
        table(out, count, first, [&] {
            divisions();
            out.add_series(open, v.k, ")=", value);
        });
    };

    // B: the height on the cone of the square's corners, the lowest points of
    // the intersection, A/(2 cos 45°) from the axis.
    v.B = v.H1 * (1.0 - v.A / (std::cos(radians(45.0)) * 2.0) / v.R);
    out.add("所求的B=", v.B);
    v.h = v.H - v.B;
    out.add("所求的h=", v.h);
    v.R0 = std::sqrt(v.H1 * v.H1 + v.R * v.R);
    out.add("所求的R0=", v.R0);
    v.m = v.R * two_pi / (v.n * 8.0);
    out.add("所求的m=", v.m);
    v.alpha = v.R * 360.0 / v.R0;
    out.add("所求的α=", v.alpha);
    list(one_step(v.n), 0, "所求的r(", v.rk);
    list(one_step(v.n), 0, "所求的l(", v.l);
    v.a0 = v.H1 * (1.0 - v.A / (v.R * 2.0)) - v.B;
    out.add("所求的a(0)=", v.a0);
    list(v.n, 1, "所求的a(", v.ak);
    v.f0 = (v.a0 + v.B) * v.R0 / v.H1;
    out.add("所求的f(0)=", v.f0);
    list(v.n, 1, "所求的f(", v.f);
}

void compute_twisted_45_square_pipe_orthogonal_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框44");
    v.H = boxes.number("编辑框45");
    v.D = boxes.number("编辑框46");  // a diameter despite its caption
    v.L1 = boxes.number("编辑框47");  // not needed by the development
    v.n = boxes.number("编辑框48");

    // How far the cylinder's point at angle a (radians from the top) lies
    // across from the square's side corner, half a diagonal off the axis.
    const auto off_corner = [](double a) { return v.L * 0.707 - v.R * std::sin(a); };

    v.R = v.D / 2.0;
    out.add("所求的R=", v.R);
    // beta: where the side corners, L·0.707 from the pipe's axis, meet the cylinder.
    v.beta = std::asin(v.L * 0.707 / v.R);
    out.add("所求的β=", degrees_pi_first(v.beta));
    v.m = v.beta * v.R * pi / (v.n * 90.0);
    out.add("所求的m=", degrees_pi_first(v.m));
    v.h = v.H - v.R;
    out.add("所求的h=", v.h);
    v.delta = v.beta * 2.0 / v.n;
    table(out, one_step(v.n / 2.0), 0, [&] {
        v.l = off_corner(v.delta * v.k);
        division_line(out, "所求的l(", ascii, close_to(v.l, 1.35383e-06), v.l);
    });
    v.delta = v.beta * 2.0 / v.n;
    table(out, stored(v.n / 2.0), 0, [&] {
        v.q0 = off_corner(v.delta * v.k);
        v.q1 = off_corner(v.delta * (v.k + 1.0));
        v.mk = (v.q0 - v.q1) * 1.414;
        out.add_series("所求的m(", v.k + 1.0, ")=", v.mk);
    });
    v.delta = v.beta * 2.0 / v.n;
    table(out, one_step(v.n / 2.0), 0, [&] {
        v.f = v.R * (1.0 - std::cos(v.delta * v.k));
        out.add_series("所求的f(", v.k + 1.0, ")=", v.f);
    });
}

void compute_round_pipe_orthogonal_square_column_tee(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框49");
    v.H = boxes.number("编辑框50");
    v.W = boxes.number("编辑框51");
    v.L = boxes.number("编辑框52");  // not needed by the development
    v.t = boxes.number("编辑框53");
    v.n = boxes.number("编辑框54");

    const auto quarter = [&](auto&& body) {
        v.step = DivisionStep(360.0, v.n);
        table(out, one_step(v.n / 4.0), 0, body);
    };

    v.a = v.W - v.t * 2.0;
    out.add("所求的a=", v.a);
    v.E = (v.D - v.t) * pi;
    out.add("所求的E=", v.E);
    v.m = v.E / v.n;
    out.add("所求的m=", v.m);
    v.r = (v.D - v.t * 2.0) / 2.0;
    out.add("所求的r=", v.r);
    v.h = v.H - v.W * 0.707;
    out.add("所求的h=", v.h);
    // f: how much longer than h the pipe's generator at division k is: the
    // column's faces fall at 45 degrees from its top edge, so by the
    // generator's distance r·sin from the plane of that edge.
    quarter([&] {
        v.f = v.r * std::sin(radians(v.step.angle(v.k)));
        out.add_series("所求的f(", v.k, ")=", v.f);
    });
    quarter([&] {
        const double angle = v.step.angle(v.k);
        v.bk = v.r * std::cos(radians(angle));
        division_line(out, "所求的b(", ascii, cosine_vanishes(angle), v.bk);
    });
    quarter([&] {
        v.ck = v.r * std::sin(radians(v.step.angle(v.k))) * 1.414;
        out.add_series("所求的c(", v.k, ")=", v.ck);
    });
}

void compute_round_pipe_oblique_square_column_tee(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框55");
    v.theta = boxes.number("编辑框56");
    v.H = boxes.number("编辑框57");
    v.L1 = boxes.number("编辑框58");
    v.W = boxes.number("编辑框59");
    v.n = boxes.number("编辑框60");
    v.L = boxes.number("编辑框97");

    const auto half = [&](auto&& body) {
        v.step = DivisionStep(360.0, v.n);
        table(out, one_step(v.n / 2.0), 0, body);
    };

    v.E = v.D * pi;
    out.add("所求的E＝", v.E);
    v.m = v.E / v.n;
    out.add("所求的m＝", v.m);
    v.R = v.D / 2.0;
    out.add("所求的R＝", v.R);
    v.T = std::tan(radians(v.theta));
    v.S = std::sin(radians(v.theta));
    v.C = std::cos(radians(v.theta));
    v.l = v.L1 - v.L - v.H / v.T - v.R * v.S + (v.H - v.W * 0.707 - v.R * v.C) / v.T;
    out.add("所求的l＝", v.l);
    half([&] {
        const double angle = radians(v.step.angle(v.k));
        v.f = (v.H - v.W * 0.707 - v.R * std::cos(angle) * std::cos(radians(v.theta)) + v.R * std::sin(angle))
              / std::sin(radians(v.theta));
        out.add_series("所求的f(", v.k, "）＝", v.f);
    });
    face_table(out, "所求的a(", full_width);
    half([&] {
        const double angle = v.step.angle(v.k);
        v.bk = v.L1 - v.L - v.l - v.R * std::cos(radians(angle)) / std::sin(radians(v.theta))
               - (v.W * 0.707 - v.R * std::sin(radians(angle))) / std::tan(radians(v.theta));
        division_line(out, "所求的b(", full_width, is_angle(angle, 0), v.bk);
    });
}

void compute_inverted_square_pyramid_orthogonal_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框61");
    v.W = boxes.number("编辑框62");
    v.H = boxes.number("编辑框63");
    v.D = boxes.number("编辑框64");
    v.L1 = boxes.number("编辑框65");  // not needed by the development
    v.n = boxes.number("编辑框66");
    v.H1 = boxes.number("编辑框98");

    // From the table of c on, the step is the division of phi in degrees.
    const auto half = [&](auto&& body) {
        v.step = DivisionStep::computed(v.phi * 180.0 / pi / v.n);
        table(out, one_step(v.n / 2.0), 0, body);
    };

    v.R = v.D / 2.0;
    out.add("所求的R＝", v.R);
    v.E = v.R * pi;
    out.add("所求的E＝", v.E);
    v.beta1 = std::atan(v.L / (v.H * 2.0)) * 2.0;
    out.add("所求的β1＝", degrees(v.beta1));
    v.beta2 = std::atan(v.W / (v.H * 2.0)) * 2.0;
    out.add("所求的β2＝", degrees(v.beta2));
    v.phi = (v.beta2 / 2.0 + arcsin_or_zero((v.H - v.H1) / v.R * std::sin(v.beta2 / 2.0))) * 2.0;
    out.add("所求的φ＝", degrees(v.phi));
    v.step = DivisionStep::computed(v.phi / v.n);
    table(out, one_step(v.n / 2.0), 0, [&] {
        v.bk = v.R * v.step.stored() * v.k * pi / 180.0;
        out.add_series("所求的b(", v.k, "）＝", degrees(v.bk));
    });
    half([&] {
        v.ck = v.R * std::sin(radians(v.step.angle(v.k)));
        out.add_series("所求的c(", v.k, "）＝", v.ck);
    });
    v.L3 = (v.H - v.H1 + v.R * std::cos(v.phi / 2.0)) * std::tan(v.beta1 / 2.0) * 2.0;
    out.add("所求的L3＝", v.L3);
    half([&] {
        v.ak = (v.H - v.H1 + v.R * std::cos(radians(v.step.angle(v.k)))) * std::tan(v.beta1 / 2.0) - v.L3 / 2.0;
        // The two values that count as zero here are kept as the workshop formula writes them.
        division_line(out, "所求的a(", full_width, close_to(v.ak, 7.98683e-07) || close_to(v.ak, 1.44123e-06), v.ak);
    });
    half([&] {
        v.dk = v.R * (1.0 - std::cos(radians(v.step.angle(v.k)))) / std::cos(v.beta1 / 2.0);
        out.add_series("所求的d(", v.k, "）＝", v.dk);
    });
    v.r1 = std::sqrt(v.L * v.L + v.W * v.W + v.H * v.H * 4.0) * 0.5;
    out.add("所求的r1＝", v.r1);
    v.r0 = std::sqrt(sq(v.L3 / 2.0) + sq(v.H - v.H1 + v.R * std::cos(v.phi / 2.0)) + sq(v.R * std::sin(v.phi / 2.0)));
    out.add("所求的r0＝", v.r0);
}

void compute_cylinder_orthogonal_square_pyramid(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框67");
    v.H = boxes.number("编辑框68");
    v.L = boxes.number("编辑框69");
    v.t = boxes.number("编辑框70");
    v.n = boxes.number("编辑框71");
    v.beta_deg = boxes.number("编辑框72");

    const auto eighth = [&](auto&& body) {
        v.step = DivisionStep(360.0, v.n);
        table(out, one_step(v.n / 8.0), 0, body);
    };
    const double beta = radians(v.beta_deg);

    v.R = v.D / 2.0;
    out.add("所求的R＝", v.R);
    v.A = v.t / std::sin(beta);
    out.add("所求的A＝", v.A);
    v.h = (v.L / 2.0 + v.A) * std::tan(beta);
    out.add("所求的h＝", v.h);
    v.E = (v.D + v.t) * pi;
    out.add("所求的E＝", v.E);
    v.m = v.E / v.n;
    out.add("所求的m＝", v.m);
    v.H1 = v.H - v.h + v.R * std::tan(beta) * 0.707;
    out.add("所求的H1＝", v.H1);
    eighth([&] {
        const double angle = v.step.angle(v.k);
        v.f = v.H - v.h + v.R * std::tan(beta) * std::cos(radians(angle)) - v.H1;
        division_line(out, "所求的f(", ascii, cosine_vanishes(angle), v.f);
    });
    v.H2 = std::sqrt(v.L * v.L / 4.0 + sq(v.h - v.t / std::cos(beta)));
    out.add("所求的H2＝", v.H2);
    v.H3 = v.H2 * (v.R - v.t * std::sin(beta)) * 2.0 / v.L;
    out.add("所求的H3＝", v.H3);
    eighth([&] {
        v.ak = v.R * std::sin(radians(v.step.angle(v.k)));
        out.add_series("所求的a(", v.k, ")=", v.ak);
    });
    // How far down the face's fall line division k's hole point lies from the
    // centre-line point: its run across the base, R·(1 - cos), over cos β.
    eighth([&] {
        v.bk = v.R / std::cos(beta) * (1.0 - std::cos(radians(v.step.angle(v.k))));
        out.add_series("所求的b(", v.k, ")=", v.bk);
    });
}

void compute_cylinder_level_square_pyramid(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框73");
    v.L = boxes.number("编辑框74");  // not needed by the development
    v.H1 = boxes.number("编辑框75");
    v.W = boxes.number("编辑框76");
    v.n = boxes.number("编辑框77");
    v.H = boxes.number("编辑框78");

    pipe_circle(out);
    v.R0 = std::sqrt(v.W * v.W * 0.5 + v.H * v.H);
    out.add("所求的R0＝", v.R0);
    v.step = DivisionStep(360.0, v.n);
    table(out, one_step(v.n / 2.0), 0, [&] {
        const double angle = radians(v.step.angle(v.k));
        v.f = v.W * 0.707 / v.H * (v.H - v.H1 - v.R * std::cos(angle)) - v.R * std::sin(angle);
        out.add_series("所求的f(", v.k, ")=", v.f);
    });
    face_table(out, "所求的b(", ascii);
    v.a0 = v.R0 * (v.H - v.H1 - v.R) / v.H;
    out.add("所求的a(0)=", v.a0);
    v.step = DivisionStep(360.0, v.n);
    table(out, stored(v.n / 2.0), 0, [&] {
        v.ak = v.R0 * v.R / v.H * (std::cos(radians(v.step.angle(v.k))) - std::cos(radians(v.step.angle(v.k + 1.0))));
        out.add_series("所求的a(", v.k + 1.0, ")=", v.ak);
    });
}

void compute_cylinder_offset_square_pyramid(const BoxTexts& boxes, ResultList& out)
{
    v.W = boxes.number("编辑框79");
    v.H1 = boxes.number("编辑框80");
    v.D = boxes.number("编辑框81");
    v.L = boxes.number("编辑框82");
    v.n = boxes.number("编辑框83");
    v.H = boxes.number("编辑框84");  // not needed by the development

    const auto half = [&](auto&& body) {
        v.step = DivisionStep(360.0, v.n);
        table(out, one_step(v.n / 2.0), 0, body);
    };
    const auto height = [] {
        const double angle = radians(v.step.angle(v.k));
        v.f = v.H1 * (v.W * 0.707 - v.L + v.R * (std::cos(angle) - std::sin(angle))) / (v.W * 0.707);
    };

    pipe_circle(out);
    v.R0 = std::sqrt(v.W * v.W * 0.5 + v.H1 * v.H1);
    out.add("所求的R0＝", v.R0);
    half([&] {
        height();
        out.add_series("所求的f(", v.k, ")=", v.f);
    });
    half([&] {
        height();
        v.ak = v.R0 * (1.0 - v.f / v.H1);
        out.add_series("所求的a(", v.k, ")=", v.ak);
    });
    face_table(out, "所求的b(", ascii);
}

void compute_cylinder_oblique_square_pyramid(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框85");
    v.H = boxes.number("编辑框86");
    v.H1 = boxes.number("编辑框87");
    v.beta_deg = boxes.number("编辑框88");
    v.D = boxes.number("编辑框89");
    v.H2 = boxes.number("编辑框90");
    v.n = boxes.number("编辑框99");

    const auto quarter = [&](auto&& body) {
        v.step = DivisionStep(360.0, v.n);
        table(out, one_step(v.n / 4.0), 0, body);
    };
    const double beta = radians(v.beta_deg);

    v.R = v.D / 2.0;
    out.add("所求的R＝", v.R);
    // theta: the slope of the pyramid's side faces, height H over half the base L.
    v.theta = std::atan(v.H * 2.0 / v.L);
    out.add("所求的θ＝", degrees(v.theta));
    v.phi = v.beta_deg - 90.0 + v.theta * 180.0 / pi;
    out.add("所求的φ＝", v.phi);
    v.E = v.D * pi;
    out.add("所求的E＝", v.E);
    v.m = v.E / v.n;
    out.add("所求的m＝", v.m);
    quarter([&] {
        const double angle = v.step.angle(v.k);
        v.f = v.R * std::cos(radians(angle)) * std::tan(radians(v.phi));
        division_line(out, "所求的f(", ascii, cosine_vanishes(angle), v.f);
    });
    v.L1 = v.L * (1.0 - v.H2 / v.H) * std::sin(v.theta) / (std::sin(pi - v.theta - beta) * 2.0);
    out.add("所求的L1＝", v.L1);
    v.L2 = (v.H1 - v.H2) / std::sin(beta) - v.L1;
    out.add("所求的L2＝", v.L2);
    v.h1 = std::sqrt(v.L * v.L / 4.0 + v.H * v.H);
    out.add("所求的h1＝", v.h1);
    v.h2 = (v.L1 * std::sin(beta) + v.H2) / std::sin(v.theta);
    out.add("所求的h2＝", v.h2);
    quarter([&] {
        v.ak = v.R * std::sin(radians(v.step.angle(v.k)));
        out.add_series("所求的a(", v.k, ")=", v.ak);
    });
    quarter([&] {
        const double angle = v.step.angle(v.k);
        v.bk = v.R * std::cos(radians(angle)) / std::cos(radians(v.phi));
        division_line(out, "所求的b(", ascii, cosine_vanishes(angle), v.bk);
    });
}

void compute_rect_pipe_transverse_right_cone(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框91");
    v.d = boxes.number("编辑框92");
    v.H1 = boxes.number("编辑框93");
    v.H2 = boxes.number("编辑框94");
    v.H3 = boxes.number("编辑框95");
    v.W = boxes.number("编辑框96");  // not needed by the development
    v.L = boxes.number("编辑框100");
    v.t = boxes.number("编辑框101");

    // H: the height of the apex of the cone's inner face above its base; the
    // frustum is H1 + H2 + H3 high, from inner radius D/2 - t to d/2 - t.
    v.H = (v.D / 2.0 - v.t) * (v.H1 + v.H2 + v.H3) / ((v.D / 2.0 - v.t) - (v.d / 2.0 - v.t));
    out.add("所求的H＝", v.H);
    v.R0 = std::sqrt(v.H * v.H + sq(v.D / 2.0 - v.t));
    out.add("所求的R0＝", v.R0);
    v.phi = (v.D - v.t) * 90.0 / v.R0;
    out.add("所求的φ＝", v.phi);
    v.c1 = v.R0 * v.H1 / v.H;
    out.add("所求的c1＝", v.c1);
    v.c2 = v.R0 * v.H2 / v.H;
    out.add("所求的c2＝", v.c2);
    v.c3 = v.R0 * v.H3 / v.H;
    out.add("所求的c3＝", v.c3);
    v.a = v.H2 - v.t * 2.0;
    out.add("所求的a＝", v.a);
    v.b = v.L - v.t * 2.0;
    out.add("所求的b＝", v.b);
    v.r1 = (v.D / 2.0 - v.t) * (v.H - v.H1 - v.H2) / v.H;
    out.add("所求的r1＝", v.r1);
    v.r2 = (v.D / 2.0 - v.t) * (v.H - v.H1) / v.H;
    out.add("所求的r2＝", v.r2);
}

const WindowDesc& plane_curved_intersection_window()
{
    static const WindowDesc w{
        "PlaneCurvedIntersectionWindow",
        "展板匠（平面和曲面相贯窗口）",
        7,
        {50, 50, 924, 654},
        "平曲相贯夹",
        {0, 0, 920, 624},
        {},
        14,
        {
            page("cylinder_orthogonal_two_section_rect_elbow", "图片框1",
                 {{"上口直径D", "编辑框1"},
                  {"下口宽H1", "编辑框5"},
                  {"上口高H\r\n", "编辑框2"},
                  {"下部宽W\r\n", "编辑框6"},
                  {"两管角度B", "编辑框3"},
                  {"材料厚t", "编辑框7"},
                  {"下管长L\r\n", "编辑框4"},
                  {"多少等分n", "编辑框8"}},
                 "按钮1", compute_cylinder_orthogonal_two_section_rect_elbow, "列表框1"),
            page("small_cylinder_into_v_shaped_top_large_cylinder", "图片框2",
                 {{"下口直径D", "编辑框9"},
                  {"高度H3", "编辑框13"},
                  {"上口直径d", "编辑框10"},
                  {"上部多少等分n1", "编辑框14"},
                  {"高度H1 ", "编辑框11"},
                  {"下部多少等分n2", "编辑框15"},
                  {"高度H2", "编辑框12"}},
                 "按钮2", compute_small_cylinder_into_v_shaped_top_large_cylinder, "列表框2"),
            page("square_pipe_orthogonal_cylinder_tee", "图片框3",
                 {{"下口直径D", "编辑框16"},
                  {"材料厚度t", "编辑框20"},
                  {"上口宽L", "编辑框17"},
                  {"高度H", "编辑框19"},
                  {"下口宽L1", "编辑框18"}},
                 "按钮3", compute_square_pipe_orthogonal_cylinder_tee, "列表框3"),
            page("rect_pipe_oblique_cylinder_tee", "图片框4",
                 {{"上口直径L", "编辑框21"},
                  {"下口直径D", "编辑框22"},
                  {"上口宽W", "编辑框23"},
                  {"下部宽L2", "编辑框24"},
                  {"两管角度O", "编辑框25"},
                  {"材料厚t", "编辑框26"},
                  {"高度H", "编辑框27"},
                  {"多少等分n", "编辑框28"},
                  {"长度L1", "编辑框29"}},
                 "按钮4", compute_rect_pipe_oblique_cylinder_tee, "列表框4"),
            page("rect_pipe_offset_oblique_cylinder_tee", "图片框5",
                 {{"上口直径L1", "编辑框30"},
                  {"两管角度θ", "编辑框35"},
                  {"上口宽l2", "编辑框31"},
                  {"下部直径D", "编辑框36"},
                  {"下部宽l3", "编辑框32"},
                  {"上部偏心距e", "编辑框37"},
                  {"宽度W", "编辑框33"},
                  {"多少等分n", "编辑框38"},
                  {"长度H", "编辑框34"}},
                 "按钮5", compute_rect_pipe_offset_oblique_cylinder_tee, "列表框5"),
            page("square_pipe_orthogonal_cone", "图片框6",
                 {{"上口宽A", "编辑框39"},
                  {"下部虚高H1", "编辑框42"},
                  {"高度H", "编辑框40"},
                  {"多少等分n", "编辑框43"},
                  {"下部半径R", "编辑框41"}},
                 "按钮6", compute_square_pipe_orthogonal_cone, "列表框6"),
            page("twisted_45_square_pipe_orthogonal_cylinder_tee", "图片框7",
                 {{"上口宽L", "编辑框44"},
                  {"下部宽度L1", "编辑框47"},
                  {"高度H", "编辑框45"},
                  {"多少等分n", "编辑框48"},
                  {"下部半径D", "编辑框46"}},
                 "按钮7", compute_twisted_45_square_pipe_orthogonal_cylinder_tee, "列表框7"),
            page("round_pipe_orthogonal_square_column_tee", "图片框8",
                 {{"上部直径D", "编辑框49"},
                  {"下部宽度L", "编辑框52"},
                  {"高度H", "编辑框50"},
                  {"材料厚度t", "编辑框53"},
                  {"下口宽W", "编辑框51"},
                  {"多少等分n", "编辑框54"}},
                 "按钮8", compute_round_pipe_orthogonal_square_column_tee, "列表框8"),
            page("round_pipe_oblique_square_column_tee", "图片框9",
                 {{"上部直径D", "编辑框55"},
                  {"下部宽度L1", "编辑框58"},
                  {"两件角度θ", "编辑框56"},
                  {"下口宽W", "编辑框59"},
                  {"高度H", "编辑框57"},
                  {"多少等分n", "编辑框60"},
                  {"交线宽度L", "编辑框97"}},
                 "按钮9", compute_round_pipe_oblique_square_column_tee, "列表框9"),
            page("inverted_square_pyramid_orthogonal_cylinder_tee", "图片框10",
                 {{"上部长度L", "编辑框61"},
                  {"柱管直径D", "编辑框64"},
                  {"上部宽度W", "编辑框62"},
                  {"下部宽度L1", "编辑框65"},
                  {"高度H", "编辑框63"},
                  {"多少等分n", "编辑框66"},
                  {"高度H1", "编辑框98"}},
                 "按钮10", compute_inverted_square_pyramid_orthogonal_cylinder_tee, "列表框10"),
            page("cylinder_orthogonal_square_pyramid", "图片框11",
                 {{"上部直径D", "编辑框67"},
                  {"材料厚度t", "编辑框70"},
                  {"高度H", "编辑框68"},
                  {"多少等分n", "编辑框71"},
                  {"下部宽度L", "编辑框69"},
                  {"棱锥角度β", "编辑框72"}},
                 "按钮11", compute_cylinder_orthogonal_square_pyramid, "列表框11"),
            page("cylinder_level_square_pyramid", "图片框12",
                 {{"柱管直径D", "编辑框73"},
                  {"下部宽度W", "编辑框76"},
                  {"宽度L", "编辑框74"},
                  {"多少等分n", "编辑框77"},
                  {"高度H1", "编辑框75"},
                  {"高度H", "编辑框78"}},
                 "按钮12", compute_cylinder_level_square_pyramid, "列表框12"),
            page("cylinder_offset_square_pyramid", "图片框13",
                 {{"下口宽W", "编辑框79"},
                  {"上部宽度L", "编辑框82"},
                  {"高度H1", "编辑框80"},
                  {"多少等分n", "编辑框83"},
                  {"上部直径D", "编辑框81"},
                  {"高度H", "编辑框84"}},
                 "按钮13", compute_cylinder_offset_square_pyramid, "列表框13"),
            page("cylinder_oblique_square_pyramid", "图片框14",
                 {{"下部宽度L", "编辑框85"},
                  {"两件角度β", "编辑框88"},
                  {"高度H", "编辑框86"},
                  {"上部直径D", "编辑框89"},
                  {"斜管高度H1", "编辑框87"},
                  {"多少等分n", "编辑框99"},
                  {"交线高度H2", "编辑框90"}},
                 "按钮14", compute_cylinder_oblique_square_pyramid, "列表框14"),
            page("rect_pipe_transverse_right_cone", "图片框15",
                 {{"下部直径D", "编辑框91"},
                  {"长度W", "编辑框96"},
                  {"上口直径d", "编辑框92"},
                  {"宽度L", "编辑框100"},
                  {"高度H1", "编辑框93"},
                  {"材料厚度t", "编辑框101"},
                  {"高度H2", "编辑框94"},
                  {"高度H3", "编辑框95"}},
                 "按钮15", compute_rect_pipe_transverse_right_cone, "列表框15"),
        },
        {print_button(7)},
    };
    return w;
}

}  // namespace sheet
