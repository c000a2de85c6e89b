// The part drawings of the cylinder and cone fitting window, one function per
// page, each drawn in proportion from one set of dimensions written in it.
// Joints between sections are planes seen edge-on in the front view, so every
// joint line is where the sections' outlines cross, and every developed
// length is measured up to such a line.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/part_drawing.h"

namespace sheet {

namespace {

double dot(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }

// Where the line a1-a2 meets the line b1-b2.
Pt meet(Pt a1, Pt a2, Pt b1, Pt b2)
{
    const Pt u = a2 - a1, v = b2 - b1;
    const double den = u.x * v.y - u.y * v.x;
    if (std::fabs(den) < 1e-12)
        return a1;
    const double s = ((b1.x - a1.x) * v.y - (b1.y - a1.y) * v.x) / den;
    return a1 + u * s;
}

// p reflected in the line a-b.
Pt mirror(Pt p, Pt a, Pt b)
{
    const Pt u = unit(b - a);
    const Pt foot = a + u * dot(p - a, u);
    return foot * 2.0 - p;
}

// The two side lines of a pipe of radius R along an axis polyline, mitred at
// every bend: left[i], right[i] are the ends of the joint line at vertex i.
struct Sides {
    std::vector<Pt> left, right;
};

Sides mitred(const std::vector<Pt>& axis, double R)
{
    Sides s;
    const std::size_t n = axis.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Pt d1 = unit(axis[i > 0 ? i : 1] - axis[i > 0 ? i - 1 : 0]);
        const Pt d2 = unit(axis[i + 1 < n ? i + 1 : n - 1] - axis[i + 1 < n ? i : n - 2]);
        const Pt n1 = perpendicular(d1), m = unit(perpendicular(d1) + perpendicular(d2));
        const Pt off = m * (R / dot(m, n1));
        s.left.push_back(axis[i] + off);
        s.right.push_back(axis[i] - off);
    }
    return s;
}

// A pipe of diameter D bent along an axis polyline: its sections' outlines,
// the joint lines and each section's axis.
Sides pipe_run(PartDrawing& d, const std::vector<Pt>& axis, double D)
{
    const Sides s = mitred(axis, D / 2);
    for (std::size_t i = 0; i + 1 < axis.size(); ++i) {
        d.outline({s.left[i], s.left[i + 1], s.right[i + 1], s.right[i]}, true);
        d.centre_line(axis[i], axis[i + 1]);
    }
    return s;
}

// A cone seen from the side: base centre B, unit axis u towards the apex at
// distance `apex` along it, base radius R. Generator at division w (degrees
// round the base from the side -perpendicular(u)... +) meets a plane seen
// edge-on as the line q1-q2: the fraction of the generator from the base.
struct SideCone {
    Pt base;
    Pt u;
    double R = 0;
    double apex = 0;
    Pt apex_point() const { return base + u * apex; }
    double slant() const { return std::sqrt(R * R + apex * apex); }
    // The generator's foot in the view at division w, w = 0 on the side right of u.
    Pt foot(double w) const { return base - perpendicular(u) * (R * cos_deg(w)); }
    double fraction_to(double w, Pt q1, Pt q2) const
    {
        const Pt N = perpendicular(q2 - q1), P = foot(w);
        const double den = dot(apex_point() - P, N);
        return std::fabs(den) < 1e-12 ? 0.0 : dot(q1 - P, N) / den;
    }
    // The visible outline generators, right and left of u.
    Pt right_foot() const { return foot(0); }
    Pt left_foot() const { return foot(180); }
};

// The axial place where the generator at division w of a cylinder (axis a
// along u, radius r, w = 0 on the side right of u) meets a plane seen as q1-q2.
double cylinder_cut(Pt a, Pt u, double r, double w, Pt q1, Pt q2)
{
    const Pt N = perpendicular(q2 - q1);
    const Pt P = a - perpendicular(u) * (r * cos_deg(w));
    const double den = dot(u, N);
    return std::fabs(den) < 1e-12 ? 0.0 : dot(q1 - P, N) / den;
}

// A pipe's strip in 12 parts with its developed length and its first step
// lettered; numbered 0 ... 6 ... 0 when the cut is symmetric.
void pipe_strip(PartDrawing& d, Pt origin, double length, std::function<double(double)> height,
                std::string length_letter, std::string step_letter, bool symmetric)
{
    d.strip({.origin = origin,
             .length = length,
             .height = std::move(height),
             .parts = 12,
             .symmetric = symmetric,
             .length_letter = std::move(length_letter),
             .step_letter = std::move(step_letter)});
}

// The half plan of a pipe of diameter D under its mouth at y = mouth, divided
// into 12 from the side at `start` (180: left) the way its development runs,
// with generators rising from the plan to the cut top(x).
template <class Top>
void plan_with_generators(PartDrawing& d, Pt centre, double D, double mouth, Top&& top, const Division& division)
{
    const auto points = d.divided_circle(centre, D, division);
    std::vector<std::pair<Pt, Pt>> lines;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double x = points[k].x;
        d.projector(points[k], {x, mouth});
        if (k > 0 && k + 1 < points.size() && std::fabs(x - centre.x) > 1e-6)  // the middle one lies on the axis
            lines.push_back({{x, mouth}, {x, top(x)}});
    }
    d.generators(lines);
}

// Cylinder and cone elbows ------------------------------------------------

// Three equal sections with parallel mouths: the middle one turned φ at each
// joint, so each joint is cut at φ/2. L1 is the end sections' axis length, L2
// the middle one's. The first section's development: up to 90 degrees on the
// outer face (r), beyond on the inner (r1), about the joint's middle.
PartDrawing three_section_parallel_mouth_equal_cylinder_elbow()
{
    const double D = 200, L1 = 240, L2 = 280, phi = 40, t = 10, R = D / 2;
    const double r = R * tan_deg(phi / 2), r1 = (R - t) * tan_deg(phi / 2);
    PartDrawing d;
    const Pt a0{0, 0}, a1{0, L1}, a2 = polar(a1, L2, 90 - phi), a3 = a2 + Pt{0, L1};
    const Sides s = pipe_run(d, {a0, a1, a2, a3}, D);
    d.hidden({{-R + t, 0}, {-R + t, L1 + (R - t) * tan_deg(phi / 2)}});
    d.thickness({-R + t / 2, 50}, 160);
    d.linear_dim(s.left[3], s.right[3], Side::above, "D").as(Mark::diameter_dim);
    d.linear_dim(a0, a1, Side::left, "L1").clear_of(-R);
    d.aligned_dim(a1, a2, "L2", 3.5, false);
    d.centre_line(a1, polar(a1, 170, 90));
    d.angle_dim(a1, 90 - phi, phi, 150, "φ");

    // The half plan, from the outer side (left) round the front.
    const double plan_y = -R - 60;
    plan_with_generators(d, {0, plan_y}, D, 0, [&](double x) { return L1 - x * tan_deg(phi / 2); },
                         {.parts = 12, .start = 180, .half = true, .letter_at = 0.75, .letter_degrees = -30});

    // Development of the first section, on the front view's baseline.
    const double L = (D - t) * 3.1415926535, x0 = s.left[2].x + R + 120;
    d.strip({.origin = {x0, 0},
             .length = L,
             .height = [&](double u) {
                 const double c = cos_deg(360 * u);
                 return L1 + (c > 0 ? r : r1) * c;
             },
             .parts = 12,
             .symmetric = true,
             .length_letter = "L",
             .datum = L1,
             .ordinate_letter = "f",
             .ordinate_at = 1});
    d.linear_dim({x0 + L, L1}, {x0 + L, L1 + r}, Side::right, "r", 0.6);
    d.linear_dim({x0 + L / 2, L1}, {x0 + L / 2, L1 - r1}, Side::right, "r1", 0.6);
    return d;
}


// The cone's fan about its apex from the base (radius `slant`) to the joint
// at fraction s(w) of each generator from the base: outer radius the slant,
// inner the rest of the generator above the joint.
template <class Fraction>
void cone_fan(PartDrawing& d, Pt apex, double from, double sweep, double slant, Fraction&& s, std::string outer,
              std::string generator, std::string angle)
{
    d.fan({.apex = apex,
           .from = from,
           .sweep = sweep,
           .outer = [=](double) { return slant; },
           .inner = [=](double u) { return slant * (1 - s(360 * u)); },
           .parts = 12,
           .symmetric = true,
           .outer_letter = std::move(outer),
           .angle_letter = std::move(angle),
           .generator_letter = std::move(generator),
           .generator_at = 2});
}

