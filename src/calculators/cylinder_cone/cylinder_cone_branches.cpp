// Cone branches and Y-shaped tees: a cylinder branch meeting a cone at a right
// angle, a cylinder main pipe carrying three cone branches, and two Y-shaped
// tees in which a cone and a cylinder meet. Each page prints its joint's
// header quantities and the developed lengths over the divisions of a circle.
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
    Single D, d, H, H1, H2, L, L1, n, n1, beta;
    Single R, r, E, m, m1, l, c, R0, R1, r1, a1, a2, k, h, S;
    Single theta1, theta2, theta, lambda1, lambda2, b1, b2, lambda, phis, as, ls;
    Single Rj, e, phi, lj, f, a, b;          // table values
    Single c45, s45, cj, cj1, sj, sj1;       // directions of a triangulation line
    DivisionStep step;                             // degrees between neighbouring divisions
    Single j;                                // division index of a table
};

Variables v;

double beta_radians() { return radians(v.beta); }

// A table over the circle cut into `divisions` equal parts, the step set
// afresh; these pages count their divisions in j.
template <class Body>
void division_table(ResultList& out, double divisions, double passes, Body&& body)
{
    v.step = DivisionStep(360.0, divisions);
    sheet::division_table(out, v.step, v.j, passes, body);
}

// One of the branch page's half-circle tables. The branch's generator at
// division j runs level at r·cos below the branch's axis, which lies H1 above
// the cone's base; R(j) is the radius of the cone's level circle it meets,
// R·(distance below the apex)/H by similar triangles.
template <class Line>
void branch_table(ResultList& out, Line&& line)
{
    division_table(out, v.n, v.n / 2.0 + 1.0, [&](double w) {
        v.Rj = v.R * (v.H - v.H1 + v.r * std::cos(radians(w))) / v.H;
        line(w);
    });
}

// Where the branch's generator at angle w meets the cone's level circle, as an
// angle round the cone's axis.
double branch_angle(double w) { return arcsin_or_zero(v.r * std::sin(radians(w)) / v.Rj); }

// A triangulation line of a branch standing at 45 degrees: from division j of
// its rim of radius R on the main pipe to the point of its end circle (radius
// r, H along its axis) whose division has the given cosine and sine.
double triangulation_line(double c_far, double s_far)
{
    return std::sqrt(sq(v.H * v.c45 - v.R * v.cj + v.r * c_far * v.c45) + sq(v.H * v.s45 - v.r * c_far * v.s45)
                     + sq(v.R * v.sj - v.r * s_far));
}

void line_directions(double w)
{
    v.c45 = std::cos(0.785398163375);
    v.s45 = std::sin(0.785398163375);
    v.cj = std::cos(radians(w));
    v.sj = std::sin(radians(w));
}

// The joint both Y-shaped tees share: the cone of the branch touches the
// cylinder of radius R, λ1 and λ2 are the angles either side of the
// branch's lean β, a1 and a2 the distances at which their halves span R, and
// λ the direction of the joint plane.
void y_tee_joint()
{
    v.R = v.D / 2.0;
    v.r = v.d / 2.0;
    v.theta1 = std::atan(v.r / v.L);
    v.theta2 = arccos_or_zero(v.R / std::sqrt(v.r * v.r + v.L * v.L));
    v.theta = half_pi - v.theta1 - v.theta2;
    v.L1 = v.L + v.r / std::tan(v.theta);
    v.r1 = v.L1 * std::tan(v.theta);
    v.lambda1 = pi - beta_radians() + v.theta;
    v.lambda2 = pi - beta_radians() - v.theta;
    v.b1 = v.theta + half_pi - v.lambda1 / 2.0;
    v.b2 = half_pi - v.theta - v.lambda2 / 2.0;
    v.a1 = v.R / std::sin(v.lambda1 / 2.0);
    v.a2 = v.R / std::sin(v.lambda2 / 2.0);
    v.lambda = std::atan((v.a1 * std::sin(v.b1) + v.a2 * std::sin(v.b2)) / (v.a1 * std::cos(v.b1) + v.a2 * std::cos(v.b2)));
}

