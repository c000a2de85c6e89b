// Two-section elbows in which a cylinder and a cone meet at a joint plane, the
// two axes enclosing the typed angle λ: cylinder before cone, and cone before
// cylinder. Both find the joint, then develop the cone (slant length along
// each generator) and the cylinder (height at each division).
#include <cmath>
#include <string_view>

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
    Single D, d, H, L, lambda, n1, n2;
    Single R, r, theta1, theta2, theta;
    Single lambda1, lambda2, beta1, beta2, a1, a2, beta, H1, L1;
    Single H2, L2, L3, E, a, gamma, m, m1, m2;
    Single f, l;  // table values
    DivisionStep step;  // degrees between neighbouring divisions
    Single k;     // division index of a table
};

Variables v;

// The angle between the joint plane and the cylinder's axis, in radians: the
// cylinder's heights and its side of the joint are taken over it.
double cylinder_lean() { return v.lambda * pi / 180.0 - half_pi + v.beta; }

// The joint as both pages find it once θ1, θ2 and θ are known: λ1 and λ2
// lie either side of λ by the cone's half apex angle θ (λ1 below it when the
// cylinder comes first, above it when the cone does), a1 and a2 are the
// distances from the crossing of the axes at which the half-angles λ1/2 and
// λ2/2 span the cylinder's radius rho, and β is the direction of their sum.
void joint_angles(bool cylinder_first, double rho)
{
    const double spread = v.theta1 + v.theta2;
    const double half_apex = v.theta * 180.0 / pi;
    v.lambda1 = cylinder_first ? v.lambda - half_apex : v.lambda + half_apex;
    v.lambda2 = cylinder_first ? v.lambda + half_apex : v.lambda - half_apex;
    const double first_base = cylinder_first ? spread : pi - spread;
    const double second_base = cylinder_first ? pi - spread : spread;
    v.beta1 = first_base - (v.lambda1 / 2.0) * pi / 180.0;
    v.beta2 = second_base - (v.lambda2 / 2.0) * pi / 180.0;
    v.a1 = rho / std::sin(v.lambda1 * pi / 360.0);
    v.a2 = rho / std::sin(v.lambda2 * pi / 360.0);
    v.beta = std::atan((v.a1 * std::sin(v.beta1) + v.a2 * std::sin(v.beta2))
                       / (v.a1 * std::cos(v.beta1) + v.a2 * std::cos(v.beta2)));
}

// The cylinder's height above the middle of its cut at each division of its
// circle of radius rho, over a quarter of the circle.
void cylinder_table(ResultList& out, double divisions, double rho)
{
    division_table(v, out, divisions, divisions / 4.0 + 1.0, [&](double w) {
        v.f = rho * std::cos(radians(w)) / std::tan(cylinder_lean());
        if (is_angle(w, 90) || is_angle(w, 270))
            out.add_fixed("所求的f(", v.k, ")=0");
        else
            out.add_series("所求的f(", v.k, ")=", v.f);
    });
}

// The fifteen joint lines both pages begin with; only the apex distance's
// label and value differ.
void joint_lines(ResultList& out, std::string_view apex_label, Single apex)
{
    out.add("所求的R=", v.R);
    out.add("所求的r=", v.r);
    out.add("所求的θ1=", degrees_pi_first(v.theta1));
    out.add("所求的θ2=", degrees_pi_first(v.theta2));
    out.add("所求的θ=", degrees_pi_first(v.theta));
    out.add(apex_label, apex);
    out.add("所求的λ1=", v.lambda1);
    out.add("所求的λ2=", v.lambda2);
    out.add("所求的β1=", degrees_pi_first(v.beta1));
    out.add("所求的β2=", degrees_pi_first(v.beta2));
    out.add("所求的a1=", v.a1);
    out.add("所求的a2=", v.a2);
    out.add("所求的β=", degrees_pi_first(v.beta));
    out.add("所求的H1=", v.H1);
    out.add("所求的L1=", v.L1);
}

