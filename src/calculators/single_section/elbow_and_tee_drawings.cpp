// The part drawings of the elbow and tee window, one function per page, each
// drawn in proportion from one set of dimensions written in it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/part_drawing.h"

namespace sheet {

namespace {

// Division k's angle θ (degrees) runs from the long side of a section: the
// heel of an elbow, the obtuse side of a tee's branch.
using Offset = std::function<double(double theta)>;

// The development of a section: its free end is the baseline, its generators
// stand `straight` long at the axis and `straight + offset(θ)` round the
// circle; f is measured from the axis's length, beside ordinate `f_at`.
void section_strip(PartDrawing& d, Pt origin, double length, double straight, const Offset& offset, int f_at = 11,
                   const char* length_letter = "L")
{
    d.strip({.origin = origin,
             .length = length,
             .height = [=](double u) { return straight + offset(360 * u); },
             .parts = 12,
             .symmetric = true,
             .length_letter = length_letter,
             .datum = straight,
             .ordinate_letter = "f",
             .ordinate_at = f_at});
}

// The offset of a joint that meets the axis at `joint` degrees: division θ's
// generator on the inner skin up to 90°, on the outer one beyond (the
// two-section elbows), or all on the outer skin.
Offset joint_offset(double R, double t, double joint)
{
    return [=](double theta) {
        const double c = cos_deg(theta);
        return (c > 0 ? R - t : R) * c / tan_deg(joint);
    };
}

// A divided half circle set off beyond a pipe's end (centre `end`, axis
// direction `axis`), its points projected back onto the end; point 0 on the
// side `first` (degrees) and running round the far half.
std::vector<Pt> end_division(PartDrawing& d, Pt end, double axis, double R, double gap, double first, bool clockwise,
                             double letter_at, double letter_degrees)
{
    const Pt centre = polar(end, gap, axis);
    const auto points = d.divided_circle(centre, 2 * R, {.parts = 12, .start = first, .clockwise = clockwise, .half = true,
                                                         .letter_at = letter_at, .letter_degrees = letter_degrees});
    for (const Pt& p : points)
        d.projector(p, p - polar({}, gap, axis));
    return points;
}

// A two-section elbow of the included angle β between its pipes (90 for the
// right-angle elbow): the first pipe upright, the second leaving the joint at
// 270 + β degrees; the joint halves the angle, so it meets each axis at β/2.
struct TwoSectionElbow {
    double D, t, beta, rise, run;
    double R() const { return D / 2; }
    Pt joint() const { return {0, rise}; }
    double second_direction() const { return 270 + beta; }
    double joint_direction() const { return 90 + beta / 2; }
    Pt second_end() const { return polar(joint(), run, second_direction()); }
};

// Front view, half plan under the first pipe, generators; returns the half
// plan's lowest y.
double draw_two_section_elbow(PartDrawing& d, const TwoSectionElbow& e)
{
    const double R = e.R();
    d.mitred_cylinder({0, 0}, e.joint(), e.D, 0, e.joint_direction());
    d.mitred_cylinder(e.joint(), e.second_end(), e.D, e.joint_direction(), e.second_direction() + 90);
    // The inner skin of the first pipe, t in from the outer.
    const Pt jd = polar({}, 1, e.joint_direction());
    for (const double x : {-(R - e.t), R - e.t})
        d.hidden({{x, 0}, intersect({x, 0}, {0, 1}, e.joint(), jd)});
    d.thickness({-R + e.t / 2, e.rise * 0.3}, 200);

    const double plan_y = -R - 0.45 * e.D;
    const auto points = d.divided_circle({0, plan_y}, e.D, {.parts = 12, .start = 180, .half = true, .letter_at = 0.7,
                                                            .letter_degrees = -40});
    std::vector<std::pair<Pt, Pt>> lines;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Pt p = points[k];
        d.projector(p, {p.x, 0});
        if (k > 0 && k + 1 < points.size() && std::fabs(p.x) > 1e-6)
            lines.push_back({{p.x, 0}, intersect({p.x, 0}, {0, 1}, e.joint(), jd)});
    }
    d.generators(lines);
    return plan_y - R;
}

// The right-angle two-section elbow: development under the plan.
PartDrawing two_section_equal_cylinder_elbow()
{
    const TwoSectionElbow e{.D = 300, .t = 10, .beta = 90, .rise = 300, .run = 420};
    PartDrawing d;
    const double bottom = draw_two_section_elbow(d, e);
    const Pt end = e.second_end();
    d.linear_dim(end - Pt{0, e.R()}, end + Pt{0, e.R()}, Side::right, "d").as(Mark::diameter_dim);
    const double L = (e.D - e.t) * 3.1415926535;
    const double straight = e.rise;
    section_strip(d, {-e.R(), bottom - 110 - straight - e.R()}, L, straight, joint_offset(e.R(), e.t, 45));
    return d;
}

// The two-section elbow of any angle: β is the included angle between the
// two pipes, measured at the throat; development to the right.
PartDrawing two_section_equal_any_angle_elbow()
{
    const TwoSectionElbow e{.D = 240, .t = 8, .beta = 120, .rise = 220, .run = 300};
    PartDrawing d;
    draw_two_section_elbow(d, e);
    const double R = e.R();
    const Pt throat = intersect({R, 0}, {0, 1}, e.joint(), polar({}, 1, e.joint_direction()));
    d.angle_dim(throat, 270, e.beta, 0.9 * R, "β");
    const Pt end = e.second_end(), across = polar({}, R, e.second_direction() + 90);
    d.aligned_dim(end + across, end - across, "d", 1, true).as(Mark::diameter_dim);
    const double L = (e.D - e.t) * 3.1415926535;
    section_strip(d, {std::max(R, end.x + R) + 160, 0}, L, e.rise, joint_offset(R, e.t, e.beta / 2));
    return d;
}

// A multi-section elbow turning through `bend` degrees about O in `sections`
// sections on the centre-line radius R: the centre line is the polygon
// tangent to the arc, each end section H = R·tan(δ/2) long at the axis and
// each middle one twice that, δ = bend / (sections − 1).
struct MultiSectionElbow {
    double D, R, t, bend;
    int sections;
    double delta() const { return bend / (sections - 1); }
    double end_length() const { return R * tan_deg(delta() / 2); }
    // The centre line's corners, from the first section's square end.
    std::vector<Pt> corners() const
    {
        std::vector<Pt> c{{R, 0}};
        double heading = 90;
        for (int i = 0; i < sections; ++i) {
            const double l = i == 0 || i + 1 == sections ? end_length() : 2 * end_length();
            c.push_back(polar(c.back(), l, heading));
            heading += delta();
        }
        return c;
    }
};

void draw_multi_section_elbow(PartDrawing& d, const MultiSectionElbow& e, const char* diameter)
{
    const auto c = e.corners();
    const Pt O{0, 0};
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        const double from = i == 0 ? 0 : direction_degrees(c[i] - O);
        const double to = i + 2 == c.size() ? e.bend : direction_degrees(c[i + 1] - O);
        d.mitred_cylinder(c[i], c[i + 1], e.D, from, to);
    }
    d.arc(O, e.R, 0, e.bend, Line::centre);
    d.thin({c.front(), O, c.back()});
    d.radius_dim(O, e.R, e.delta(), "R");
    const double r = e.D / 2;
    // The first section's ends, its length H and the middle one's H1 on the heel side.
    d.aligned_dim(c[0], c[1], "H", 1, false).clear_of(r);
    d.aligned_dim(c[1], c[2], "H1", 1, false).clear_of(r);
    // The wall on the throat side of the first section.
    d.hidden({c[0] + Pt{-r + e.t, 0}, c[0] + Pt{-r + e.t, e.end_length() - (r - e.t) * tan_deg(e.delta() / 2)}});
    d.thickness(c[0] + Pt{-r + e.t / 2, e.end_length() * 0.5}, 160);
    // N counts the sections: a leader from the heel of the last one.
    const double outward = e.bend;
    const std::size_t last = c.size() - 2;
    d.leader(along(c[last], c[last + 1], 0.5) + polar({}, r * 0.6, outward), outward - 20, "N");
    // The last section's square end carries the diameter.
    const Pt end = c.back(), across = polar({}, r, e.bend);
    d.aligned_dim(end - across, end + across, diameter, 1, true).as(Mark::diameter_dim);

