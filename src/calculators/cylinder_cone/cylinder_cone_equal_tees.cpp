// Equal-diameter cylinder tees: a trouser tee, tees with oblique or
// four-section branches and tees whose crotch is filled by a gusset. Each page
// prints the developed circumference, the arc of one division and the
// ordinates of its cut lines over the divisions of the circle.
#include <cmath>
#include <functional>
#include <string_view>

#include "calculators/cylinder_cone/cylinder_cone_fitting_window.h"
#include "core/angles.h"
#include "core/conventions.h"
#include "core/division_table.h"

namespace sheet {

namespace {

// The window's calculation variables these pages use; a letter means what the
// page computing it says.
// No compute procedure reads a value an earlier press left: each sets a variable before reading it.
struct Variables {
    Single D, d, t, n, L, L1, L2, H, H1, H2, H3, R;
    Single E, m, r, r1, a, b, a0, theta1, theta2;
    Single f, l, g;         // table values
    Single c1, c2, s1, s2;  // ends of one chord of the gusset's edge
    DivisionStep step;            // degrees between neighbouring divisions
    Single k;               // division index of a table
};

Variables v;

constexpr double pi_over_8 = 0.3926990816875;
constexpr double pi_over_3 = 1.0471975511666667;
constexpr double five_pi_over_24 = 0.6544984694791667;

using Term = std::function<double(double)>;

// One table of ordinates over the divisions of the circle: below 90 degrees
// the term of the division's cosine, at 90 degrees a zero line and, where the
// page has one, the second term from 90 to 180 degrees.
void cosine_table(ResultList& out, std::string_view label, Single& value, double passes, double first_k,
                  const Term& term, const Term& beyond = {})
{
    v.step = DivisionStep(360.0, v.n);
    division_table(out, v.step, v.k, first_k, passes, [&](double w) {
        if (at_least(w, -angle_tolerance) && less(w - 90.0, -angle_tolerance)) {
            value = term(std::cos(radians(w)));
            out.add_series(label, v.k, ")=", value);
        }
        if (is_angle(w, 90.0)) {
            value = 0.0;
            out.add_series(label, v.k, ")=", value);
        }
        if (beyond && greater(w - 90.0, angle_tolerance) && !greater(w - 180.0, angle_tolerance)) {
            value = beyond(std::cos(radians(w)));
            out.add_series(label, v.k, ")=", value);
        }
    });
}

// The quarter tables, k = 0 up to 90 degrees.
void quarter_table(ResultList& out, std::string_view label, Single& value, const Term& term)
{
    cosine_table(out, label, value, v.n / 4.0 + 1.0, 0.0, term);
}

// The developed circumference and the arc of one division, every page's first lines.
void circumference(double developed)
{
    v.E = developed;
    v.m = v.E / v.n;
}

// Branches built of sections whose ends are cut at 15 degrees about the bend
// radius R: H1 = R·tan 15° is half a section's length on its centre line.
void fifteen_degree_sections(ResultList& out)
{
    circumference(v.D * pi);
    v.H1 = v.R * std::tan(pi_over_12);
    v.H = v.H1 * 2.0;
    out.add("所求的E=", v.E);
    out.add("所求的m=", v.m);
    out.add("所求的H1=", v.H1);
    out.add("所求的H=", v.H);
}

// Gusset tees: the joints at the gusset's two ends are cut at half of the
// turns theta1 and theta2; the gusset's axis spans a across and b up.
void gusset_cuts(ResultList& out, std::string_view length_label, const Single& length)
{
    v.r = v.D * std::tan(v.theta1 / 2.0) * 0.5;
    v.r1 = v.D * std::tan(v.theta2 / 2.0) * 0.5;
    out.add("所求的E=", v.E);
    out.add("所求的m=", v.m);
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add(length_label, length);
    out.add("所求的θ1=", degrees(v.theta1));
    out.add("所求的θ2=", degrees(v.theta2));
    out.add("所求的r=", v.r);
    out.add("所求的r1=", v.r1);
}

}  // namespace

void compute_equal_trouser_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框38");
    v.d = boxes.number("编辑框39");  // d, L and H1 are drawing dimensions only
    v.L = boxes.number("编辑框40");
    v.H1 = boxes.number("编辑框41");
    v.t = boxes.number("编辑框42");
    v.n = boxes.number("编辑框43");

