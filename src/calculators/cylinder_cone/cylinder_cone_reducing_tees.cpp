// Reducing cylinder tees and crosses, a cone branch on a cylinder and a
// trouser tee of two oblique cones. The cylinder pages give the hole in the
// main pipe (arc round it and place along it) and the branch's generators;
// the cone pages give true generator lengths over the divisions of the base.
#include <cmath>
#include <string_view>

#include "calculators/cylinder_cone/cylinder_cone_fitting_window.h"
#include "core/angles.h"
#include "core/arc_guard.h"
#include "core/conventions.h"
#include "core/division_table.h"

namespace sheet {

namespace {

// The window's calculation variables these pages use, kept for the whole run;
// a letter means what the page computing it says.
// No compute procedure reads a value an earlier press left: each sets a variable before reading it.
struct Variables {
    Single D, d, L, L1, H, H1, e, theta, beta, n;
    Single R, r, E, E1, m, A, F, S, be, R0;
    Single a0, alpha, phi, phi1, gamma, kappa;
    Single f, a, b, g, l;  // table values (the trouser tee's e is one too)
    DivisionStep step;           // degrees between neighbouring divisions
    Single k;              // division index of a table
};

Variables v;

// A table over the n divisions of the circle, the step set afresh.
template <class Body>
void division_table(ResultList& out, double passes, Body&& body)
{
    v.step = DivisionStep(360.0, v.n);
    sheet::division_table(out, v.step, v.k, passes, body);
}

// ---- oblique, offset reducing tee ----------------------------------------

// Where the branch's generator at division w meets the main pipe, as an angle
// round the main pipe counted from the hole's first point (division 270).
void tee_alpha(double w)
{
    v.alpha = arcsin_or_zero((v.r * std::sin(radians(w)) + v.e) / v.R) + v.a0;
}

// Inputs, header quantities and header lines common to both buttons.
void tee_header(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框79");
    v.L = boxes.number("编辑框80");  // L, H and L1 place the branch, they do not shape the cut
    v.d = boxes.number("编辑框81");
    v.H = boxes.number("编辑框82");
    v.theta = boxes.number("编辑框83");
    v.e = boxes.number("编辑框84");
    v.L1 = boxes.number("编辑框85");
    v.n = boxes.number("编辑框86");

    v.R = v.D / 2.0;
    v.r = v.d / 2.0;
    // The branch's generator at division 270 lies e - r across the main axis:
    // the hole's first point, a0 round the main pipe from its top line. α
    // counts round the main pipe from that point, A from the side line to it.
    v.a0 = arcsin_or_zero((v.r - v.e) / v.R);
    v.E = v.D * pi;
    v.A = (v.R * (90.0 - v.a0 * 180.0 / pi)) * pi / 180.0;
    v.E1 = v.d * pi;
    v.m = v.E1 / v.n;
    v.theta = v.theta * pi / 180.0;
    out.add("所求的R=", v.R);
    out.add("所求的r=", v.r);
    out.add("所求的a0=", degrees(v.a0));
    out.add("所求的E=", v.E);
    out.add("所求的A=", v.A);
    out.add("所求的E1=", v.E1);
    out.add("所求的m=", v.m);
}

void tee_alpha_table(ResultList& out)
{
    division_table(out, v.n + 1.0, [&](double w) {
        tee_alpha(w);
        if (is_angle(w, 270.0))
            out.add_fixed("所求的α(", v.k, ")=0");
        else
            out.add_series("所求的α(", v.k, ")=", degrees(v.alpha));
    });
}

// The arc round the main pipe to each point of the hole.
void tee_arc_table(ResultList& out)
{
    division_table(out, v.n + 1.0, [&](double w) {
        tee_alpha(w);
        v.b = v.R * v.alpha * pi / 180.0;
        if (is_angle(w, 270.0))
            out.add_fixed("所求的b(", v.k, ")=0");
        else
            out.add_series("所求的b(", v.k, ")=", v.b * 180.0 / pi);
    });
}

// The place of the hole's point along the main pipe, for a branch at θ.
void oblique_tee_place(double w)
{
    tee_alpha(w);
    v.a = (v.R * std::cos(v.alpha - v.a0) - v.r * std::cos(radians(w)) / std::cos(v.theta)) / std::tan(v.theta);
}

}  // namespace

void compute_reducing_oblique_offset_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    tee_header(boxes, out);
    tee_alpha_table(out);
    division_table(out, v.n + 1.0, [&](double w) {
        oblique_tee_place(w);
        out.add_series("所求的a(", v.k, ")=", v.a);
    });
    tee_arc_table(out);
    division_table(out, v.n + 1.0, [&](double w) {
        oblique_tee_place(w);
        v.f = v.r * std::cos(radians(w)) * std::tan(v.theta) + v.a / std::cos(v.theta);
        out.add_series("所求的f(", v.k, ")=", v.f);
    });
}