    const double plan_y = -r - 0.45 * e.D;
    const auto points = d.divided_circle({e.R, plan_y}, e.D, {.parts = 12, .clockwise = true, .half = true, .letter_at = 0.3,
                                                              .letter_degrees = -50});
    const Pt jd = polar({}, 1, direction_degrees(c[1] - O));
    std::vector<std::pair<Pt, Pt>> lines;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Pt p = points[k];
        d.projector(p, {p.x, 0});
        if (k > 0 && k + 1 < points.size() && std::fabs(p.x - e.R) > 1e-6)
            lines.push_back({{p.x, 0}, intersect({p.x, 0}, {0, 1}, c[1], jd)});
    }
    d.generators(lines);

    // The first section's development beside it, on its square end's line.
    const double L = (e.D - e.t) * 3.1415926535;
    section_strip(d, {e.R + r + 170, 0}, L, e.end_length(), [=](double theta) {
        const double k = cos_deg(theta);
        return (k > 0 ? r - e.t : r) * k * tan_deg(e.delta() / 2);
    });
}

PartDrawing multi_section_equal_right_angle_cylinder_elbow()
{
    PartDrawing d;
    draw_multi_section_elbow(d, {.D = 200, .R = 400, .t = 8, .bend = 90, .sections = 4}, "D");
    return d;
}