    circumference((v.D - v.t) * pi);
    // The legs turn 60 degrees from the trunk, so the joint is cut at 30
    // degrees: on the outer face (full radius) below 90, the inner beyond.
    v.r = (v.D / 2.0 - v.t) * std::tan(pi_over_6);
    v.r1 = (v.D / 2.0) * std::tan(pi_over_6);
    out.add("所求的E=", v.E);
    out.add("所求的m=", v.m);
    out.add("所求的r=", v.r);
    out.add("所求的r1=", v.r1);
    cosine_table(
        out, "所求的f(", v.f, v.n / 2.0 + 1.0, 0.0, [](double c) { return v.r1 * c; },
        [](double c) { return -v.r * c; });
}

void compute_equal_cylinder_tee_with_oblique_branch(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框44");
    v.L = boxes.number("编辑框45");  // L is a drawing dimension only
    v.R = boxes.number("编辑框46");
    v.n = boxes.number("编辑框47");

    fifteen_degree_sections(out);
    quarter_table(out, "所求的f(", v.f, [](double c) { return v.D * c * std::tan(five_pi_over_24) * 0.5; });
}

void compute_four_section_equal_right_angle_two_way_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框48");
    v.R = boxes.number("编辑框49");
    v.n = boxes.number("编辑框50");

    fifteen_degree_sections(out);
    quarter_table(out, "所求的f(", v.f, [](double c) { return v.D * c * std::tan(pi_over_3) * 0.5; });
    quarter_table(out, "所求的l(", v.l, [](double c) { return v.D * c * std::tan(pi_over_12) * 0.5; });
}

void compute_equal_y_shaped_gusset_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框51");
    v.H = boxes.number("编辑框52");  // H is a drawing dimension only
    v.H1 = boxes.number("编辑框53");
    v.H2 = boxes.number("编辑框54");
    v.n = boxes.number("编辑框55");

    circumference(v.D * pi);
    v.r = v.D * std::tan(pi_over_8) * 0.5;
    v.a = v.H1 - v.H2;
    v.L = std::sqrt(2.0) * v.a;
    out.add("所求的E=", v.E);
    out.add("所求的m=", v.m);
    out.add("所求的r=", v.r);
    out.add("所求的a=", v.a);
    out.add("所求的L=", v.L);
    quarter_table(out, "所求的f(", v.f, [](double c) { return v.r * c; });
}

void compute_equal_gusset_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框56");
    v.H = boxes.number("编辑框57");
    v.H1 = boxes.number("编辑框58");
    v.n = boxes.number("编辑框59");

    circumference(v.D * pi);
    v.a = v.H - v.H1;
    v.L = std::sqrt(3.0) * v.a;
    out.add("所求的E=", v.E);
    out.add("所求的m=", v.m);
    out.add("所求的a=", v.a);
    out.add("所求的L=", v.L);
    quarter_table(out, "所求的f(", v.f, [](double c) { return v.D * c * std::tan(pi_over_12) * 0.5; });
}