void compute_reducing_oblique_offset_cylinder_tee_right_angle(const BoxTexts& boxes, ResultList& out)
{
    tee_header(boxes, out);
    tee_alpha_table(out);
    division_table(out, v.n + 1.0, [&](double w) {
        v.a = -v.r * std::cos(radians(w));
        if (is_angle(w, 90.0) || is_angle(w, 270.0))
            out.add_fixed("所求的a(", v.k, ")=0");
        else
            out.add_series("所求的a(", v.k, ")=", v.a);
    });
    tee_arc_table(out);
    division_table(out, v.n + 1.0, [&](double w) {
        tee_alpha(w);
        v.f = v.R * std::cos(v.alpha - v.a0);
        out.add_series("所求的f(", v.k, ")=", v.f);
    });
}

// ---- offset reducing cross -------------------------------------------------

namespace {

// e runs from the main pipe's side line to the branch's axis, so the
// branch's generator at division w lies (R - e) + r·cos sideways of the main
// pipe's crown: 0 at a0, where the generator passes over the crown, and
// negative past it, where the generator meets the main pipe on the far side.
void cross_length(double w) { v.f = (v.R - v.e) + v.r * std::cos(radians(w)); }

// The same point as an angle round the main pipe, from its crown.
void cross_angle(double w)
{
    cross_length(w);
    v.phi = arcsin_or_zero(v.f / v.R);
}

}  // namespace

void compute_reducing_offset_cylinder_cross(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框87");
    v.d = boxes.number("编辑框88");
    v.L = boxes.number("编辑框89");  // L, L1, H and H1 place the branches only
    v.L1 = boxes.number("编辑框90");
    v.H = boxes.number("编辑框91");
    v.H1 = boxes.number("编辑框92");
    v.e = boxes.number("编辑框93");
    v.n = boxes.number("编辑框94");

    v.R = v.D / 2.0;
    v.r = v.d / 2.0;
    v.E = v.D * pi;
    v.E1 = v.d * pi;
    v.m = v.E1 / v.n;
    out.add("所求的R=", v.R);
    out.add("所求的r=", v.r);
    out.add("所求的E=", v.E);
    out.add("所求的E1=", v.E1);
    out.add("所求的m=", v.m);
    division_table(out, v.n / 4.0, [&](double w) {
        cross_length(w);
        out.add_series("所求的f(", v.k, ")=", v.f);
    });
    v.a0 = arccos_or_zero((v.e - v.R) / v.r);
    v.F = v.r * v.a0 * 2.0;
    out.add("所求的a0=", degrees(v.a0));
    out.add("所求的F=", v.F);
    division_table(out, v.n / 4.0, [&](double w) {
        cross_angle(w);
        out.add_series("所求的φ(", v.k, ")=", degrees(v.phi));
    });
    division_table(out, v.n / 4.0, [&](double w) {
        cross_angle(w);
        v.a = v.R * v.phi;
        out.add_series("所求的a(", v.k, ")=", v.a);
    });
    division_table(out, v.n / 4.0, [&](double w) {
        v.b = v.r * std::sin(radians(w));
        out.add_series("所求的b(", v.k, ")=", v.b);
    });
    v.be = v.r * std::sin(v.a0);
    out.add("所求的be=", v.be);
}