// As the right-angle one, turning through the elbow's angle β.
PartDrawing multi_section_equal_any_angle_cylinder_elbow()
{
    const MultiSectionElbow e{.D = 200, .R = 420, .t = 8, .bend = 60, .sections = 3};
    PartDrawing d;
    draw_multi_section_elbow(d, e, "d");
    d.angle_dim({0, 0}, 0, e.bend, e.R * 0.22, "β");
    return d;
}

// An equal tee whose branch leaves the main pipe at β. The joint is two
// planes through the axes' crossing J: on the obtuse side it meets the
// branch's axis at 90 − β/2, on the acute side at β/2, so the generator at
// offset w ends w·tan(β/2), or w / tan(β/2), beyond J's level.
struct EqualTee {
    double D, t, beta, branch, before, after;
    double R() const { return D / 2; }
    Pt axis() const { return polar({}, 1, beta); }
    Pt side() const { return perpendicular(axis()); }  // towards the obtuse side
    // Where the branch's generator at offset w (obtuse side positive) meets the joint.
    Pt cut(double w) const
    {
        return side() * w + axis() * (w >= 0 ? w * tan_deg(beta / 2) : -w / tan_deg(beta / 2));
    }
    Pt end() const { return axis() * branch; }
};

PartDrawing equal_cylinder_tee()
{
    const EqualTee e{.D = 200, .t = 8, .beta = 60, .branch = 420, .before = 300, .after = 380};
    const double R = e.R();
    PartDrawing d;

    // The main pipe, open where the branch joins it.
    const Pt obtuse = e.cut(R), acute = e.cut(-R);
    d.outline({{-e.before, R}, obtuse, {0, 0}, acute, {e.after, R}, {e.after, -R}, {-e.before, -R}}, true);
    d.hidden({{-e.before, -R + e.t}, {e.after, -R + e.t}});
    d.centre_line({-e.before, 0}, {e.after, 0});
    d.outline({obtuse, e.end() + e.side() * R, e.end() - e.side() * R, acute});
    d.centre_line({0, 0}, e.end());
    d.linear_dim({-e.before, -R}, {-e.before, R}, Side::left, "d").as(Mark::diameter_dim);
    d.angle_dim(acute, 0, e.beta, R * 0.9, "β");
    d.thickness({e.after * 0.55, -R + e.t / 2}, -60);

    // The branch's end divided, its generators down to the joint.
    const auto points = end_division(d, e.end(), e.beta, R, 0.45 * e.D, e.beta + 90, true, 0.7, e.beta - 50);
    std::vector<std::pair<Pt, Pt>> lines;
    for (std::size_t k = 1; k + 1 < points.size(); ++k) {
        const double w = R * cos_deg(180.0 * static_cast<double>(k) / 6);
        if (std::fabs(w) > 1e-6)
            lines.push_back({e.end() + e.side() * w, e.cut(w)});
    }
    d.generators(lines);

    // Development of the branch under the tee, its free end the baseline.
    const double L = (e.D - e.t) * 3.1415926535;
    section_strip(d, {-e.before, -R - 140 - e.branch}, L, e.branch, [=](double theta) {
        const double w = R * cos_deg(theta);
        return -(w >= 0 ? w * tan_deg(e.beta / 2) : -w / tan_deg(e.beta / 2));
    }, 1);
    return d;
}