// The distance along the joint from the crossing of the axes that both tees
// take from a2 and λ (the cone-cylinder tee's k,
// the cylinder-cone tee's h).
double joint_offset() { return v.a2 * std::sin(v.lambda - v.b2) / std::sin(half_pi - v.lambda); }

// The joint's lines up to k, E, m and H1, which both tees print next.
void y_tee_lines(ResultList& out)
{
    out.add("所求的R=", v.R);
    out.add("所求的r=", v.r);
    out.add("所求的θ1=", degrees(v.theta1));
    out.add("所求的θ2=", degrees(v.theta2));
    out.add("所求的θ=", degrees(v.theta));
    out.add("所求的L1=", v.L1);
    out.add("所求的r1=", v.r1);
    out.add("所求的λ1=", degrees(v.lambda1));
    out.add("所求的λ2=", degrees(v.lambda2));
    out.add("所求的b1=", degrees(v.b1));
    out.add("所求的b2=", degrees(v.b2));
    out.add("所求的a1=", v.a1);
    out.add("所求的a2=", v.a2);
    out.add("所求的λ=", degrees(v.lambda));
    out.add("所求的k=", v.k);
    out.add("所求的E=", v.E);
    out.add("所求的m=", v.m);
    out.add("所求的H1=", v.H1);
}

// The cone's slant lengths from its apex: R1 to its rim of radius r1 (L1
// along the axis), R0 to its rim of radius r (L1 - L along it).
void y_tee_slants()
{
    v.R1 = std::sqrt(v.r1 * v.r1 + v.L1 * v.L1);
    v.R0 = std::sqrt(v.r * v.r + sq(v.L1 - v.L));
}

}  // namespace

void compute_cone_orthogonal_cylinder_branch(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框105");
    v.H = boxes.number("编辑框106");
    v.H1 = boxes.number("编辑框107");
    v.d = boxes.number("编辑框108");
    v.L = boxes.number("编辑框109");  // the branch's length does not shape its joint
    v.n = boxes.number("编辑框110");

    v.R = v.D / 2.0;
    v.r = v.d / 2.0;
    v.E = v.d * pi;
    v.m = v.E / v.n;
    v.l = std::sqrt(sq(v.R) + sq(v.H));
    v.beta = v.D * 180.0 / v.l;
    out.add("所求的R=", v.R);
    out.add("所求的r=", v.r);
    out.add("所求的m=", v.m);
    out.add("所求的E=", v.E);
    out.add("所求的l=", v.l);
    out.add("所求的β=", v.beta);

    branch_table(out, [&](double) { out.add_series("所求的R(", v.j, ")=", v.Rj); });
    branch_table(out, [&](double w) {
        v.e = std::sqrt(std::fabs(sq(v.Rj) - sq(v.r * std::sin(radians(w)))));
        out.add_series("所求的e(", v.j, ")=", v.e);
    });
    // φ and f come from where each generator meets the cone, at every
    // division alike; at 0 and 180 degrees the generator lies in the plane of
    // symmetry and both are exactly 0.
    branch_table(out, [&](double w) {
        v.phi = branch_angle(w);
        if (is_angle(w, 0.0) || is_angle(w, 180.0))
            out.add_fixed("所求的φ(", v.j, ")=0");
        else
            out.add_series("所求的φ(", v.j, ")=", degrees(v.phi));
    });
    branch_table(out, [&](double w) {
        v.lj = std::sqrt(sq(v.Rj) + sq(v.H - v.H1 + v.r * std::cos(radians(w))));
        out.add_series("所求的l(", v.j, ")=", v.lj);
    });
    branch_table(out, [&](double w) {
        v.phi = branch_angle(w);
        v.f = v.Rj * v.phi;
        if (is_angle(w, 0.0) || is_angle(w, 180.0))
            out.add_fixed("所求的f(", v.j, ")=0");
        else
            out.add_series("所求的f(", v.j, ")=", v.f);
    });
}

