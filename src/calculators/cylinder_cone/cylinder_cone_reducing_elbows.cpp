// Three-section reducing elbows: a cylinder of diameter D, an oblique cone and
// a cylinder of diameter d, joined at two joint planes. Parallel mouths scale
// the first joint onto the second; the right-angle elbow finds its second
// joint from the cone's other side. Both develop the two cylinders (height at
// each division) and the cone (generator lengths up to each joint).
#include <cmath>

#include "calculators/cylinder_cone/cylinder_cone_fitting_window.h"
#include "core/angles.h"
#include "core/arc_guard.h"
#include "calculators/cylinder_cone/cylinder_cone_tables.h"
#include "core/conventions.h"

namespace sheet {

using namespace cylinder_cone;

namespace {

// The window's calculation variables these pages use, kept for the whole run.
// No compute procedure reads a value an earlier press left: each sets a variable before reading it.
struct Variables {
    Single D, d, H1, H2, H3, L, n1, n2, n3;
    Single R, r, H4, theta, lambda, lambda1, lambda2, beta1, beta2, a1, a2, beta;
    Single r1, H5, e, e1, e2, h1, h3, beta3, El, m1, E2, m2, R0, m3, gamma;
    Single lambdax, lambdax1, lambdax2, Q2, b1, b2, q;
    Single f, g, c, dk;  // table values (dk: the second joint's generator part)
    DivisionStep step;         // degrees between neighbouring divisions
    Single k;            // division index of a table
};

Variables v;

// The cone section's axis, from its two legs L and H2.
double cone_axis() { return std::sqrt(sq(v.L) + sq(v.H2)); }

void read_inputs(const BoxTexts& boxes, const char* const (&names)[9])
{
    v.D = boxes.number(names[0]);
    v.d = boxes.number(names[1]);
    v.H1 = boxes.number(names[2]);
    v.H2 = boxes.number(names[3]);
    v.H3 = boxes.number(names[4]);
    v.L = boxes.number(names[5]);
    v.n1 = boxes.number(names[6]);  // divides the cylinder of diameter D
    v.n2 = boxes.number(names[7]);  // divides the cylinder of diameter d
    v.n3 = boxes.number(names[8]);  // divides the cone's pattern
}

// The joint of cylinder D and the cone. H4 is the cone's apex beyond its base
// circle of radius R and θ its half apex angle; λ is the bend of the axes at
// the joint, λ1 and λ2 its two sides widened and narrowed by θ; a1 and a2 are
// the distances from the axes' crossing at which the half-angles span R, and
// β the direction of their sum, the joint plane's lean.
void first_joint()
{
    v.R = v.D / 2.0;
    v.r = v.d / 2.0;
    v.H4 = v.R * cone_axis() / (v.R - v.r);
    v.theta = arcsin_or_zero(v.R / v.H4);
    v.lambda = pi - std::atan(v.L / v.H2);
    v.lambda1 = v.lambda + v.theta;
    v.lambda2 = v.lambda - v.theta;
    v.beta1 = (v.theta + half_pi) - v.lambda1 / 2.0;
    v.beta2 = (half_pi - v.theta) - v.lambda2 / 2.0;
    v.a1 = v.R / std::sin(v.lambda1 / 2.0);
    v.a2 = v.R / std::sin(v.lambda2 / 2.0);
    v.beta = std::atan((v.a1 * std::sin(v.beta1) + v.a2 * std::sin(v.beta2))
                       / (v.a1 * std::cos(v.beta1) + v.a2 * std::cos(v.beta2)));
    // r1 and e: radius and apex distance of the circle the cone's pattern is
    // drawn over.
    v.r1 = v.a2 * std::cos(v.beta2);
    v.H5 = v.a2 * std::sin(v.beta2);
    v.e = v.H4 + v.H5;
    v.e1 = v.H5 + v.a2 * std::sin(v.beta - v.beta2) / std::sin(half_pi - v.beta);
}

// Where the cylinder D's side of the first joint meets the joint plane.
double first_joint_offset() { return v.a2 * std::sin(v.beta - v.beta2) / std::sin((v.lambda - half_pi) + v.beta); }

// The sixteen first-joint lines both pages begin with.
void first_joint_lines(ResultList& out)
{
    out.add("所求的R=", v.R);
    out.add("所求的r=", v.r);
    out.add("所求的H4=", v.H4);
    out.add("所求的θ=", degrees_pi_first(v.theta));
    out.add("所求的λ=", degrees_pi_first(v.lambda));
    out.add("所求的λ1=", degrees_pi_first(v.lambda1));
    out.add("所求的λ2=", degrees_pi_first(v.lambda2));
    out.add("所求的β1=", degrees_pi_first(v.beta1));
    out.add("所求的β2=", degrees_pi_first(v.beta2));
    out.add("所求的a1=", v.a1);
    out.add("所求的a2=", v.a2);
    out.add("所求的β=", degrees_pi_first(v.beta));
    out.add("所求的r1=", v.r1);
    out.add("所求的H5=", v.H5);
    out.add("所求的e=", v.e);
    out.add("所求的e1=", v.e1);
}

// A cylinder's height over the middle of its cut at each division of its
// circle of radius rho, over a quarter of the circle; psi is the cut's lean
// against the cylinder's cross-section.
void cylinder_table(ResultList& out, const char* open, Single& value, double divisions, double rho, double psi)
{
    division_table(v, out, divisions, divisions / 4.0 + 1.0, [&](double w) {
        value = rho * std::cos(radians(w)) * std::tan(psi);
        if (is_angle(w, 90) || is_angle(w, 270))
            out.add_fixed(open, v.k, ")=0");
        else
            out.add_series(open, v.k, ")=", value);
    });
}

void cylinder_d_lengths(ResultList& out)
{
    v.E2 = v.d * pi;
    v.m2 = v.E2 / v.n2;
    out.add("所求的E2=", v.E2);
    out.add("所求的m2=", v.m2);
}

// The cone's pattern: R0 is the slant length to the right section of radius
// r1, γ the developed sector in degrees, m3 one division's arc.
void cone_pattern_lengths(ResultList& out)
{
    v.R0 = std::sqrt(sq(v.r1) + sq(v.e));
    v.m3 = v.r1 * two_pi / v.n3;
    v.gamma = v.r1 * 360.0 / v.R0;
    out.add("所求的R0=", v.R0);
    out.add("所求的m3=", v.m3);
    out.add("所求的γ=", v.gamma);
}

// The generator from the right section's circle to the first joint plane.
double generator_to_first_joint(double w)
{
    const double t = v.r1 * std::cos(radians(w)) * std::tan(v.beta);
    return v.R0 * (v.e1 + t) / (v.e + t);
}

// The c table (generators up to the first joint), then the d table: each
// generator's part between the two joints, the full length to the second
// joint given by second_joint(w) less c(k).
template <class SecondJoint>
void cone_tables(ResultList& out, SecondJoint&& second_joint)
{
    division_table(v, out, v.n3, v.n3 / 2.0 + 1.0, [&](double w) {
        v.c = generator_to_first_joint(w);
        if (is_angle(w, 180))
            out.add_fixed("所求的c(", v.k, ")=0");
        else
            out.add_series("所求的c(", v.k, ")=", v.c);
    });
    division_table(v, out, v.n3, v.n3 / 2.0 + 1.0, [&](double w) {
        v.c = generator_to_first_joint(w);
        v.dk = second_joint(w) - v.c;
        out.add_series("所求的d(", v.k, ")=", v.dk);
    });
}

}  // namespace

void compute_three_section_parallel_mouth_reducing_cylinder_cone_elbow(const BoxTexts& boxes, ResultList& out)
{
    read_inputs(boxes, {"编辑框26", "编辑框27", "编辑框28", "编辑框29", "编辑框30", "编辑框31", "编辑框135", "编辑框136",
                        "编辑框137"});
    Single h1;
    first_joint();
    // The mouths are parallel, so the second joint plane is parallel to the
    // first and its section is the first one scaled by r / R.
    v.e2 = (v.H5 + cone_axis()) + (v.r / v.R) * v.a2 * std::sin(v.beta - v.beta2) / std::sin(half_pi - v.beta);
    h1 = v.H1 + first_joint_offset();
    v.h3 = v.H3 - first_joint_offset() * v.r / v.R;
    v.beta3 = (pi - v.lambda) - v.beta;  // both cylinders' cuts lean by this
    v.El = v.D * pi;
    v.m1 = v.El / v.n1;
    first_joint_lines(out);
    out.add("所求的e2=", v.e2);
    out.add("所求的h1=", h1);
    out.add("所求的h3=", v.h3);
    out.add("所求的β3=", degrees_pi_first(v.beta3));
    out.add("所求的El=", v.El);
    out.add("所求的m1=", v.m1);
    cylinder_table(out, "所求的f(", v.f, v.n1, v.R, v.beta3);
    cylinder_d_lengths(out);
    cylinder_table(out, "所求的g(", v.g, v.n2, v.r, v.beta3);
    cone_pattern_lengths(out);
    cone_tables(out, [](double w) {
        const double t = v.r1 * std::cos(radians(w)) * std::tan(v.beta);
        return v.R0 * (v.e2 + t) / (v.e + t);
    });
}

void compute_three_section_right_angle_reducing_cylinder_cone_elbow(const BoxTexts& boxes, ResultList& out)
{
    read_inputs(boxes, {"编辑框32", "编辑框33", "编辑框34", "编辑框35", "编辑框36", "编辑框37", "编辑框138", "编辑框139",
                        "编辑框140"});
    Single Q1;
    first_joint();
    v.h1 = v.H1 + first_joint_offset();
    // The second joint, found like the first from the cone's end r: the axes
    // bend there by λx, the legs exchanged.
    v.lambdax = pi - std::atan(v.H2 / v.L);
    v.lambdax1 = v.lambdax - v.theta;
    v.lambdax2 = v.lambdax + v.theta;
    Q1 = (half_pi - v.lambdax1 / 2.0) - v.theta;
    v.Q2 = (half_pi - v.lambdax2 / 2.0) + v.theta;
    v.b1 = v.r / std::sin(v.lambdax1 / 2.0);
    v.b2 = v.r / std::sin(v.lambdax2 / 2.0);
    v.q = std::atan((v.b1 * std::sin(Q1) + v.b2 * std::sin(v.Q2)) / (v.b1 * std::cos(Q1) + v.b2 * std::cos(v.Q2)));
    v.e2 = (v.H5 + cone_axis()) + v.b1 * std::sin(v.q - Q1) / std::sin(half_pi - v.q);
    v.h3 = v.H3 - v.b1 * std::sin(v.q - Q1) / std::sin((v.lambdax - half_pi) + v.q);
    v.El = v.D * pi;
    v.m1 = v.El / v.n1;
    first_joint_lines(out);
    out.add("所求的h1=", v.h1);
    out.add("所求的λx=", degrees_pi_first(v.lambdax));
    out.add("所求的λx1=", degrees_pi_first(v.lambdax1));
    out.add("所求的λx2=", degrees_pi_first(v.lambdax2));
    out.add("所求的Q1=", degrees_pi_first(Q1));
    out.add("所求的Q2=", degrees_pi_first(v.Q2));
    out.add("所求的b1=", v.b1);
    out.add("所求的b2=", v.b2);
    out.add("所求的q=", degrees_pi_first(v.q));
    out.add("所求的e2=", v.e2);
    out.add("所求的h3=", v.h3);
    out.add("所求的El=", v.El);
    out.add("所求的m1=", v.m1);
    // Each cylinder is cut where it meets the cone: D at the first joint's
    // lean, d at the second joint's, which differs unless L = H2.
    cylinder_table(out, "所求的f(", v.f, v.n1, v.R, (pi - v.lambda) - v.beta);
    cylinder_table(out, "所求的g(", v.g, v.n2, v.r, (pi - v.lambdax) - v.q);
    cylinder_d_lengths(out);
    cone_pattern_lengths(out);
    cone_tables(out, [](double w) {
        const double u = v.r1 * std::cos(radians(w)) * std::tan(v.q);
        return v.R0 * (v.e2 - u) / (v.e - u);
    });
}

}  // namespace sheet