// One cone cut obliquely, its upper piece turned half round on the joint so
// the two axes cross at height H1 and enclose φ. The joint plane leans
// β = 90 − φ/2 from the base and meets the lower axis at h3, above the
// crossing by the sphere of radius R1 that touches the cone there. The fan
// is the lower section: slant L, generators f from the base to the joint,
// and S the chord of its outer arc over φ.
PartDrawing two_section_any_angle_cone_elbow()
{
    const double D = 300, dd = 120, H1 = 150, H2 = 150, phi = 150, R = D / 2, r = dd / 2;
    const double Hsum = H1 + H2, H = R * Hsum / (R - r), theta = atan2_deg(R, H), beta = 90 - phi / 2;
    const double R1 = (H - H1) * sin_deg(theta);
    const double h3 = H1 + R1 * sin_deg(theta) / (cos_deg(beta) * cos_deg(beta));
    PartDrawing d;
    const Pt apex{0, H}, q1{0, h3}, q2 = polar(q1, 100, -beta);  // the joint line
    const Pt jl = meet({-R, 0}, apex, q1, q2), jr = meet({R, 0}, apex, q1, q2);
    d.outline({{-R, 0}, {R, 0}, jr, jl}, true);
    d.centre_line({0, 0}, {0, H1});
    // The upper piece: the cone above the joint, turned about the joint's normal
    // through the middle of the joint.
    const Pt mid = along(jl, jr, 0.5), nrm = mid + perpendicular(jr - jl);
    const Pt tl = mirror({-r, Hsum}, mid, nrm), tr = mirror({r, Hsum}, mid, nrm);
    const Pt top = mirror({0, Hsum}, mid, nrm);
    d.outline({jr, tl, tr, jl});
    const Pt cross = meet({0, 0}, {0, 1}, top, mirror(q1, mid, nrm));
    d.centre_line(cross, top);
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.aligned_dim(tl, tr, "d", 1.2).as(Mark::diameter_dim);
    d.linear_dim({0, 0}, cross, Side::left, "H1").clear_of(-R);
    d.aligned_dim(cross, top, "H2", 0.8, false);
    d.centre_line(cross, polar(cross, 160, -90));
    d.angle_dim(cross, direction_degrees(top - cross), 270 - direction_degrees(top - cross), 60, "φ");

    // The half plan under the base, from the joint's high side (left).
    const double plan_y = -R - 70;
    d.divided_circle({0, plan_y}, D,
                     {.parts = 12, .start = 180, .half = true, .letter_at = 0.75, .letter_degrees = -30});

    // The lower section's fan.
    const double L = std::sqrt(R * R + H * H), gamma = 360 * R / L;
    const SideCone cone{{0, 0}, {0, 1}, R, H};
    const Pt fan_apex{R + 110, 40};
    cone_fan(d, fan_apex, -gamma / 2, gamma, L, [&](double w) { return cone.fraction_to(w, q1, q2); }, "L", "f",
             "γ");
    // S = 2L·sin(φ/2): the chord of the outer arc carried on past the fan to the angle φ.
    const Pt s_end = polar(fan_apex, L, -gamma / 2 + phi);
    d.thin({fan_apex, s_end});
    d.arc(fan_apex, L, gamma / 2, phi - gamma, Line::thin);
    d.aligned_dim(polar(fan_apex, L, -gamma / 2), s_end, "S", 0, true);
    return d;
}

// A two-section elbow standing on its mouth D (centred at the origin, axis
// up) to the crossing of the axes X, the other section running on to its
// mouth d at `end` (`side` its radius across): both outlines meeting at the
// joint from `outer` to `inner`, the axes, and D, d and H.
void two_section_elbow(PartDrawing& d, double D, Pt X, Pt end, Pt side, Pt outer, Pt inner)
{
    const double R = D / 2;
    d.outline({{-R, 0}, {R, 0}, inner, outer}, true);
    d.outline({outer, end + side, end - side, inner}, true);
    d.centre_line({0, 0}, X);
    d.centre_line(X, end);
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.aligned_dim(end + side, end - side, "d", 1).as(Mark::diameter_dim);
    d.linear_dim({0, 0}, X, Side::left, "H").clear_of(-R);
}

// A cylinder d joined to a cone of base D, both touching the sphere of radius
// d/2 about the crossing of their axes, H above the base; λ is the angle
// between the axes (90 for a right-angle elbow) and L the cylinder's end
// from the cone's axis along its own. The cylinder's development: its
// generators from the free end to the joint.
PartDrawing cylinder_cone_elbow(double lambda, bool mark_lambda)
{
    const double D = 300, dd = 160, H = 240, L = 300, R = D / 2, r = dd / 2;
    const double theta1 = atan2_deg(H, R), theta2 = std::asin(r / std::sqrt(R * R + H * H)) * 57.29577951308232;
    const double theta = 90 - theta1 - theta2, H2 = R / tan_deg(theta);
    PartDrawing d;
    const Pt X{0, H}, u = polar({0, 0}, 1, lambda - 90), end = X + u * L, side = perpendicular(u) * r;
    const Pt apex{0, H2};
    const Pt jo = meet({-R, 0}, apex, X + side, end + side), ji = meet({R, 0}, apex, X - side, end - side);
    two_section_elbow(d, D, X, end, side, jo, ji);
    if (mark_lambda) {
        d.aligned_dim(X, end, "L", 3.5, false);
        d.angle_dim(X, -90, lambda, 120, "λ");
    } else {
        d.linear_dim(X, end, Side::above, "L").clear_of(H + r);
    }

    // The cone's half plan under its base.
    const double plan_y = -R - 60;
    d.divided_circle({0, plan_y}, D, {.parts = 12, .start = 180, .half = true, .letter = "n2", .letter_at = 0.75,
                                      .letter_degrees = -30});
    // The cylinder's end seen along its axis, divided from its outer side.
    const Pt c_end = end + u * (r + 50);
    d.divided_circle(c_end, dd, {.parts = 12, .start = lambda, .clockwise = true, .half = true, .letter = "n1",
                                 .letter_at = 0.25, .letter_degrees = 30});
    // The cylinder's strip: generators from the free end back to the joint.
    const double E = dd * 3.1415926535, x0 = std::max(c_end.x + r + 80, R + 120);
    pipe_strip(d, {x0, plan_y - R + 20}, E,
               [&](double f) { return cylinder_cut(end, u * -1.0, r, 360 * f, jo, ji); },
               "E", "a", true);
    return d;
}

PartDrawing two_section_right_angle_cylinder_cone_elbow() { return cylinder_cone_elbow(90, false); }
PartDrawing two_section_any_angle_cylinder_cone_elbow() { return cylinder_cone_elbow(125, true); }

// A cone from its end d widening onto a cylinder D, both touching the sphere
// of radius D/2 at the crossing of their axes, H above the cylinder's mouth
// and L from the cone's end; λ is the angle between the axes. The
// cylinder's development over its half plan: generators up to the joint.
PartDrawing two_section_any_angle_cone_cylinder_elbow()
{
    const double D = 240, dd = 140, H = 220, L = 300, lambda = 125, R = D / 2, r = dd / 2;
    const double theta1 = atan2_deg(r, L), theta2 = std::acos(R / std::sqrt(r * r + L * L)) * 57.29577951308232;
    const double theta = 90 - theta1 - theta2, L2 = r / tan_deg(theta);
    PartDrawing d;
    const Pt X{0, H}, u = polar({0, 0}, 1, lambda - 90), end = X + u * L, side = perpendicular(u) * r;
    const Pt apex = end + u * L2;
    const Pt jl = meet({-R, 0}, {-R, 1}, apex, end + side), jr = meet({R, 0}, {R, 1}, apex, end - side);
    two_section_elbow(d, D, X, end, side, jl, jr);
    d.aligned_dim(X, end, "L", 4, false);
    d.angle_dim(X, -90, lambda, 50, "λ");

    // The cylinder's half plan, from the outer side (left).
    const double plan_y = -R - 80;
    plan_with_generators(d, {0, plan_y}, D, 0, [&](double x) { return jl.y + (jr.y - jl.y) * (x + R) / D; },
                         {.parts = 12, .start = 180, .half = true, .letter = "n2", .letter_at = 0.75,
                          .letter_degrees = -30});
    // The cone's end seen along its axis.
    d.divided_circle(end + u * (r + 50), dd, {.parts = 12, .start = lambda, .clockwise = true, .half = true,
                                              .letter = "n1", .letter_at = 0.25, .letter_degrees = 30});
    // The cylinder's strip on the plan's level.
    const double E = D * 3.1415926535, x0 = R + 130;
    pipe_strip(d, {x0, plan_y - R}, E,
               [&](double f) { return cylinder_cut({0, 0}, {0, 1}, R, 180 + 360 * f, jl, jr); },
               "E", "m2", true);
    return d;
}

// The two outer tangents of the circles (c1, R1) and (c2, R2), R1 > R2: the
// side lines of the cone touching both spheres, left and right of c1 -> c2,
// each as two points.
std::pair<std::pair<Pt, Pt>, std::pair<Pt, Pt>> cone_sides(Pt c1, double R1, Pt c2, double R2)
{
    const Pt apex = c1 + (c2 - c1) * (R1 / (R1 - R2));
    const double half = std::asin(R1 / length(c1 - apex)) * 57.29577951308232;
    const double back = direction_degrees(c1 - apex);
    return {{apex, polar(apex, 1, back - half)}, {apex, polar(apex, 1, back + half)}};
}