// A Y tee: the main pipe upright, two branches β apart. A branch meets the
// main pipe on a plane at β/4 to the square cut (its outer side, up to 90°)
// and the other branch on the middle plane, at β/2 to its axis.
PartDrawing equal_y_shaped_cylinder_tee()
{
    const double D = 200, t = 8, beta = 90, branch = 380, main = 260, R = D / 2;
    const Pt axis = polar({}, 1, 90 - beta / 2), inward = perpendicular(axis);  // inward: towards the crotch
    const auto cut = [&](double w) {  // w > 0 on the outer side
        return w >= 0 ? inward * -w + axis * (w * tan_deg(beta / 4))
                      : inward * -w + axis * (-w / tan_deg(beta / 2));
    };
    PartDrawing d;

    const Pt crotch{0, R / sin_deg(beta / 2)};
    const Pt shoulder{R, -R * tan_deg(beta / 4)};
    const Pt end = axis * branch;
    const auto mirror = [](Pt p) { return Pt{-p.x, p.y}; };
    d.outline({mirror(crotch), mirror(end + inward * R), mirror(end - inward * R), mirror(shoulder), {-R, -main},
               {R, -main}, shoulder, end - inward * R, end + inward * R, crotch},
              true);
    d.outline({mirror(shoulder), {0, 0}, shoulder});
    d.outline({{0, 0}, crotch});
    d.centre_line({0, -main}, {0, 0});
    d.centre_line({0, 0}, end);
    d.centre_line({0, 0}, mirror(end));
    d.hidden({{-R + t, -main}, {-R + t, -(R - t) * tan_deg(beta / 4)}});
    d.thickness({-R + t / 2, -main * 0.55}, 200);
    d.linear_dim({-R, -main}, {R, -main}, Side::below, "d").as(Mark::diameter_dim);
    d.angle_dim(crotch, 90 - beta / 2, beta, R * 0.8, "β");

    const auto points = end_division(d, end, 90 - beta / 2, R, 0.45 * D, direction_degrees(inward * -1.0), false, 0.1, -10);
    std::vector<std::pair<Pt, Pt>> lines;
    for (std::size_t k = 1; k + 1 < points.size(); ++k) {
        const double w = R * cos_deg(180.0 * static_cast<double>(k) / 6);
        if (std::fabs(w) > 1e-6)
            lines.push_back({end - inward * w, cut(w)});
    }
    d.generators(lines);

    const double L = (D - t) * 3.1415926535;
    section_strip(d, {end.x + R + 200, -main}, L, branch, [=](double theta) {
        const double w = R * cos_deg(theta);
        return -(w >= 0 ? w * tan_deg(beta / 4) : -w / tan_deg(beta / 2));
    }, 1);
    return d;
}

// A small pipe d on a large one D, its axis crossing the large one's at J
// at the angle β. Division θ's generator lies r·cos θ to the acute side and
// r·sin θ deep; it meets the large pipe where its height over the large
// axis is √(R² − r²·sin²θ), f along it from J. Front view with the small
// pipe's end divided, its development (f from J's level), and the hole in
// the large pipe developed: X along the axis, Y round it.
struct ReducingTee {
    double D, d, beta, branch, before, after;
    bool hole_from_centre;  // X from the hole's middle (else from division 0's end)
    const char* branch_length;  // the small pipe development's letter
    double R() const { return D / 2; }
    double r() const { return d / 2; }
    Pt axis() const { return polar({}, 1, beta); }
    Pt obtuse() const { return perpendicular(axis()); }
    double f(double theta) const
    {
        const double s = sin_deg(theta), w = -r() * cos_deg(theta);
        return (std::sqrt(R() * R() - r() * r() * s * s) - w * cos_deg(beta)) / sin_deg(beta);
    }
    Pt cut(double theta) const { return obtuse() * (-r() * cos_deg(theta)) + axis() * f(theta); }
    Pt end() const { return axis() * branch; }
};