void compute_cylinder_main_three_cone_branch_cross(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框111");
    v.d = boxes.number("编辑框112");
    v.H = boxes.number("编辑框113");
    v.H1 = boxes.number("编辑框114");  // read, but no part of the development
    v.n = boxes.number("编辑框115");

    v.R = v.D / 2.0;
    v.r = v.d / 2.0;
    v.E = v.d * pi;
    v.m = v.E / v.n;
    // The apex of the branch cone above its base of radius R, the cone being
    // H high between its ends of radii R and r (similar triangles).
    v.H2 = v.R * v.H / (v.R - v.r);
    v.R0 = std::sqrt(sq(v.r) + sq(v.H2 - v.H));
    v.R1 = std::sqrt(sq(v.R) + sq(v.H2));
    v.c = v.D * pi / v.n;
    out.add("所求的R=", v.R);
    out.add("所求的r=", v.r);
    out.add("所求的m=", v.m);
    out.add("所求的H2=", v.H2);
    out.add("所求的R0=", v.R0);
    out.add("所求的R1=", v.R1);
    out.add("所求的c=", v.c);

    constexpr double three_pi_over_8 = 1.1780972450625;  // 67.5 degrees
    division_table(out, v.n, v.n / 4.0 + 1.0, [&](double w) {
        v.f = v.R1 * v.R * std::cos(radians(w)) * std::tan(three_pi_over_8)
              / (v.H2 + v.R * std::cos(radians(w)) * std::tan(three_pi_over_8));
        if (is_angle(w, 90.0) || is_angle(w, 270.0))
            out.add_fixed("所求的f(", v.j, ")=0");
        else
            out.add_series("所求的f(", v.j, ")=", v.f);
    });
    division_table(out, v.n, v.n / 4.0, [&](double w) {
        line_directions(w);
        const double next = v.step.angle(v.j + 1.0);
        v.cj1 = std::cos(radians(next));
        v.sj1 = std::sin(radians(next));
        v.a = triangulation_line(v.cj1, v.sj1);
        out.add_series("所求的a(", v.j, ")=", v.a);
    });
    division_table(out, v.n, v.n / 4.0, [&](double w) {
        line_directions(w);
        v.b = triangulation_line(v.cj, v.sj);
        out.add_series("所求的b(", v.j, ")=", v.b);
    });
}

void compute_y_shaped_cone_cylinder_tee(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框116");
    v.H = boxes.number("编辑框117");
    v.beta = boxes.number("编辑框118");
    v.d = boxes.number("编辑框119");
    v.L = boxes.number("编辑框120");
    v.n = boxes.number("编辑框121");
    v.n1 = boxes.number("编辑框141");

    y_tee_joint();
    v.k = joint_offset();
    v.E = v.D * pi;
    v.m = v.E / v.n;
    v.H1 = v.H + v.k * std::cos(beta_radians());
    v.as = 180.0 - arccos_or_zero(v.k * std::cos(half_pi - beta_radians()) / v.R) * 180.0 / pi;
    y_tee_lines(out);
    out.add("所求的as=", v.as);

    // Up to as the cut follows the plane of symmetry, whose ordinate keeps
    // falling past 90 degrees (the cosine keeps its sign) to 0 at as; there
    // the second range takes over, also from 0, so the cut has no step.
    division_table(out, v.n, v.n / 2.0 + 1.0, [&](double w) {
        if (at_least(w, -angle_tolerance) && !greater(w - v.as, angle_tolerance)) {
            v.f = v.R * std::cos(radians(w)) * std::tan(half_pi - beta_radians()) + v.k * std::cos(beta_radians());
            out.add_series("所求的f(", v.j, ")=", v.f);
        }
        if (greater(w - v.as, angle_tolerance) && !greater(w - 180.0, angle_tolerance)) {
            v.f = (v.R * std::fabs(std::cos(radians(w))) - v.k * std::sin(beta_radians()))
                  * std::tan(beta_radians() - v.lambda);
            out.add_series("所求的f(", v.j, ")=", v.f);
        }
    });
    v.S = v.R * (v.as - 90.0) * pi / 180.0;
    out.add("所求的S=", v.S);

    v.m1 = v.d * pi / v.n1;
    y_tee_slants();
    out.add("所求的m1=", v.m1);
    out.add("所求的R1=", v.R1);
    out.add("所求的R0=", v.R0);
    division_table(out, v.n1, v.n1 / 4.0 + 1.0, [&](double w) {
        v.l = v.R1 * (v.k + v.r1 * std::cos(radians(w)) * std::tan(v.lambda))
              / (v.L1 + v.r1 * std::cos(radians(w)) * std::tan(v.lambda));
        out.add_series("所求的l(", v.j, ")=", v.l);
    });
}