// Three sections: a cylinder D, an oblique cone and a cylinder d. The cone's
// axis runs L across and H2 up between the crossings of the axes, where it
// touches the spheres of radii D/2 and d/2; H1 and H3 are the cylinders'
// lengths from the mouths to those crossings. With parallel mouths the last
// cylinder stands upright, in the right-angle elbow it runs level. The first
// cylinder's development over its half plan: generators up to joint 1.
PartDrawing reducing_cylinder_cone_elbow(bool right_angle)
{
    const double D = 240, dd = 140, H1 = 170, H2 = 230, H3 = 170, L = 250, R = D / 2, r = dd / 2;
    PartDrawing d;
    const Pt X1{0, H1}, X2{L, H1 + H2};
    const auto [left, right] = cone_sides(X1, R, X2, r);
    const Pt j1l = meet({-R, 0}, {-R, 1}, left.first, left.second);
    const Pt j1r = meet({R, 0}, {R, 1}, right.first, right.second);
    const Pt u2 = right_angle ? Pt{1, 0} : Pt{0, 1}, s2 = perpendicular(u2) * r, end = X2 + u2 * H3;
    const Pt j2l = meet(X2 + s2, end + s2, left.first, left.second);
    const Pt j2r = meet(X2 - s2, end - s2, right.first, right.second);
    d.outline({{-R, 0}, {R, 0}, j1r, j1l}, true);
    d.outline({j1l, j2l, j2r, j1r}, true);
    d.outline({j2l, end + s2, end - s2, j2r}, true);
    d.centre_line({0, 0}, X1);
    d.centre_line(X1, X2);
    d.centre_line(X2, end);

    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({0, 0}, X1, Side::left, "H1").clear_of(-R);
    if (right_angle) {
        d.linear_dim(X1, X2, Side::left, "H2").clear_of(-R);
        d.linear_dim(X2, end, Side::above, "H3").clear_of(X2.y + r);
        d.linear_dim(end + s2, end - s2, Side::right, "d").as(Mark::diameter_dim);
        d.linear_dim(X1, X2, Side::below, "L").clear_of(j1r.y);
    } else {
        d.linear_dim(X2, end, Side::right, "H3").clear_of(X2.x + r);
        d.linear_dim(X1, X2, Side::right, "H2").clear_of(X2.x + r);
        d.linear_dim(end + s2, end - s2, Side::above, "d").as(Mark::diameter_dim);
        d.linear_dim(X1, X2, Side::below, "L", 2).clear_of(0);
    }

    // The last cylinder's end seen along its axis, the cone's section beside it.
    const Pt c2 = end + u2 * (r + 45);
    d.divided_circle(c2, dd, {.parts = 12, .start = right_angle ? 90.0 : 180.0, .clockwise = true, .half = true,
                              .letter = "n2", .letter_at = 0.25, .letter_degrees = right_angle ? -60.0 : 150.0});
    const Pt u = unit(X2 - X1), mid = along(X1, X2, 0.5);
    const double rm = (R + r) / 2;
    // (upper left with parallel mouths, lower right in the right-angle elbow)
    const double away = right_angle ? -1 : 1;
    d.divided_circle(mid + perpendicular(u) * (away * (rm + 60 + dd / 2)), dd,
                     {.parts = 12, .start = direction_degrees(u) + (right_angle ? 180 : 0), .half = true,
                      .letter = "n3", .letter_at = 0.75, .letter_degrees = right_angle ? -30.0 : 150.0});

    // The first cylinder's half plan and its strip on the plan's level.
    const double plan_y = -R - 80;
    plan_with_generators(d, {0, plan_y}, D, 0, [&](double x) { return j1l.y + (j1r.y - j1l.y) * (x + R) / D; },
                         {.parts = 12, .start = 180, .half = true, .letter = "n1", .letter_at = 0.75,
                          .letter_degrees = -30});
    const double El = D * 3.1415926535, x0 = L + 40;
    pipe_strip(d, {x0, plan_y - R}, El,
               [&](double f) { return cylinder_cut({0, 0}, {0, 1}, R, 180 + 360 * f, j1l, j1r); },
               "El", "m1", true);
    return d;
}

PartDrawing three_section_parallel_mouth_reducing_cylinder_cone_elbow() { return reducing_cylinder_cone_elbow(false); }
PartDrawing three_section_right_angle_reducing_cylinder_cone_elbow() { return reducing_cylinder_cone_elbow(true); }

// Equal-diameter tees ------------------------------------------------------

// How far from `a` along u the generator at division w of a pipe of radius r
// (w = 0 on the side right of u) first meets one of the joint planes, each
// seen edge-on as a pair of points.
double first_cut(Pt a, Pt u, double r, double w, const std::vector<std::pair<Pt, Pt>>& planes)
{
    double best = 1e300;
    for (const auto& [q1, q2] : planes) {
        const double t = cylinder_cut(a, u, r, w, q1, q2);
        if (t > -1e-9 && t < best)
            best = t;
    }
    return best;
}

// A branch's strip: the developed square section at `a` (across the axis u
// of a pipe of diameter D) as baseline, generators to the first joint plane.
void branch_strip(PartDrawing& d, Pt origin, Pt a, Pt u, double D, const std::vector<std::pair<Pt, Pt>>& planes,
                  std::string length_letter, std::string step_letter, std::string ordinate_letter, int parts = 12)
{
    d.strip({.origin = origin,
             .length = D * 3.1415926535,
             .height = [=](double f) { return first_cut(a, u, D / 2, 360 * f, planes); },
             .parts = parts,
             .symmetric = true,
             .length_letter = std::move(length_letter),
             .ordinate_letter = std::move(ordinate_letter),
             .ordinate_at = 2,
             .step_letter = std::move(step_letter)});
}

// A Y of three equal pipes 120 degrees apart: the trunk H1 long, the legs L
// long from the crossing O; every joint is the bisector plane of two axes,
// so a leg is cut at 30 degrees to the trunk, on the outer face (r1) below 90
// and the inner (r) beyond. The leg's strip at the mean diameter.
PartDrawing equal_trouser_cylinder_tee()
{
    const double D = 200, L = 300, H1 = 260, t = 10, R = D / 2;
    PartDrawing d;
    const Pt O{0, 0}, ur = polar(O, 1, 30), ul = polar(O, 1, 150), er = ur * L, el = ul * L;
    const Pt sr = perpendicular(ur) * R, sl = perpendicular(ul) * R;
    const Pt pr = meet({R, 0}, {R, 1}, er - sr, O - sr), pl = meet({-R, 0}, {-R, 1}, el + sl, O + sl);
    const Pt top = meet(er + sr, O + sr, el - sl, O - sl);
    d.outline({{-R, -H1}, {R, -H1}, pr, O, pl}, true);
    d.outline({pr, er - sr, er + sr, top, O}, true);
    d.outline({pl, el + sl, el - sl, top});
    d.centre_line({0, -H1}, O);
    d.centre_line(O, er);
    d.centre_line(O, el);
    d.hidden({{R - t, -H1}, {R - t, pr.y - t * tan_deg(30)}});
    d.thickness({R - t / 2, -H1 + 40}, -20);
    d.linear_dim({-R, -H1}, {R, -H1}, Side::below, "D").as(Mark::diameter_dim);
    d.aligned_dim(el + sl, el - sl, "d", 1).as(Mark::diameter_dim);
    d.linear_dim({0, -H1}, O, Side::left, "H1").clear_of(-R);
    d.aligned_dim(O, er, "L", 4, false);
    d.divided_circle({0, -H1 - R - 60}, D, {.parts = 12, .start = 180, .half = true, .letter_at = 0.75,
                                             .letter_degrees = -30});
    // The right leg, from the square section at its mouth to its cut on the trunk.
    const double E = (D - t) * 3.1415926535;
    d.strip({.origin = {R + 150, -H1 - 2 * R - 60},
             .length = E,
             .height = [&](double f) {
                 const double c = cos_deg(360 * f), rr = (c > 0 ? R : R - t) * tan_deg(30);
                 return L - R * tan_deg(30) + rr * c;
             },
             .parts = 12,
             .symmetric = true,
             .length_letter = "E",
             .datum = L - R * tan_deg(30),
             .ordinate_letter = "f",
             .ordinate_at = 1,
             .step_letter = "m"});
    return d;
}