void draw_reducing_tee(PartDrawing& d, const ReducingTee& e, double t)
{
    const double R = e.R(), r = e.r();
    // The large pipe, open along the curve where the small one enters it.
    std::vector<Pt> curve;
    for (int i = 0; i <= 36; ++i)
        curve.push_back(e.cut(180.0 * i / 36));
    d.outline({{-e.before, R}, curve.back()});
    d.outline({curve.front(), {e.after, R}, {e.after, -R}, {-e.before, -R}, {-e.before, R}});
    d.outline(curve);
    d.hidden({{-e.before, -R + t}, {e.after, -R + t}});
    d.centre_line({-e.before, 0}, {e.after, 0});
    d.outline({curve.back(), e.end() + e.obtuse() * r, e.end() - e.obtuse() * r, curve.front()});
    d.centre_line({0, 0}, e.end());
    d.thickness({-e.before * 0.6, -R + t / 2}, 220);
    d.linear_dim({-e.before, -R}, {-e.before, R}, Side::left, "D").as(Mark::diameter_dim);

    const auto points = end_division(d, e.end(), e.beta, r, 0.8 * e.d, e.beta - 90, false, 0.95, e.beta + 110);
    std::vector<std::pair<Pt, Pt>> lines;
    for (int k = 1; k < 6; ++k) {
        const double theta = 30.0 * k;
        lines.push_back({e.end() + e.obtuse() * (-r * cos_deg(theta)), e.cut(theta)});
    }
    d.generators(lines);

    // The small pipe's development under the front view.
    const double L = e.d * 3.1415926535;
    const Pt origin{-e.before, -R - 150 - e.branch};
    section_strip(d, origin, L, e.branch, [=](double theta) { return -e.f(theta); }, 6, e.branch_length);

    // The hole developed beside it: X along the axis, Y the arc round the large pipe.
    const auto X = [&](double theta) { return e.cut(theta).x - (e.hole_from_centre ? 0.0 : e.cut(0).x); };
    const auto Y = [&](double theta) { return R * std::asin(r * sin_deg(theta) / R); };
    const Pt hole{origin.x + L + 140 - X(180) + (e.hole_from_centre ? r : 0.0), origin.y + e.branch / 2};
    std::vector<Pt> rim;
    for (int i = 0; i < 72; ++i)
        rim.push_back(hole + Pt{X(5.0 * i), Y(5.0 * i)});
    d.development(rim, true);
    const Pt middle = hole + Pt{(X(0) + X(180)) / 2, 0};
    d.centre_line(hole + Pt{X(180) - 30, 0}, hole + Pt{X(0) + 30, 0});
    d.centre_line(middle - Pt{0, Y(90) + 30}, middle + Pt{0, Y(90) + 30});
    const Pt p = hole + Pt{X(60), Y(60)};
    const Pt from = e.hole_from_centre ? middle : hole + Pt{X(0), 0};
    d.thin({{p.x, from.y}, p, {from.x, p.y}});
    d.linear_dim({from.x, p.y}, p, Side::above, "X", 0);
    d.linear_dim({p.x, from.y}, p, Side::right, "Y", 0);
}

PartDrawing reducing_orthogonal_cylinder_tee()
{
    const ReducingTee e{.D = 400, .d = 200, .beta = 90, .branch = 420, .before = 360, .after = 360,
                        .hole_from_centre = true, .branch_length = "L"};
    PartDrawing d;
    draw_reducing_tee(d, e, 10);
    const Pt end = e.end();
    d.linear_dim(end - Pt{e.r(), 0}, end + Pt{e.r(), 0}, Side::above, "d", 0.8).as(Mark::diameter_dim);
    return d;
}