void compute_y_shaped_cylinder_cone_tee(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框122");
    v.H = boxes.number("编辑框123");
    v.d = boxes.number("编辑框124");
    v.L = boxes.number("编辑框125");
    v.beta = boxes.number("编辑框126");
    v.n = boxes.number("编辑框127");
    v.n1 = boxes.number("编辑框142");

    y_tee_joint();
    v.k = v.a2 * std::sin(v.lambda - v.b2) / std::sin(half_pi - beta_radians() + v.lambda);
    v.E = v.D * pi;
    v.m = v.E / v.n;
    v.H1 = v.H + v.k;
    y_tee_lines(out);

    division_table(out, v.n, v.n / 4.0 + 1.0, [&](double w) {
        if (is_angle(w, 90.0)) {
            out.add_series("所求的f(", v.j, ")=", 0);
        } else {
            v.f = v.R * std::cos(radians(w)) * std::tan(beta_radians() - v.lambda);
            out.add_series("所求的f(", v.j, ")=", v.f);
        }
    });
    v.m1 = v.r1 * two_pi / v.n1;
    y_tee_slants();
    v.h = joint_offset();
    v.phis = arccos_or_zero(v.L1 * v.k * std::cos(half_pi - beta_radians())
                            / (v.r1 * (v.L1 - v.k * std::sin(half_pi - beta_radians()))));
    v.S = v.r1 * (half_pi - v.phis);
    out.add("所求的m1=", v.m1);
    out.add("所求的R1=", v.R1);
    out.add("所求的R0=", v.R0);
    out.add("所求的h=", v.h);
    out.add("所求的φs=", degrees(v.phis));
    out.add("所求的S=", v.S);

    const double phis_degrees = degrees(v.phis);
    const double lean = std::tan(half_pi - beta_radians());
    division_table(out, v.n1, v.n1 / 2.0 + 1.0, [&](double w) {
        if (at_least(w, -angle_tolerance) && !greater(w - phis_degrees, angle_tolerance)) {
            v.l = v.R1 * (v.r1 * std::cos(radians(w)) * lean) / (v.L1 + v.r1 * std::cos(radians(w)) * lean);
            out.add_series("所求的l(", v.j, ")=", v.l);
        }
        if (greater(w - phis_degrees, angle_tolerance) && !greater(w - 180.0, angle_tolerance)) {
            v.l = v.R1 * (v.h - v.r1 * std::cos(radians(w)) * std::tan(v.lambda))
                  / (v.L1 - v.r1 * std::cos(radians(w)) * std::tan(v.lambda));
            out.add_series("所求的l(", v.j, ")=", v.l);
        }
    });
    v.ls = v.R1 * v.r1 * std::cos(v.phis) * lean / (v.L1 + v.r1 * std::cos(v.phis) * lean);
    out.add("所求的ls=", v.ls);
}

}  // namespace sheet