// A main pipe with an equal branch whose first section crosses it at 75
// degrees: the two bisector planes through the crossing of the axes are the
// joint, the one the table lays out cut 37.5 degrees from square. The branch
// then bends on the radius R in sections cut at 15 degrees, H1 = R·tan 15°
// from the bend's start to the joint. The strip: the first section from the
// square section at the bend's start down to the main pipe.
PartDrawing equal_cylinder_tee_with_oblique_branch()
{
    const double D = 160, L = 620, Rb = 320, R = D / 2, h1 = Rb * tan_deg(15), s1 = 260;
    PartDrawing d;
    const Pt O{0, 0}, u1 = polar(O, 1, 75), T = u1 * s1, J = T + u1 * h1, u2 = polar(O, 1, 45), end = J + u2 * 170;
    const Pt side = perpendicular(u1) * R;
    const Pt pl = meet({-1, R}, {1, R}, O + side, T + side), pr = meet({-1, R}, {1, R}, O - side, T - side);
    const Sides s = mitred({O, J, end}, R);
    d.outline({{-L / 2, R}, pl, O, pr, {L / 2, R}});
    d.outline({{-L / 2, R}, {-L / 2, -R}, {L / 2, -R}, {L / 2, R}});
    d.outline({pl, s.left[1], s.left[2], s.right[2], s.right[1], pr});
    d.outline({s.left[1], s.right[1]});
    d.centre_line({-L / 2, 0}, {L / 2, 0});
    d.centre_line(O, J);
    d.centre_line(J, end);
    d.thin({T + side, T - side});  // the square section the strip starts from
    const Pt C = T - perpendicular(u1) * Rb;
    d.centre_line(C, T);
    d.radius_dim(C, Rb, direction_degrees(T - C), "R");
    d.aligned_dim(T, J, "H1", 3.3, true);
    d.linear_dim({-L / 2, -R}, {L / 2, -R}, Side::below, "L");
    d.linear_dim({L / 2, -R}, {L / 2, R}, Side::right, "D").as(Mark::diameter_dim);
    d.divided_circle(end + u2 * (R + 50), D,
                     {.parts = 12, .start = 135, .clockwise = true, .half = true, .letter_at = 0.75,
                      .letter_degrees = -30});
    const std::vector<std::pair<Pt, Pt>> joint{{O, polar(O, 1, 75 + 52.5)}, {O, polar(O, 1, 75 - 127.5)}};
    branch_strip(d, {L / 2 + 80, -R - 60}, T, u1 * -1.0, D, joint, "E", "m", "f");
    return d;
}

// Two four-section right-angle bends whose first sections meet at 60
// degrees: that joint is cut 60 degrees from square (f), the bends' joints
// 15 degrees (l), H1 = R·tan 15° the end sections' length and H = 2·H1 the
// middle ones'. The strip: an end section from its square section at the
// bend's start to the meeting plane.
PartDrawing four_section_equal_right_angle_two_way_cylinder_tee()
{
    const double D = 100, Rb = 500, R = D / 2, h1 = Rb * tan_deg(15);
    PartDrawing d;
    // One run from the left end through the meeting point O to the right end.
    std::vector<Pt> right{{0, 0}};
    double dir = 60;
    for (int k = 0; k < 4; ++k) {
        right.push_back(polar(right.back(), k == 0 ? h1 : k < 3 ? 2 * h1 : h1 + 40, dir));
        dir -= 30;
    }
    std::vector<Pt> run;
    for (std::size_t k = right.size(); k-- > 1;)
        run.push_back({-right[k].x, right[k].y});
    run.insert(run.end(), right.begin(), right.end());
    const Sides a = pipe_run(d, run, D);
    // The bends' centre and radius.
    const Pt C = right[0] - perpendicular(polar({0, 0}, 1, 60)) * Rb;
    d.centre_line(C, right[0]);
    d.arc(C, Rb, 150, -90, Line::centre);
    d.radius_dim(C, Rb, 105, "R");
    d.aligned_dim(right[0], right[1], "H1", 2.5, true);
    d.aligned_dim(right[1], right[2], "H", 2.5, true);
    d.aligned_dim(a.right.back(), a.left.back(), "D", 1).as(Mark::diameter_dim);
    // The end section seen along its axis.
    d.divided_circle(right[4] + polar({0, 0}, R + 50, -30), D,
                     {.parts = 8, .start = 60, .clockwise = true, .half = true, .letter_at = 0.25,
                      .letter_degrees = 20});
    const std::vector<std::pair<Pt, Pt>> meeting{{{0, 0}, {0, 1}}};
    branch_strip(d, {-D * 3.1415926535 / 2, C.y - 120}, right[1], polar({0, 0}, 1, 240), D, meeting, "E", "m",
                 "f", 8);
    return d;
}

// A straight pipe's strip: from its square mouth at `mouth` (axis u pointing
// into the pipe) to a joint plane seen as q1-q2, its ordinates about the
// joint's middle at `datum` from the mouth.
void mouth_strip(PartDrawing& d, Pt origin, Pt mouth, Pt u, double D, Pt q1, Pt q2, double datum,
                 std::string ordinate_letter, std::string amplitude_letter, double amplitude)
{
    const double E = D * 3.1415926535;
    d.strip({.origin = origin,
             .length = E,
             .height = [=](double f) { return cylinder_cut(mouth, u, D / 2, 360 * f, q1, q2); },
             .parts = 12,
             .symmetric = true,
             .length_letter = "E",
             .datum = datum,
             .ordinate_letter = std::move(ordinate_letter),
             .ordinate_at = 1,
             .step_letter = "m"});
    if (!amplitude_letter.empty())
        d.linear_dim(origin + Pt{E, datum}, origin + Pt{E, datum + amplitude}, Side::right, std::move(amplitude_letter),
                     0.6);
}

// A trunk H2 high splitting into two gussets whose axes run at 45 degrees,
// a = H1 − H2 across and up, L = √2·a long, to two upright legs from H1 to
// H. Every joint turns 45 degrees, so each is cut 22.5 degrees (r). The
// right leg's strip from its mouth down to the gusset.
PartDrawing equal_y_shaped_gusset_cylinder_tee()
{
    const double D = 140, H2 = 200, H1 = 340, H = 520, R = D / 2, a = H1 - H2;
    PartDrawing d;
    const std::vector<Pt> axis{{0, 0}, {0, H2}, {a, H1}, {a, H}};
    const Sides s = mitred(axis, R);
    const Pt crotch = meet(s.left[1], s.left[2], {0, 0}, {0, 1});
    d.outline({{-R, 0}, {R, 0}, s.right[1], {0, H2}, {-s.right[1].x, s.right[1].y}}, true);
    for (const double m : {1.0, -1.0}) {
        const auto f = [m](Pt p) { return Pt{m * p.x, p.y}; };
        d.outline({f(s.right[1]), f(s.right[2]), f(s.left[2]), f(crotch)});
        d.outline({f(s.right[2]), f(s.right[3]), f(s.left[3]), f(s.left[2])});
        d.centre_line(f(axis[1]), f(axis[2]));
        d.centre_line(f(axis[2]), f(axis[3]));
    }
    d.outline({{0, H2}, crotch});
    d.centre_line({0, 0}, {0, H});  // the tee's plane of symmetry
    d.linear_dim({-s.right[3].x, H}, {-s.left[3].x, H}, Side::above, "D").as(Mark::diameter_dim);
    d.linear_dim({0, H}, {a, H}, Side::above, "a");
    d.linear_dim({0, 0}, {0, H2}, Side::left, "H2").clear_of(-a - R);
    d.linear_dim({0, 0}, {0, H1}, Side::left, "H1", 2).clear_of(-a - R);
    d.linear_dim({R, 0}, {a + R, H}, Side::right, "H");
    d.aligned_dim(axis[1], axis[2], "L", 3, false);
    d.divided_circle({0, -R - 60}, D, {.parts = 12, .start = 180, .half = true, .letter_at = 0.75,
                                        .letter_degrees = -30});
    mouth_strip(d, {a + R + 110, -2 * R - 60}, {a, H}, {0, -1}, D, s.left[2], s.right[2], H - H1, "f", "r",
                R * tan_deg(22.5));
    return d;
}

// An upright main pipe H high with a level branch at its top, joined by a
// gusset whose axis rises a = H − H1 over L = √3·a, 30 degrees: the branch
// is cut at 15 degrees for that 30 degree turn (f), the gusset crosses the
// main pipe at 60 degrees along the bisector planes through its axis.
PartDrawing equal_gusset_cylinder_tee()
{
    const double D = 140, H = 420, H1 = 300, R = D / 2, a = H - H1, Lg = std::sqrt(3.0) * a, Lb = 220;
    PartDrawing d;
    const Pt X{0, H1}, J{Lg, H}, end = J + Pt{Lb, 0};
    const Sides s = mitred({X, J, end}, R);
    const Pt ug = unit(J - X), sg = perpendicular(ug) * R;
    const Pt top = meet({R, 0}, {R, 1}, X + sg, J + sg), low = meet({R, 0}, {R, 1}, X - sg, J - sg);
    d.outline({{-R, 0}, {R, 0}, low, X, top, {R, H + R}, {-R, H + R}}, true);
    d.outline({low, s.right[1], s.left[1], top});
    d.outline({s.right[1], s.right[2], s.left[2], s.left[1]});
    d.centre_line({0, 0}, {0, H + R});
    d.centre_line(X, J);
    d.centre_line(J, end);
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({R, 0}, end, Side::right, "H", 2);
    d.linear_dim({0, 0}, X, Side::left, "H1").clear_of(-R);
    d.linear_dim(X, J, Side::right, "a").clear_of(end.x);
    d.linear_dim(X, J, Side::below, "L").clear_of(low.y - 10);
    d.divided_circle({0, -R - 60}, D, {.parts = 12, .start = 180, .half = true, .letter_at = 0.75,
                                        .letter_degrees = -30});
    mouth_strip(d, {R + 110, -Lb - R - 60}, end, {-1, 0}, D, s.left[1], s.right[1], Lb, "f", "", 0);
    return d;
}