PartDrawing reducing_oblique_cylinder_tee()
{
    const ReducingTee e{.D = 400, .d = 200, .beta = 60, .branch = 480, .before = 380, .after = 420,
                        .hole_from_centre = false, .branch_length = "S2"};
    PartDrawing d;
    draw_reducing_tee(d, e, 10);
    d.angle_dim(e.cut(0), 0, e.beta, e.r() * 0.8, "β");
    const Pt end = e.end();
    d.aligned_dim(end - e.obtuse() * e.r(), end + e.obtuse() * e.r(), "d", 0.8, false).as(Mark::diameter_dim);
    d.thickness(along(e.cut(180), end + e.obtuse() * e.r(), 0.4) - e.obtuse() * 4, e.beta + 110, "t′");
    return d;
}

// A tapered elbow: one cone frustum D to d cut into N sections that turn
// through λ between the end planes on the centre-line radius R. Each joint
// plane leans β = λ / (2(N − 1)) from square; the end sections are l1 = R·tan β
// long at the axis, the middle ones 2·l1, so the straightened cone is
// h = 2(N − 1)·l1 high and its apex H above the large mouth. Drawn: the
// elbow, the straightened cone with its joints and apex (L and L1 to the
// mouths, γ at the base), the large mouth's half plan, and the fan of the
// frustum (θ, S) with the joints' curves, f along a generator.
PartDrawing tapered_elbow()
{
    const double D = 300, dd = 150, R = 500, lambda = 90;
    const int N = 3, parts = 12;
    const double beta = lambda / ((N - 1) * 2), l1 = R * tan_deg(beta), h = (N - 1) * l1 * 2;
    const double H = D * h / (D - dd), L = std::hypot(dd / 2, H - h), L1 = std::hypot(D / 2, H);
    const double gamma = atan2_deg(2 * h, D - dd), theta = D * 180 / L1;
    const auto diameter_at = [&](double s) { return D - (D - dd) * s / h; };
    PartDrawing d;

    // The elbow about O, its sections' sides the cone's generators.
    const Pt O{0, 0};
    std::vector<Pt> c{{R, 0}};
    std::vector<double> along_axis{0};
    double heading = 90;
    for (int i = 0; i < N; ++i) {
        const double l = i == 0 || i + 1 == N ? l1 : 2 * l1;
        c.push_back(polar(c.back(), l, heading));
        along_axis.push_back(along_axis.back() + l);
        heading += 2 * beta;
    }
    for (int i = 0; i < N; ++i) {
        const Pt a = c[static_cast<std::size_t>(i)], b = c[static_cast<std::size_t>(i) + 1];
        const Pt u = unit(b - a), n = perpendicular(u);
        const double ra = diameter_at(along_axis[static_cast<std::size_t>(i)]) / 2;
        const double rb = diameter_at(along_axis[static_cast<std::size_t>(i) + 1]) / 2;
        const Pt ja = i == 0 ? polar({}, 1, 0) : unit(a - O), jb = i + 1 == N ? polar({}, 1, lambda) : unit(b - O);
        const Pt left = b + n * rb - (a + n * ra), right = b - n * rb - (a - n * ra);
        d.outline({intersect(a - n * ra, right, a, ja), intersect(a - n * ra, right, b, jb),
                   intersect(a + n * ra, left, b, jb), intersect(a + n * ra, left, a, ja)},
                  true);
        d.centre_line(a, b);
    }
    d.arc(O, R, 0, lambda, Line::centre);
    d.thin({c.front(), O, c.back()});
    d.radius_dim(O, R, 2 * beta, "R");
    d.angle_dim(O, 0, lambda, R * 0.25, "λ");
    d.linear_dim(c.front() - Pt{D / 2, 0}, c.front() + Pt{D / 2, 0}, Side::below, "D").as(Mark::diameter_dim);
    const Pt end = c.back(), across = polar({}, dd / 2, lambda);
    d.aligned_dim(end - across, end + across, "d", 1, true).as(Mark::diameter_dim);
    d.leader(along(c[1], c[2], 0.5) + polar({}, D * 0.2, 90 + 2 * beta - 90), 2 * beta - 20, "N");
    d.aligned_dim(c[0], c[1], "l1", 1, false).clear_of(D / 2);

    // The straightened cone, its joints leaning ±β in turn.
    const double cx = R + D / 2 + 520;
    const Pt base_l{cx - D / 2, 0}, base_r{cx + D / 2, 0}, top_l{cx - dd / 2, h}, top_r{cx + dd / 2, h}, apex{cx, H};
    d.outline({base_l, base_r, top_r, top_l}, true);
    d.thin({top_l, apex, top_r});
    d.centre_line({cx, 0}, apex);
    for (int j = 1; j < N; ++j) {
        const Pt at{cx, l1 * (2 * j - 1)};
        const Pt dir = polar({}, 1, j % 2 ? beta : -beta);
        d.thin({intersect(base_l, top_l - base_l, at, dir), intersect(base_r, top_r - base_r, at, dir)});
        if (j == 1)
            d.angle_dim(at, 0, beta, D * 0.35, "β");
    }
    d.linear_dim(base_r, top_r, Side::right, "h").clear_of(cx + D / 2);
    d.linear_dim(base_r, apex, Side::right, "H", 2).clear_of(cx + D / 2);
    d.aligned_dim(apex, top_l, "L", 1, false);
    d.aligned_dim(apex, base_l, "L1", 2.2, false);
    d.angle_dim(base_l, 0, gamma, D * 0.3, "γ");

    // The large mouth's half plan under the cone.
    const double plan_y = -D / 2 - 110;
    const auto points = d.divided_circle({cx, plan_y}, D, {.parts = parts, .start = 180, .half = true, .letter_at = 0.8,
                                                           .letter_degrees = -30});
    for (const Pt& p : points)
        d.projector(p, {p.x, 0});

    // The fan of the frustum, its apex level with the cone's.
    const double R1 = (H - l1) * cos_deg(gamma);
    const double h1 = l1 + R1 * cos_deg(gamma) / (cos_deg(beta) * cos_deg(beta));
    const auto q = [&](double u) { return D / 2 * cos_deg(360 * u) * tan_deg(beta); };
    const auto first = [&](double u) { return L1 * (h1 - q(u)) / (H - q(u)); };        // f(1, j)
    const auto first_two = [&](double u) { return L1 * (h1 + q(u)) / (H + q(u)); };  // f(1, j) + f(2, j)
    const Pt fan_apex{cx + D / 2 + 360 + L1 * sin_deg(theta / 2), H};
    d.fan({.apex = fan_apex,
           .from = -90 - theta / 2,
           .sweep = theta,
           .outer = [&](double) { return L1; },
           .inner = [&](double) { return L; },
           .parts = parts,
           .symmetric = true,
           .angle_letter = "θ",
           .chord_letter = "S"});
    std::vector<Pt> joint1, joint2;
    for (int i = 0; i <= 48; ++i) {
        const double u = i / 48.0, a = -90 - theta / 2 + theta * u;
        joint1.push_back(polar(fan_apex, L1 - first(u), a));
        joint2.push_back(polar(fan_apex, L1 - first_two(u), a));
    }
    d.thin(joint1);
    d.thin(joint2);
    const double a3 = -90 - theta / 2 + theta * 3 / parts;
    d.aligned_dim(polar(fan_apex, L1, a3), polar(fan_apex, L1 - first(3.0 / parts), a3), "f", 0, true);
    return d;
}

const DrawingEntry drawings[] = {
    {"two_section_equal_cylinder_elbow", two_section_equal_cylinder_elbow},
    {"two_section_equal_any_angle_elbow", two_section_equal_any_angle_elbow},
    {"multi_section_equal_right_angle_cylinder_elbow", multi_section_equal_right_angle_cylinder_elbow},
    {"multi_section_equal_any_angle_cylinder_elbow", multi_section_equal_any_angle_cylinder_elbow},
    {"equal_cylinder_tee", equal_cylinder_tee},
    {"equal_y_shaped_cylinder_tee", equal_y_shaped_cylinder_tee},
    {"reducing_orthogonal_cylinder_tee", reducing_orthogonal_cylinder_tee},
    {"reducing_oblique_cylinder_tee", reducing_oblique_cylinder_tee},
    {"tapered_elbow", tapered_elbow},
};

}  // namespace

std::span<const DrawingEntry> elbow_and_tee_drawings() { return drawings; }

}  // namespace sheet