// ---- cone branch meeting a cylinder at a right angle ---------------------

namespace {

// The cone's generator at division w seen along the cylinder's axis: φ its
// slope against the cone's base, γ and β the angles of the triangle apex -
// cylinder axis - point where it meets the cylinder (β counted at the axis
// from the cylinder's lowest line).
void cone_phi(double w) { v.phi = std::atan(v.H1 / (v.r * std::cos(radians(w)))); }
void cone_gamma() { v.gamma = arccos_or_zero((v.H1 - v.H) * std::cos(v.phi) / v.R); }
void cone_beta() { v.beta = pi - v.phi - v.gamma; }
// The same generator seen across the cylinder's axis.
void cone_phi1(double w) { v.phi1 = std::atan(v.H1 / (v.r * std::sin(radians(w)))); }

}  // namespace

void compute_orthogonal_cone_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框95");
    v.d = boxes.number("编辑框96");
    v.H = boxes.number("编辑框97");
    v.H1 = boxes.number("编辑框98");
    v.n = boxes.number("编辑框99");

    v.R = v.D / 2.0;
    v.r = v.d / 2.0;
    out.add("所求的R=", v.R);
    out.add("所求的r=", v.r);
    const double passes = v.n / 4.0 + 1.0;
    division_table(out, passes, [&](double w) {
        cone_phi(w);
        out.add_series("所求的φ(", v.k, ")=", degrees_pi_first(v.phi));
    });
    division_table(out, passes, [&](double w) {
        cone_phi1(w);
        // The label's ")`=" is kept as the workshop formula writes it.
        out.add_series("所求的φ(", v.k, ")`=", degrees_pi_first(v.phi1));
    });
    division_table(out, passes, [&](double w) {
        cone_phi(w);
        cone_gamma();
        out.add_series("所求的γ(", v.k, ")=", degrees_pi_first(v.gamma));
    });
    division_table(out, passes, [&](double w) {
        cone_phi(w);
        cone_gamma();
        if (is_angle(w, 90.0)) {
            out.add_series("所求的β(", v.k, ")=", 0);
        } else {
            cone_beta();
            out.add_series("所求的β(", v.k, ")=", degrees(v.beta));
        }
    });
    division_table(out, passes, [&](double w) {
        cone_phi1(w);
        cone_phi(w);
        cone_gamma();
        cone_beta();
        if (is_angle(w, 0.0)) {
            out.add_series("所求的a(", v.k, ")=", 0);
        } else {
            v.a = (v.H1 - v.H + v.R * std::cos(v.beta)) / std::tan(v.phi1);
            out.add_series("所求的a(", v.k, ")=", v.a);
        }
    });
    division_table(out, passes, [&](double w) {
        cone_phi(w);
        cone_gamma();
        cone_beta();
        if (is_angle(w, 90.0)) {
            out.add_series("所求的b(", v.k, ")=", 0);
        } else {
            v.b = v.R * v.beta;
            out.add_series("所求的b(", v.k, ")=", v.b);
        }
    });
    division_table(out, passes, [&](double w) {
        cone_phi(w);
        v.kappa = std::atan(v.H1 / (v.r * std::cos(radians(v.step.angle(0.0)))));
        cone_gamma();
        cone_beta();
        if (at_least(w, -angle_tolerance) && less(w - 90.0, -angle_tolerance)) {
            v.f = std::tan(v.phi) * (v.r * std::cos(radians(w)) - v.R * std::sin(v.beta)) / std::sin(v.kappa);
            out.add_series("所求的f(", v.k, ")=", v.f);
        }
        if (is_angle(w, 90.0)) {
            v.f = (v.H - v.R) / std::sin(v.kappa);
            out.add_series("所求的f(", v.k, ")=", v.f);
        }
    });
    v.R0 = std::sqrt(sq(v.r) + sq(v.H1));
    v.theta = v.d * 180.0 / v.R0;
    v.S = v.R0 * std::sin(v.theta * pi / 360.0) * 2.0;
    v.m = v.d * pi / v.n;
    out.add("所求的R0=", v.R0);
    out.add("所求的θ=", v.theta);
    out.add("所求的S=", v.S);
    out.add("所求的m=", v.m);
}