// An upright main pipe and a level branch L long at height H1, joined by a
// gusset whose axis runs a = L1/2 across and b = H − H1 up to the main
// pipe's axis at H: θ2 is its turn from the level branch (cut at half, r1),
// θ1 its lean from the upright main pipe, which it crosses along the
// bisector plane (r). The branch's strip from its mouth to the gusset.
PartDrawing equal_orthogonal_gusset_cylinder_tee()
{
    const double D = 130, H = 400, H1 = 250, L = 520, L1 = 300, R = D / 2;
    PartDrawing d;
    const Pt P{-L1 / 2, H1}, X{0, H}, mouth{-L, H1};
    const Sides s = mitred({mouth, P, X}, R);
    const Pt ug = unit(X - P), sg = perpendicular(ug) * R;
    const Pt top = meet({-R, 0}, {-R, 1}, P + sg, X + sg), low = meet({-R, 0}, {-R, 1}, P - sg, X - sg);
    d.outline({{R, 0}, {-R, 0}, low, X, top, {-R, H + 1.6 * R}, {R, H + 1.6 * R}}, true);
    d.outline({s.left[0], s.left[1], s.right[1], s.right[0]}, true);
    d.outline({s.left[1], top});
    d.outline({s.right[1], low});
    d.centre_line({0, 0}, {0, H + 1.6 * R});
    d.centre_line(mouth, P);
    d.centre_line(P, X);
    d.linear_dim({R, 0}, X, Side::right, "H").clear_of(R);
    d.linear_dim({-R, 0}, mouth, Side::left, "H1").clear_of(-L - R);
    d.linear_dim(mouth, {0, H1}, Side::below, "L").clear_of(0);
    d.linear_dim(P, {L1 / 2, H1}, Side::below, "L1", 2).clear_of(0);  // the gusset's span, twice a
    d.linear_dim(P, X, Side::above, "a").clear_of(H + 40);
    d.angle_dim(X, 270, direction_degrees(P - X) - 270 + 360, 90, "θ1");
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.divided_circle({0, H + 2.6 * R + 50}, D, {.parts = 12, .start = 180, .clockwise = true, .half = true,
                                                 .letter_at = 0.25, .letter_degrees = 150});
    mouth_strip(d, {R + 130, -R - 60}, mouth, {1, 0}, D, s.left[1], s.right[1], L - L1 / 2, "l", "r1",
                R * tan_deg(atan2_deg(H - H1, L1 / 2) / 2));
    return d;
}

// A T of equal pipes: a level arm from the upright main pipe at H2 out to
// L1 (its cut on the main pipe the 45 degree T-cut, f), a gusset rising a =
// L − L1 across and b = H1 − H2 up, and an upright branch from H1 to H. The
// gusset's ends are cut at half its turns: g from the level, l from the upright.
PartDrawing t_shaped_equal_gusset_cylinder_tee()
{
    const double D = 120, L = 520, L1 = 300, H = 430, H1 = 300, H2 = 170, R = D / 2;
    PartDrawing d;
    const Pt A{0, H2}, P{L1, H2}, Q{L, H1}, end{L, H};
    const Sides s = mitred({A, P, Q, end}, R);
    d.outline({{-R, 0}, {R, 0}, {R, H2 - R}, {0, H2}, {R, H2 + R}, {R, H + 0.5 * R}, {-R, H + 0.5 * R}}, true);
    d.outline({{R, H2 - R}, s.right[1], s.left[1], {R, H2 + R}});
    d.outline({s.right[1], s.right[2], s.left[2], s.left[1]}, true);
    d.outline({s.right[2], s.right[3], s.left[3], s.left[2]}, true);
    d.centre_line({0, 0}, {0, H + 0.5 * R});
    d.centre_line(A, P);
    d.centre_line(P, Q);
    d.centre_line(Q, end);
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({-R, 0}, {-R, H2}, Side::left, "H2");
    d.linear_dim({-R, 0}, {-R, H1}, Side::left, "H1", 2);
    d.linear_dim({-R, 0}, {-R, H}, Side::left, "H", 3);
    d.linear_dim(A, P, Side::below, "L1").clear_of(H2 - R);
    d.linear_dim({0, H + 0.5 * R}, end, Side::above, "L").clear_of(H + 0.5 * R);
    d.divided_circle({0, -R - 60}, D, {.parts = 12, .start = 180, .half = true, .letter_at = 0.75,
                                        .letter_degrees = -30});
    // The arm's strip from the square section at the gusset's joint middle back to the main pipe.
    branch_strip(d, {L + R + 100, 0}, P, {-1, 0}, D, {{{0, H2}, {1, H2 + 1}}, {{0, H2}, {1, H2 - 1}}},
                 "E", "m", "f");
    return d;
}