void read_inputs(const BoxTexts& boxes, const char* const (&names)[7])
{
    v.D = boxes.number(names[0]);
    v.d = boxes.number(names[1]);
    v.H = boxes.number(names[2]);
    v.L = boxes.number(names[3]);
    v.lambda = boxes.number(names[4]);
    v.n1 = boxes.number(names[5]);
    v.n2 = boxes.number(names[6]);
    v.R = v.D / 2.0;
    v.r = v.d / 2.0;
}

}  // namespace

void compute_two_section_any_angle_cylinder_cone_elbow(const BoxTexts& boxes, ResultList& out)
{
    // The cone of base D is divided by n2, the cylinder of diameter d by n1.
    read_inputs(boxes, {"编辑框16", "编辑框17", "编辑框18", "编辑框19", "编辑框20", "编辑框131", "编辑框132"});
    v.theta1 = std::atan(v.H / v.R);
    v.theta2 = arcsin_or_zero(v.r / std::sqrt(sq(v.R) + sq(v.H)));
    v.theta = half_pi - v.theta1 - v.theta2;
    v.H2 = v.R / std::tan(v.theta);  // apex above the cone's base
    joint_angles(true, v.r);
    const double offset = v.a2 * std::sin(v.beta2 - v.beta);
    v.H1 = v.H + offset / std::sin(half_pi - v.beta);
    v.L1 = v.L - offset / std::sin(cylinder_lean());
    v.E = v.d * pi;
    v.a = v.E / v.n1;
    joint_lines(out, "所求的H2=", v.H2);
    out.add("所求的E=", v.E);
    out.add("所求的a=", v.a);
    cylinder_table(out, v.n1, v.r);
    v.L2 = std::sqrt(sq(v.R) + sq(v.H2));
    v.gamma = (180.0 / v.L2) * v.D;
    v.m = v.D * pi / v.n2;
    division_table(v, out, v.n2, v.n2 / 2.0 + 1.0, [&](double w) {
        const double c = v.R * std::cos(radians(w)) * std::tan(v.beta);
        v.l = v.L2 * (v.H1 - c) / (v.H2 - c);
        out.add_series("所求的l(", v.k, ")=", v.l);
    });
    out.add("所求的L2=", v.L2);
    out.add("所求的γ=", v.gamma);
    out.add("所求的m=", v.m);
}

void compute_two_section_any_angle_cone_cylinder_elbow(const BoxTexts& boxes, ResultList& out)
{
    // The cylinder of diameter D is divided by n2, the cone's end d by n1.
    read_inputs(boxes, {"编辑框21", "编辑框22", "编辑框23", "编辑框24", "编辑框25", "编辑框133", "编辑框134"});
    v.theta1 = std::atan(v.r / v.L);
    v.theta2 = arccos_or_zero(v.R / std::sqrt(sq(v.r) + sq(v.L)));
    v.theta = half_pi - v.theta1 - v.theta2;
    v.L2 = v.r / std::tan(v.theta);  // apex beyond the cone's end d
    joint_angles(false, v.R);
    const double offset = v.a1 * std::sin(v.beta1 - v.beta);
    v.H1 = v.H + offset / std::sin(cylinder_lean());
    v.L1 = v.L - offset / std::sin(half_pi - v.beta);
    v.L3 = v.r / std::sin(v.theta);
    v.gamma = (180.0 / v.L3) * v.d;
    v.m1 = v.d * pi / v.n1;
    joint_lines(out, "所求的L2=", v.L2);
    out.add("所求的L3=", v.L3);
    out.add("所求的γ=", v.gamma);
    out.add("所求的m1=", v.m1);
    division_table(v, out, v.n1, v.n1 / 2.0 + 1.0, [&](double w) {
        const double c = v.r * std::cos(radians(w)) * std::tan(v.beta);
        v.l = v.L3 * ((v.L1 + v.L2) / (v.L2 + c) - 1.0);
        out.add_series("所求的l(", v.k, ")=", v.l);
    });
    v.E = v.D * pi;
    v.m2 = v.E / v.n2;
    cylinder_table(out, v.n2, v.R);
    out.add("所求的E=", v.E);
    out.add("所求的m2=", v.m2);
}

}  // namespace sheet