// ---- trouser tee of two oblique cones -------------------------------------

namespace {

// Generator lengths of the leg at division w: g from the base circle to the
// apex, l from the end circle to the apex.
void leg_g(double w)
{
    const double c = std::cos(radians(w)), s = std::sin(radians(w));
    v.g = std::sqrt(sq(v.L + v.R * c) + sq(v.R * s) + sq(v.H1));
}

void leg_l(double w)
{
    const double c = std::cos(radians(w)), s = std::sin(radians(w));
    v.l = std::sqrt(sq(v.L1 + v.r * c) + sq(v.r * s) + sq(v.H1 - v.H));
}

// The part of generator g beyond the plane where the two legs meet.
void leg_cut(double w)
{
    const double c = std::cos(radians(w));
    v.e = v.g * v.R * c / (v.L + v.R * c);
}

}  // namespace

void compute_trouser_elliptic_cone_tee(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框100");
    v.d = boxes.number("编辑框101");
    v.beta = boxes.number("编辑框102");
    v.H = boxes.number("编辑框103");
    v.n = boxes.number("编辑框104");

    v.R = v.D / 2.0;
    v.r = v.d / 2.0;
    v.m = v.D * pi / v.n;
    // Both mouths are circular sections of the leg's oblique cone, H apart, so
    // the apex stands where the radius, falling from R to r over H, reaches 0.
    v.H1 = v.D * v.H / (v.D - v.d);
    v.L = v.H1 * std::tan(v.beta * pi / 360.0);
    v.L1 = (v.H1 - v.H) * std::tan(v.beta * pi / 360.0);
    out.add("所求的R=", v.R);
    out.add("所求的r=", v.r);
    out.add("所求的m=", v.m);
    out.add("所求的H1=", v.H1);
    out.add("所求的L=", v.L);
    out.add("所求的L1=", v.L1);
    const double half = v.n / 2.0 + 1.0;
    division_table(out, half, [&](double w) {
        v.phi = std::atan(v.H1 / (v.L + v.R * std::cos(radians(w))));
        out.add_series("所求的φ(", v.k, ")=", degrees(v.phi));
    });
    division_table(out, half, [&](double w) {
        v.gamma = std::atan(v.R * std::sin(radians(w)) / (v.L + v.R * std::cos(radians(w))));
        if (is_angle(w, 180.0))
            out.add_series("所求的γ(", v.k, ")=", 0);
        else
            out.add_series("所求的γ(", v.k, ")=", degrees(v.gamma));
    });
    division_table(out, half, [&](double w) {
        leg_g(w);
        out.add_series("所求的g(", v.k, ")=", v.g);
    });
    division_table(out, half, [&](double w) {
        leg_l(w);
        out.add_series("所求的l(", v.k, ")=", v.l);
    });
    const double quarter = v.n / 4.0 + 1.0;
    division_table(out, quarter, [&](double w) {
        leg_g(w);
        leg_cut(w);
        if (is_angle(w, 90.0))
            out.add_series("所求的e(", v.k, ")=", 0);
        else
            out.add_series("所求的e(", v.k, ")=", v.e);
    });
    division_table(out, quarter, [&](double w) {
        leg_l(w);
        leg_g(w);
        leg_cut(w);
        if (is_angle(w, 90.0))
            v.e = 0.0;
        v.f = v.g - v.e - v.l;
        out.add_series("所求的f(", v.k, ")=", v.f);
    });
    // The rest of the half circle, on from where the part above stopped: no
    // generator there reaches the plane where the legs meet.
    sheet::division_table(out, v.step, v.k, v.k, v.n / 4.0, [&](double w) {
        leg_l(w);
        leg_g(w);
        v.f = v.g - v.l;
        out.add_series("所求的f(", v.k, ")=", v.f);
    });
}

}  // namespace sheet