void compute_equal_orthogonal_gusset_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框60");
    v.H = boxes.number("编辑框61");
    v.H1 = boxes.number("编辑框62");
    v.L = boxes.number("编辑框63");  // L is a drawing dimension only
    v.L1 = boxes.number("编辑框64");
    v.n = boxes.number("编辑框65");

    circumference(v.D * pi);
    v.a = v.L1 / 2.0;
    v.b = v.H - v.H1;
    v.L2 = std::sqrt(sq(v.L1 / 2.0) + sq(v.b));
    // The gusset's axis runs L1/2 across and b up: θ1 is its lean from the
    // upright, θ2 from the level; each joint is cut at half its turn.
    v.theta1 = std::atan(v.L1 / (v.b * 2.0));
    v.theta2 = std::atan(v.b * 2.0 / v.L1);
    gusset_cuts(out, "所求的L2=", v.L2);
    quarter_table(out, "所求的f(", v.f, [](double c) { return v.r * c; });
    quarter_table(out, "所求的l(", v.l, [](double c) { return v.r1 * c; });
}

void compute_t_shaped_equal_gusset_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框66");
    v.L = boxes.number("编辑框67");
    v.L1 = boxes.number("编辑框68");
    v.H = boxes.number("编辑框69");  // H is a drawing dimension only
    v.H1 = boxes.number("编辑框70");
    v.H2 = boxes.number("编辑框71");
    v.n = boxes.number("编辑框72");

    circumference(v.D * pi);
    v.a = v.L - v.L1;
    v.b = v.H1 - v.H2;
    v.H3 = std::sqrt(sq(v.a) + sq(v.b));
    // The gusset's axis runs L − L1 across and H1 − H2 up: θ1 is its lean
    // from the level, θ2 from the upright; each joint is cut at half its turn.
    v.theta1 = std::atan((v.H1 - v.H2) / (v.L - v.L1));
    v.theta2 = std::atan(v.a / v.b);
    gusset_cuts(out, "所求的H3=", v.H3);
    quarter_table(out, "所求的f(", v.f, [](double c) { return v.D * c * 0.5; });
    quarter_table(out, "所求的g(", v.g, [](double c) { return v.r * c; });
    quarter_table(out, "所求的l(", v.l, [](double c) { return v.r1 * c; });
}

void compute_orthogonal_equal_cylinder_tee_with_gusset(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框73");
    v.H = boxes.number("编辑框74");
    v.L = boxes.number("编辑框75");
    v.H1 = boxes.number("编辑框76");
    v.L1 = boxes.number("编辑框77");
    v.n = boxes.number("编辑框78");

    circumference(v.D * pi);
    // How far along the branch, from the main pipe's axis, the gusset reaches:
    // the branch's length less its plain part.
    v.r = v.L - v.L1;
    // The gusset's slant edge, from the main pipe's face at height H − H1
    // down to the branch's top at r.
    v.a0 = std::sqrt(sq(v.r - v.D / 2.0) + sq(v.H - v.H1 - v.D / 2.0));
    out.add("所求的E=", v.E);
    out.add("所求的m=", v.m);
    out.add("所求的r=", v.r);
    quarter_table(out, "所求的f(", v.f, [](double c) { return v.r * c; });
    out.add("所求的a0=", v.a0);
    cosine_table(out, "所求的a(", v.a, v.n / 4.0, 1.0, [](double c) { return v.a0 * c; });

    // Half the chords between neighbouring divisions of the gusset's edge.
    v.step = DivisionStep(360.0, v.n);
    division_table(out, v.step, v.k, v.n / 4.0, [&] {
        v.c1 = v.a0 * std::cos(radians(v.step.angle(v.k)));
        v.c2 = v.a0 * std::cos(radians(v.step.angle(v.k + 1.0)));
        v.s1 = std::sin(radians(v.step.angle(v.k)));
        v.s2 = std::sin(radians(v.step.angle(v.k + 1.0)));
        v.b = std::sqrt(sq(v.c1 - v.c2) * sq(v.a0 + std::sqrt(2.0) * v.D) / (v.a0 * v.a0) +
                        (v.D * v.D) * sq(v.s2 - v.s1)) *
              0.5;
        out.add_series("所求的b(", v.k, ")=", v.b);
    });
}

}  // namespace sheet