// A level branch L long on an upright main pipe H high, a gusset on the
// branch's top from the main pipe's face at H − H1 down to the branch's top
// at r = L − L1, where the branch's plain part L1 begins. The branch is cut
// by the gusset's plane through its axis at the main pipe's axis: ordinates
// f = r·cos from there; a0 is the gusset's slant edge.
PartDrawing orthogonal_equal_cylinder_tee_with_gusset()
{
    const double D = 140, H = 420, L = 400, H1 = 150, L1 = 200, R = D / 2, r = L - L1, bottom = -220;
    PartDrawing d;
    const Pt cut_low{R, R * R / r}, edge_top{R, H - H1}, edge_low{r, R};
    d.outline({{-R, bottom}, {R, bottom}, {R, -R}}, false);
    d.outline({{R, H}, {-R, H}, {-R, bottom}});
    d.outline({{R, H}, edge_top});
    d.outline({{R, -R}, {L, -R}, {L, R}, edge_low, cut_low});
    d.outline({edge_low, edge_top});
    d.outline({cut_low, edge_top});
    d.centre_line({0, bottom}, {0, H});
    d.centre_line({0, 0}, {L, 0});
    d.linear_dim({-R, bottom}, {R, bottom}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({-R, 0}, {-R, H}, Side::left, "H");
    d.linear_dim(edge_top, {R, H}, Side::right, "H1").clear_of(R + 10);
    d.linear_dim({0, H}, {L, R}, Side::above, "L").clear_of(H);
    d.linear_dim(edge_low, {L, R}, Side::above, "L1").clear_of(R + 30);
    d.linear_dim({0, -R}, {r, R}, Side::below, "r").clear_of(-R);
    d.aligned_dim(edge_low, edge_top, "a0", 1, false);
    d.divided_circle({L + R + 50, 0}, D, {.parts = 12, .start = 90, .clockwise = true, .half = true,
                                          .letter_at = 0.75, .letter_degrees = -30});
    // The branch's strip from its mouth, standing beside it: the gusset's
    // plane on the upper half, the main pipe below.
    const double E = D * 3.1415926535;
    d.strip({.origin = {L + 2 * R + 260, E / 2},
             .length = E,
             .height = [&](double f) {
                 const double c = cos_deg(360 * f);
                 return L - (c > 0 ? r * c : -R * c);
             },
             .parts = 12,
             .direction = {0, -1},
             .symmetric = true,
             .length_letter = "E",
             .datum = L,
             .ordinate_letter = "f",
             .ordinate_at = 2,
             .step_letter = "m"});
    return d;
}

// Reducing tees and crosses --------------------------------------------------

// Points of a closed curve in the front view, its near half (the generators
// with sin w > 0) visible and its far half hidden.
template <class Curve>
void near_and_far(PartDrawing& d, Curve&& at)
{
    std::vector<Pt> near, far;
    for (int i = 0; i <= 48; ++i) {
        near.push_back(at(180.0 * i / 48));
        far.push_back(at(180.0 + 180.0 * i / 48));
    }
    d.outline(near);
    d.hidden(far);
}

// A main pipe D (axis level, L long) with a branch d whose axis lies e in
// front of the main axis and rises at θ from it, crossing its line L1 from
// the main pipe's end; the branch's mouth is H above the main axis. Front
// view, side view to its right with e, the branch's strip below.
PartDrawing reducing_oblique_offset_cylinder_tee()
{
    const double D = 240, L = 560, dd = 120, H = 300, theta = 60, e = 40, L1 = 220, R = D / 2, r = dd / 2;
    PartDrawing d;
    const Pt u = polar({0, 0}, 1, theta), nrm = perpendicular(u), foot{L1, 0};
    // Where the branch's generator at w (0 on the side nrm, sin w towards the
    // viewer) meets the main pipe: its distance along the axis from the foot.
    const auto along_axis = [&](double w) {
        const double z = e + r * sin_deg(w), y = std::sqrt(std::max(0.0, R * R - z * z));
        return (y - nrm.y * r * cos_deg(w)) / u.y;
    };
    const auto on_main = [&](double w) { return foot + nrm * (r * cos_deg(w)) + u * along_axis(w); };
    const double t_top = H / u.y;
    const Pt M = foot + u * t_top;
    // The main pipe; its top line passes behind the branch.
    const double w1 = std::asin(-e / r) * 57.29577951308232;
    const double xa = std::min(on_main(w1).x, on_main(180 - w1).x), xb = std::max(on_main(w1).x, on_main(180 - w1).x);
    d.outline({{xa, R}, {0, R}, {0, -R}, {L, -R}, {L, R}, {xb, R}});
    d.centre_line({0, 0}, {L, 0});
    d.outline({on_main(0), M + nrm * r, M - nrm * r, on_main(180)});
    near_and_far(d, on_main);
    d.centre_line(foot, M);
    d.angle_dim(foot, 0, theta, 95, "θ");
    d.aligned_dim(M - nrm * r, M + nrm * r, "d", 1).as(Mark::diameter_dim);
    d.linear_dim({0, -R}, {L, -R}, Side::below, "L", 2);
    d.linear_dim({0, -R}, {L1, 0}, Side::below, "L1").clear_of(-R);
    d.divided_circle(M + u * (r + 45), dd, {.parts = 12, .start = theta + 90, .clockwise = true, .half = true,
                                            .letter_at = 0.75, .letter_degrees = -30});

    // Side view: the main pipe's section and the branch e in front of its axis.
    const double xs = L + R + 140;
    d.circle({xs, 0}, R);
    d.centre_cross({xs, 0}, R);
    const double zl = e - r, zr = e + r;
    d.outline({{xs + zl, std::sqrt(R * R - zl * zl)}, {xs + zl, H}});
    d.outline({{xs + zr, std::sqrt(R * R - zr * zr)}, {xs + zr, H}});
    d.ellipse({xs + e, H}, r, r * cos_deg(theta));
    d.centre_line({xs + e, 0}, {xs + e, H});
    d.linear_dim({xs, 0}, {xs + e, H}, Side::above, "e").clear_of(H + r * cos_deg(theta));
    d.linear_dim({xs + zr, 0}, {xs + zr, H}, Side::right, "H").clear_of(xs + R);
    d.diameter_dim({xs, 0}, D, -45, "D");

    // The branch's strip: generators from the mouth down to the main pipe.
    pipe_strip(d, {0, -R - 130 - t_top - r}, dd * 3.1415926535,
               [&](double f) { return t_top - along_axis(360 * f); },
               "E1", "m", false);
    return d;
}

// A main pipe D with two branches d, up H and down H1 from its axis, both L1
// along from its end and offset sideways: e runs from the main pipe's side
// line (its outer tangent in the side view) to the branches' axis, which
// therefore lies R − e from the main axis. The upper branch's strip.
PartDrawing reducing_offset_cylinder_cross()
{
    const double D = 260, dd = 110, L = 520, L1 = 260, H = 280, H1 = 250, e = 90, R = D / 2, r = dd / 2;
    const double z0 = R - e;
    PartDrawing d;
    // The branch's generator at w: depth z0 + r·cos w, along the main pipe r·sin w.
    const auto height = [&](double w) {
        const double z = z0 + r * cos_deg(w);
        return std::sqrt(std::max(0.0, R * R - z * z));
    };
    for (const double side : {1.0, -1.0}) {
        const double mouth = side > 0 ? H : -H1;
        d.outline({{L1 - r, side * height(-90)}, {L1 - r, mouth}, {L1 + r, mouth}, {L1 + r, side * height(90)}});
        std::vector<Pt> near, far;
        for (int i = 0; i <= 48; ++i) {
            const double w = -90 + 180.0 * i / 48;
            near.push_back({L1 + r * sin_deg(w), side * height(w)});
            far.push_back({L1 + r * sin_deg(w + 180), side * height(w + 180)});
        }
        d.outline(near);
        d.hidden(far);
        d.centre_line({L1, side * R}, {L1, mouth});
    }
    d.outline({{L1 - r, R}, {0, R}, {0, -R}, {L1 - r, -R}});
    d.outline({{L1 + r, R}, {L, R}, {L, -R}, {L1 + r, -R}});
    d.centre_line({0, 0}, {L, 0});
    d.linear_dim({L1 - r, H}, {L1 + r, H}, Side::above, "d").as(Mark::diameter_dim);
    d.linear_dim({0, -R}, {L, -R}, Side::below, "L", 2).clear_of(-H1);
    d.linear_dim({0, -R}, {L1, -H1}, Side::below, "L1").clear_of(-H1);
    d.linear_dim({0, 0}, {L1 - r, H}, Side::left, "H").clear_of(0);
    d.linear_dim({0, 0}, {L1 - r, -H1}, Side::left, "H1").clear_of(0);
    d.divided_circle({L1, H + r + 45}, dd, {.parts = 12, .start = 180, .clockwise = true, .half = true,
                                            .letter_at = 0.75, .letter_degrees = -30});

    // Side view: the main pipe's side line, the branches R − e from its axis.
    const double xs = L + R + 130;
    d.circle({xs, 0}, R);
    d.centre_cross({xs, 0}, R);
    d.thin({{xs + R, -R - 30}, {xs + R, R + 30}});  // the side line e is measured from
    for (const double side : {1.0, -1.0}) {
        const double mouth = side > 0 ? H : -H1;
        const double zl = z0 - r, zr = std::min(z0 + r, R);
        d.outline({{xs + zl, side * std::sqrt(R * R - zl * zl)}, {xs + zl, mouth}, {xs + zr, mouth},
                   {xs + zr, side * std::sqrt(R * R - zr * zr)}});
        d.centre_line({xs + z0, side * R * 0.6}, {xs + z0, mouth});
    }
    d.linear_dim({xs + z0, H}, {xs + R, H}, Side::above, "e");
    d.diameter_dim({xs, 0}, D, 225, "D");

    pipe_strip(d, {xs + R + 90, -H1}, dd * 3.1415926535,
               [&](double f) { return H - height(360 * f); },
               "E1", "m", false);
    return d;
}

// A cone branch standing on a level main cylinder D, their axes crossing:
// the cone's base d is H above the main axis and its apex H1 below the base,
// inside the main pipe. Front view, side view along the main axis to its
// right, the cone's fan (slant R0, sector θ, chord S) with the generators
// kept above the main pipe.
PartDrawing orthogonal_cone_cylinder_tee()
{
    const double D = 240, dd = 240, H = 300, H1 = 260, R = D / 2, r = dd / 2, ya = H - H1;
    PartDrawing d;
    // How far from the apex, as a fraction of the generator, the generator at w
    // (w = 0 in the front view's right outline) meets the main pipe.
    const auto fraction = [&](double w) {
        const double ss = r * sin_deg(w), a = H1 * H1 + ss * ss;
        return (-ya * H1 + std::sqrt(std::max(0.0, ya * ya * H1 * H1 - a * (ya * ya - R * R)))) / a;
    };
    const Pt apex{0, ya};
    const auto front = [&](double w) {
        const double f = fraction(w);
        return Pt{f * r * cos_deg(w), ya + f * H1};
    };
    d.outline({front(0), {r, H}, {-r, H}, front(180)});
    std::vector<Pt> joint;
    for (int i = 0; i <= 48; ++i)
        joint.push_back(front(180.0 * i / 48));
    d.outline(joint);
    d.outline({{-300, R}, front(180)});
    d.outline({front(0), {300, R}});
    d.outline({{-300, R}, {-300, -R}, {300, -R}, {300, R}});
    d.centre_line({-300, 0}, {300, 0});
    d.centre_line({0, -R}, {0, H});
    d.thin({front(0), apex, front(180)});  // the cone down to its apex, inside the main pipe
    d.linear_dim({-r, H}, {r, H}, Side::above, "d").as(Mark::diameter_dim);
    d.linear_dim({-300, 0}, {-r, H}, Side::left, "H").clear_of(-300);
    d.linear_dim({r, ya}, {r, H}, Side::right, "H1").clear_of(300);
    d.divided_circle({0, -R - 40 - r}, dd, {.parts = 12, .start = 0, .clockwise = true, .half = true,
                                            .letter_at = 0.75, .letter_degrees = -150});

    // Side view along the main axis.
    const double xs = 300 + R + 120;
    const auto side = [&](double w) {
        const double f = fraction(w);
        return Pt{xs + f * r * sin_deg(w), ya + f * H1};
    };
    d.circle({xs, 0}, R);
    d.centre_cross({xs, 0}, R);
    d.outline({side(90), {xs + r, H}, {xs - r, H}, side(270)});
    d.centre_line({xs, R}, {xs, H});
    d.diameter_dim({xs, 0}, D, -45, "D");

    // The fan: R0 to the base, the kept part of each generator above the joint.
    const double R0 = std::sqrt(r * r + H1 * H1), th = dd * 180 / R0;
    d.fan({.apex = {xs + R + 130 + R0 * sin_deg(std::min(th, 180.0) / 2), -R - 40},
           .from = 90 - th / 2,
           .sweep = th,
           .outer = [=](double) { return R0; },
           .inner = [=](double u) { return R0 * fraction(360 * u); },
           .parts = 12,
           .symmetric = true,
           .outer_letter = "R0",
           .angle_letter = "θ",
           .generator_letter = "f",
           .generator_at = 2,
           .chord_letter = "S"});
    return d;
}

// Two oblique cones sharing the base circle D, leaning apart by β: each
// runs from the base up H to its end circle d, its apex H1 above the base
// and L aside, and both are trimmed by the plane of symmetry. The right
// leg's development by triangles, generators g from the apex to the base,
// l to the end circle, the part beyond the plane of symmetry cut away.
PartDrawing trouser_elliptic_cone_tee()
{
    const double D = 300, dd = 150, beta = 50, H = 300, R = D / 2, r = dd / 2;
    const double H1 = D * H / (D - dd), L = H1 * tan_deg(beta / 2), L1 = (H1 - H) * tan_deg(beta / 2);
    PartDrawing d;
    const Pt apex{L, H1};
    const Pt crotch = meet({-R, 0}, apex, {0, 0}, {0, 1});
    for (const double m : {1.0, -1.0}) {
        const auto f = [m](Pt p) { return Pt{m * p.x, p.y}; };
        d.outline({f({R, 0}), f({L1 + r, H}), f({L1 - r, H}), f(crotch)});
        d.centre_line({0, 0}, f({L1, H}));
    }
    d.outline({{-R, 0}, {R, 0}});
    d.thin({crotch, {0, 0}});  // where the two legs meet, in the plane of symmetry
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({L1 - r, H}, {L1 + r, H}, Side::above, "d").as(Mark::diameter_dim);
    d.linear_dim({R, 0}, {L1 + r, H}, Side::right, "H").clear_of(L1 + r);
    d.angle_dim({0, 0}, 90 - beta / 2, beta, 130, "β");
    d.divided_circle({0, -R - 60}, D, {.parts = 12, .start = 0, .clockwise = true, .half = true, .letter_at = 0.75,
                                        .letter_degrees = -30});

    // Development of the right leg's half, generator by generator.
    const auto g = [&](double w) {
        return std::sqrt(std::pow(L - R * cos_deg(w), 2) + std::pow(R * sin_deg(w), 2) + H1 * H1);
    };
    const auto l = [&](double w) {
        return std::sqrt(std::pow(L - L1 - r * cos_deg(w), 2) + std::pow(r * sin_deg(w), 2) + (H1 - H) * (H1 - H));
    };
    // The part of the generator beyond the plane of symmetry, for those that reach it.
    const auto beyond = [&](double w) {
        const double x = R * cos_deg(w);
        return x < 0 ? g(w) * (-x) / (L - x) : 0.0;
    };
    const double chord = 2 * R * sin_deg(15);
    const Pt A{L1 + r + 420, H1 - 40};
    std::vector<Pt> base, top, cut;
    std::vector<std::pair<Pt, Pt>> lines;
    double ang = -90;
    for (int k = 0; k <= 6; ++k) {
        const double w = 30.0 * k;
        if (k > 0) {
            const double a = g(w - 30), b = g(w);
            ang -= std::acos(std::clamp((a * a + b * b - chord * chord) / (2 * a * b), -1.0, 1.0)) * 57.29577951308232;
        }
        const Pt foot = polar(A, g(w) - beyond(w), ang);
        base.push_back(foot);
        top.push_back(polar(A, l(w), ang));
        lines.push_back({foot, polar(A, l(w), ang)});
    }
    d.development(base);
    d.development(top);
    d.development({base.front(), top.front()});
    d.development({base.back(), top.back()});
    d.generators(lines, {"0", "1", "2", "3", "4", "5", "6"});
    d.thin({A, top[0]});
    d.thin({A, top[6]});
    d.aligned_dim(A, polar(A, g(0), -90), "g", 1, false);
    d.aligned_dim(A, top[6], "l", 1, true);
    d.aligned_dim(top[2], base[2], "f", 0, true);
    return d;
}

// Cone branches and Y tees ---------------------------------------------------

// A level cylinder branch d on an upright cone (base D, apex H above it),
// its axis H1 above the base, its mouth L from the cone's axis. The
// branch's generator at w runs r·cos w above its axis and r·sin w in front
// of it and meets the cone's level circle of radius R(j) at e(j) from the
// cone's axis. The branch's strip from its mouth; l the cone's slant.
PartDrawing cone_orthogonal_cylinder_branch()
{
    const double D = 360, H = 420, H1 = 170, dd = 120, L = 380, R = D / 2, r = dd / 2;
    PartDrawing d;
    const auto reach = [&](double w) {
        const double Rj = R * (H - H1 - r * cos_deg(w)) / H, z = r * sin_deg(w);
        return std::sqrt(std::max(0.0, Rj * Rj - z * z));
    };
    // The cone, its right side passing behind the branch.
    const double side_top = R * (H - H1 - r) / H, side_low = R * (H - H1 + r) / H;
    d.outline({{side_top, H1 + r}, {0, H}, {-R, 0}, {R, 0}, {side_low, H1 - r}});
    d.centre_line({0, 0}, {0, H});
    d.outline({{reach(0), H1 + r}, {L, H1 + r}, {L, H1 - r}, {reach(180), H1 - r}});
    std::vector<Pt> joint;
    for (int i = 0; i <= 48; ++i) {
        const double w = 180.0 * i / 48;
        joint.push_back({reach(w), H1 + r * cos_deg(w)});
    }
    d.outline(joint);
    d.centre_line({0, H1}, {L, H1});
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({-R, 0}, {0, H}, Side::left, "H");
    d.linear_dim({R, 0}, {L, H1}, Side::right, "H1").clear_of(L);
    d.linear_dim({L, H1 + r}, {L, H1 - r}, Side::right, "d", 2).as(Mark::diameter_dim).clear_of(L);
    d.linear_dim({0, H}, {L, H1 + r}, Side::above, "L").clear_of(H);
    d.aligned_dim({0, H}, {-R, 0}, "l", 1, false);
    d.divided_circle({L + r + 110, H1}, dd, {.parts = 12, .start = 90, .clockwise = true, .half = true,
                                             .letter_at = 0.75, .letter_degrees = -30});
    pipe_strip(d, {R + 60, -R * 0.4 - 40 - L}, dd * 3.1415926535,
               [&](double f) { return L - reach(360 * f); },
               "E", "m", true);
    return d;
}

// An upright cylinder main pipe D, H1 long, carrying three cone branches
// from its end circle: a middle cone H long to its end d and two side
// branches turned ±45 degrees. The middle cone meets each side branch along
// the plane through the end circle's centre at 67.5 degrees from that circle;
// its generators are developed on its fan (apex H2 beyond the base, slant R1
// to the base, R0 to the end), f from the base to that plane.
PartDrawing cylinder_main_three_cone_branch_cross()
{
    const double D = 240, dd = 100, H = 250, H1 = 160, R = D / 2, r = dd / 2;
    const double H2 = R * H / (R - r), R1 = std::sqrt(R * R + H2 * H2), R0 = std::sqrt(r * r + (H2 - H) * (H2 - H));
    PartDrawing d;
    const Pt O{0, 0};
    // The main pipe, its axis level, the branches to its right.
    d.outline({{0, R}, {-H1, R}, {-H1, -R}, {0, -R}});
    d.outline({{0, R}, {0, -R}});
    d.centre_line({-H1, 0}, {H + 30, 0});
    const Pt plane = polar(O, 1, 22.5);  // the joint with the upper branch
    const Pt up = meet({0, R}, {H, r}, O, plane), low{up.x, -up.y};
    d.outline({up, {H, r}, {H, -r}, low});
    for (const double m : {1.0, -1.0}) {
        const auto f = [m](Pt p) { return Pt{p.x, m * p.y}; };
        const Pt u = polar(O, 1, m * 45), c = u * H, side = perpendicular(u) * (m * r);
        const Pt q = meet(f({0, -R}), c - side, O, f(plane));
        const Pt far = length(q) > length(up) ? q : f(up);
        d.outline({f({0, R}), c + side, c - side, q});
        d.outline({O, far});
        d.centre_line(O, c);
    }
    d.linear_dim({-H1, R}, {-H1, -R}, Side::left, "D").as(Mark::diameter_dim);
    d.linear_dim({-H1, -R}, {0, -R}, Side::below, "H1");
    d.linear_dim({H, r}, {H, -r}, Side::right, "d").as(Mark::diameter_dim);
    d.linear_dim({0, -R}, {H, -r}, Side::below, "H").clear_of(-R - 60);
    d.divided_circle({-H1 - R - 60, 0}, D, {.parts = 12, .start = 90, .half = true, .letter_at = 0.25,
                                            .letter_degrees = 150});

    // The middle cone's fan: the generators square to the joints (90 and 270
    // degrees) reach the base, R1 from the apex; f is cut off below each joint.
    const Pt A{H + 120 + 40, 0};
    const double sweep = 360 * R / R1;
    const auto kept = [&](double u) {
        const double c = std::fabs(cos_deg(360 * u));
        return R1 - R1 * R * c * tan_deg(67.5) / (H2 + R * c * tan_deg(67.5));
    };
    d.fan({.apex = A,
           .from = -sweep / 2,
           .sweep = sweep,
           .outer = kept,
           .inner = [=](double) { return R0; },
           .parts = 12,
           .inner_letter = "R0"});
    d.aligned_dim(A, polar(A, R1, -sweep / 4), "R1", 0, true);
    d.arc(A, R1, -sweep / 2, sweep / 6, Line::phantom);  // the base before the joint cut it
    d.aligned_dim(polar(A, kept(0), -sweep / 2), polar(A, R1, -sweep / 2), "f", 1, false);
    return d;
}

// The joint of a Y tee whose trunk and legs touch one sphere at the crossing
// of their axes: A where the outer outlines cross, P where the joint plane
// (through A and the crossing of the inner outlines) meets the plane of
// symmetry x = 0, Q where the leg's inner outline meets that plane.
struct YJoint {
    Pt A, P, Q;
};

YJoint y_joint(std::pair<Pt, Pt> trunk_right, std::pair<Pt, Pt> trunk_left, std::pair<Pt, Pt> leg_outer,
               std::pair<Pt, Pt> leg_inner)
{
    const Pt A = meet(trunk_right.first, trunk_right.second, leg_outer.first, leg_outer.second);
    const Pt C = meet(trunk_left.first, trunk_left.second, leg_inner.first, leg_inner.second);
    const Pt P = meet(A, C, {0, 0}, {0, 1});
    const Pt Q = meet(leg_inner.first, leg_inner.second, {0, 0}, {0, 1});
    return {A, P, Q};
}

// The two legs (the right one given by its mouth's outer and inner points)
// and the trunk up to the joint.
void y_outline(PartDrawing& d, const YJoint& j, Pt mouth_outer, Pt mouth_inner, Pt trunk_right, Pt leg_start)
{
    for (const double m : {1.0, -1.0}) {
        const auto f = [m](Pt p) { return Pt{m * p.x, p.y}; };
        d.outline({f(j.A), f(mouth_outer), f(mouth_inner), f(j.Q), f(j.P)}, true);
        d.centre_line(f(leg_start), f(along(mouth_outer, mouth_inner, 0.5)));
    }
    d.outline({{-j.A.x, j.A.y}, {-trunk_right.x, trunk_right.y}, trunk_right, j.A});
}

// An upright cylinder trunk D with two cone legs leaning β from its axis at
// the crossing H up; each cone touches the sphere of radius D/2 there and
// runs L to its end d. The trunk is cut by the two joint planes: its strip
// over the half plan.
PartDrawing y_shaped_cone_cylinder_tee()
{
    const double D = 200, H = 240, beta = 40, dd = 110, L = 300, R = D / 2, r = dd / 2;
    const double theta1 = atan2_deg(r, L), theta2 = std::acos(R / std::sqrt(r * r + L * L)) * 57.29577951308232;
    const double theta = 90 - theta1 - theta2, L1 = L + r / tan_deg(theta);
    PartDrawing d;
    const Pt X{0, H}, u = polar({0, 0}, 1, 90 - beta), end = X + u * L, side = perpendicular(u) * r;
    const Pt apex = X + u * L1;
    const YJoint j = y_joint({{R, 0}, {R, 1}}, {{-R, 0}, {-R, 1}}, {apex, end - side}, {apex, end + side});
    y_outline(d, j, end - side, end + side, {R, 0}, X);
    d.centre_line({0, 0}, {0, j.Q.y});
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({-R, 0}, {-R, H}, Side::left, "H").clear_of(-end.x - r);
    d.aligned_dim(end + side, end - side, "d", 1).as(Mark::diameter_dim);
    d.aligned_dim(X, end, "L", 4, false);
    d.angle_dim(X, 90 - beta, beta, 150, "β");
    d.divided_circle(end + u * (r + 110), dd, {.parts = 12, .start = 180 - beta, .clockwise = true, .half = true,
                                              .letter = "n1", .letter_at = 0.25, .letter_degrees = 0});
    const double plan_y = -R - 60;
    d.divided_circle({0, plan_y}, D, {.parts = 12, .start = 0, .clockwise = true, .half = true,
                                      .letter_at = 0.75, .letter_degrees = -150});
    const std::vector<std::pair<Pt, Pt>> planes{{j.A, j.P}, {{-j.A.x, j.A.y}, j.P}};
    pipe_strip(d, {end.x + r + 40, plan_y - R}, D * 3.1415926535,
               [=](double f) { return first_cut({0, 0}, {0, 1}, R, 360 * f + 180, planes); },
               "E", "m", true);
    return d;
}

// A cone trunk from its end d, widening over L to touch the sphere of radius
// D/2 at the crossing, with two cylinder legs D leaning β from its axis up
// to their mouths H above the crossing. A leg's strip from its mouth to the
// joint and the plane of symmetry.
PartDrawing y_shaped_cylinder_cone_tee()
{
    const double D = 180, H = 240, dd = 120, L = 260, beta = 35, R = D / 2, r = dd / 2;
    const double theta1 = atan2_deg(r, L), theta2 = std::acos(R / std::sqrt(r * r + L * L)) * 57.29577951308232;
    const double theta = 90 - theta1 - theta2;
    PartDrawing d;
    const Pt X{0, L}, apex{0, -r / tan_deg(theta)};
    const Pt u = polar({0, 0}, 1, 90 - beta), side = perpendicular(u) * R, mouth = X + u * (H / cos_deg(beta));
    const YJoint j = y_joint({apex, {r, 0}}, {apex, {-r, 0}}, {X - side, mouth - side}, {X + side, mouth + side});
    y_outline(d, j, mouth - side, mouth + side, {r, 0}, X);
    d.centre_line({0, 0}, {0, j.Q.y});
    d.linear_dim({-r, 0}, {r, 0}, Side::below, "d").as(Mark::diameter_dim);
    d.linear_dim({-r, 0}, X, Side::left, "L").clear_of(-mouth.x - R);
    d.linear_dim(X, mouth, Side::right, "H").clear_of(mouth.x + R);
    d.aligned_dim(mouth + side, mouth - side, "D", 1).as(Mark::diameter_dim);
    d.angle_dim(X, 90 - beta, beta, 130, "β");
    d.divided_circle(mouth + u * (R + 50), D, {.parts = 12, .start = 180 - beta, .clockwise = true, .half = true,
                                               .letter_at = 0.25, .letter_degrees = 0});
    d.divided_circle({0, -r - 50}, dd, {.parts = 12, .start = 0, .clockwise = true, .half = true, .letter = "n1",
                                        .letter_at = 0.75, .letter_degrees = -150});
    const std::vector<std::pair<Pt, Pt>> planes{{j.A, j.P}, {j.P, j.Q}};
    pipe_strip(d, {mouth.x + R + 60, -r - 50 - R}, D * 3.1415926535,
               [=](double f) { return first_cut(mouth, u * -1.0, R, 360 * f, planes); },
               "E", "m", true);
    return d;
}

const DrawingEntry drawings[] = {
    {"three_section_parallel_mouth_equal_cylinder_elbow", three_section_parallel_mouth_equal_cylinder_elbow},
    {"two_section_any_angle_cone_elbow", two_section_any_angle_cone_elbow},
    {"two_section_right_angle_cylinder_cone_elbow", two_section_right_angle_cylinder_cone_elbow},
    {"two_section_any_angle_cylinder_cone_elbow", two_section_any_angle_cylinder_cone_elbow},
    {"two_section_any_angle_cone_cylinder_elbow", two_section_any_angle_cone_cylinder_elbow},
    {"three_section_parallel_mouth_reducing_cylinder_cone_elbow",
     three_section_parallel_mouth_reducing_cylinder_cone_elbow},
    {"three_section_right_angle_reducing_cylinder_cone_elbow", three_section_right_angle_reducing_cylinder_cone_elbow},
    {"equal_trouser_cylinder_tee", equal_trouser_cylinder_tee},
    {"equal_cylinder_tee_with_oblique_branch", equal_cylinder_tee_with_oblique_branch},
    {"four_section_equal_right_angle_two_way_cylinder_tee", four_section_equal_right_angle_two_way_cylinder_tee},
    {"equal_y_shaped_gusset_cylinder_tee", equal_y_shaped_gusset_cylinder_tee},
    {"equal_gusset_cylinder_tee", equal_gusset_cylinder_tee},
    {"equal_orthogonal_gusset_cylinder_tee", equal_orthogonal_gusset_cylinder_tee},
    {"t_shaped_equal_gusset_cylinder_tee", t_shaped_equal_gusset_cylinder_tee},
    {"orthogonal_equal_cylinder_tee_with_gusset", orthogonal_equal_cylinder_tee_with_gusset},
    {"reducing_oblique_offset_cylinder_tee", reducing_oblique_offset_cylinder_tee},
    {"reducing_offset_cylinder_cross", reducing_offset_cylinder_cross},
    {"orthogonal_cone_cylinder_tee", orthogonal_cone_cylinder_tee},
    {"trouser_elliptic_cone_tee", trouser_elliptic_cone_tee},
    {"cone_orthogonal_cylinder_branch", cone_orthogonal_cylinder_branch},
    {"cylinder_main_three_cone_branch_cross", cylinder_main_three_cone_branch_cross},
    {"y_shaped_cone_cylinder_tee", y_shaped_cone_cylinder_tee},
    {"y_shaped_cylinder_cone_tee", y_shaped_cylinder_cone_tee},
};

}  // namespace

std::span<const DrawingEntry> cylinder_cone_fitting_drawings() { return drawings; }

}  // namespace sheet
