// The part drawings of the single-section pipe window, one function per page,
// each drawn in proportion from one set of dimensions written in it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/part_drawing.h"

namespace sheet {

namespace {

// A cylinder cut obliquely: front view with the cut at φ to the axis and the
// wall t, the half plan divided below it, and the development to the right
// on the same baseline. f is measured from the line at height H, where the
// cut crosses the axis; up to 90° on the inner skin (r), beyond on the outer (r1).
PartDrawing oblique_cut_cylinder()
{
    const double D = 300, H = 300, phi = 60, t = 10, R = D / 2;
    const double r = (R - t) / tan_deg(phi), r1 = R / tan_deg(phi);
    PartDrawing d;

    // Front view: the pipe, its inner skin hidden, the axis running past the cut.
    d.outline({{-R, 0}, {R, 0}, {R, H + r1}, {-R, H - r1}}, true);
    d.hidden({{R - t, 0}, {R - t, H + (R - t) / tan_deg(phi)}});
    d.hidden({{-R + t, 0}, {-R + t, H - (R - t) / tan_deg(phi)}});
    d.centre_line({0, 0}, {0, H + r1 + 40});
    d.angle_dim({0, H}, 90 - phi, phi, 75, "φ");
    d.thin({{0, H}, {R, H}});  // where the cut crosses the axis: f is measured from here
    d.linear_dim({R, 0}, {R, H}, Side::right, "H");
    d.linear_dim({-R, H - r1}, {R, H + r1}, Side::above, "D").as(Mark::diameter_dim);
    d.thickness({-R + t / 2, 40}, 200);

    // Half plan below, divided from the long side; generators rise from it.
    const double plan_y = -R - 70;
    const auto points = d.divided_circle({0, plan_y}, D, {.parts = 12, .clockwise = true, .half = true, .letter_at = 0.3, .letter_degrees = -60});
    std::vector<std::pair<Pt, Pt>> lines;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double x = points[k].x;
        d.projector({x, plan_y}, {x, 0});
        if (k > 0 && k + 1 < points.size() && std::fabs(x) > 1e-6)  // the middle one lies on the axis
            lines.push_back({{x, 0}, {x, H + x / tan_deg(phi)}});
    }
    d.generators(lines);

    // Development at the mean diameter, on the front view's baseline.
    const double L = (D - t) * 3.1415926535, gap = 150;
    d.strip({.origin = {R + gap, 0},
             .length = L,
             .height = [&](double u) {
                 const double c = cos_deg(360 * u);
                 return H + (c > 0 ? r : r1) * c;
             },
             .parts = 12,
             .symmetric = true,
             .length_letter = "L",
             .datum = H,
             .ordinate_letter = "f",
             .ordinate_at = 11});
    d.linear_dim({R + gap, H}, {R + gap, H + r}, Side::left, "r");
    d.linear_dim({R + gap + L / 2, H}, {R + gap + L / 2, H - r1}, Side::right, "r1", 0.6);
    return d;
}

// A development laid out triangle by triangle about the apex: the angle of
// each ray from the first, the rays' lengths `ray` and the rim's chords
// `chord` (chord k joins rays k and k + 1) given.
std::vector<double> fan_angles(const std::vector<double>& ray, const std::vector<double>& chord)
{
    std::vector<double> angle{0};
    for (std::size_t k = 1; k < ray.size() && k - 1 < chord.size(); ++k) {
        const double a = ray[k - 1], b = ray[k], c = chord[k - 1];
        angle.push_back(angle.back() + std::acos(std::clamp((a * a + b * b - c * c) / (2 * a * b), -1.0, 1.0)) * 180 /
                                           3.14159265358979323846);
    }
    return angle;
}

// The generators of a half plan divided below a front view, risen to the
// front view's base and on to `top(x)`; the middle one, on the axis, is left out.
void rise_generators(PartDrawing& d, const std::vector<Pt>& plan, double axis_x, const std::function<double(double)>& top)
{
    std::vector<std::pair<Pt, Pt>> lines;
    for (std::size_t k = 0; k < plan.size(); ++k) {
        const double x = plan[k].x;
        d.projector(plan[k], {x, 0});
        if (k > 0 && k + 1 < plan.size() && std::fabs(x - axis_x) > 1e-6)
            lines.push_back({{x, 0}, {x, top(x)}});
    }
    d.generators(lines);
}

// An elliptic cylinder cut obliquely across its long axis d1: front view
// with the cut at φ to the axis, the plan's ellipse below it divided by
// equal steps of its angle, and the development to the right, its ordinates
// l apart along the perimeter L, f measured from the height H of the cut at the axis.
PartDrawing oblique_cut_elliptic_cylinder()
{
    const double d1 = 360, d2 = 220, H = 300, phi = 60, a = d1 / 2, b = d2 / 2;
    const int parts = 12;
    const auto cut = [&](double x) { return H + x / tan_deg(phi); };
    PartDrawing d;

    d.outline({{-a, 0}, {a, 0}, {a, cut(a)}, {-a, cut(-a)}}, true);
    d.centre_line({0, 0}, {0, cut(a) + 40});
    d.angle_dim({0, H}, 90 - phi, phi, 80, "φ");
    d.thin({{0, H}, {a, H}});
    d.linear_dim({a, 0}, {a, H}, Side::right, "H");
    d.linear_dim({-a, cut(-a)}, {a, cut(a)}, Side::above, "d1");

    // The whole ellipse below, numbered on its near half as the development runs.
    const double plan_y = -b - 70;
    auto numbers = division_numbers(parts / 2 + 1);
    numbers.resize(parts);
    const auto points = d.divided_ellipse({0, plan_y}, a, b,
                                          {.parts = parts, .clockwise = true, .numbers = numbers, .letter_at = 0.3, .letter_degrees = -70});
    d.linear_dim({0, plan_y + b}, {0, plan_y - b}, Side::right, "d2").clear_of(a);
    std::vector<Pt> near_half(points.begin(), points.begin() + parts / 2 + 1);
    rise_generators(d, near_half, 0, cut);

    // The developed perimeter: chords between neighbouring divisions.
    std::vector<double> at{0};
    for (int k = 0; k < parts; ++k) {
        const Pt p = points[static_cast<std::size_t>(k)], q = points[static_cast<std::size_t>((k + 1) % parts)];
        at.push_back(at.back() + length(q - p));
    }
    const double L = at.back();
    for (double& x : at)
        x /= L;
    const double gap = 150;
    d.strip({.origin = {a + gap, 0},
             .length = L,
             .height = [&](double u) {
                 // The perimeter position back to the ellipse's angle, by the chords.
                 std::size_t k = 0;
                 while (k + 2 < at.size() && at[k + 1] < u)
                     ++k;
                 const double w = (u - at[k]) / (at[k + 1] - at[k]);
                 const double angle = -(static_cast<double>(k) + w) * 360.0 / parts;
                 return cut(a * cos_deg(angle));
             },
             .parts = parts,
             .symmetric = true,
             .length_letter = "L",
             .datum = H,
             .ordinate_letter = "f",
             .ordinate_at = 11,
             .step_letter = "l",
             .stations = at});
    return d;
}

// A cylinder between two parallel round mouths D, its axis at φ to them
// and H high: front view, the lower mouth's half plan below, and the
// development to the right. Every generator is L long; division k's
// generator stands f(k) off the first along it, l(k) across from the
// one before, the mouth's arc A apart.
PartDrawing parallel_round_mouth_elliptic_cylinder_connector()
{
    const double D = 300, H = 280, phi = 60, R = D / 2;
    const int parts = 12;
    const double shift = H / tan_deg(phi), L = H / sin_deg(phi), A = D * 3.1415926535 / parts;
    PartDrawing d;

    // Front view: the mouths are the parallelogram's horizontal sides.
    d.outline({{-R, 0}, {R, 0}, {R + shift, H}, {-R + shift, H}}, true);
    d.centre_line({0, 0}, {shift, H});
    d.angle_dim({-R, 0}, 0, phi, 70, "φ");
    d.linear_dim({R, 0}, {R + shift, H}, Side::right, "H");
    d.linear_dim({-R + shift, H}, {R + shift, H}, Side::above, "D").as(Mark::diameter_dim);

    const double plan_y = -R - 70;
    const auto points = d.divided_circle({0, plan_y}, D, {.parts = parts, .start = 180, .clockwise = false, .half = true,
                                                          .letter_at = 0.7, .letter_degrees = -40});
    std::vector<std::pair<Pt, Pt>> lines;
    for (std::size_t k = 0; k < points.size(); ++k) {
        d.projector(points[k], {points[k].x, 0});
        if (k > 0 && k + 1 < points.size())
            lines.push_back({{points[k].x, 0}, {points[k].x + shift, H}});
    }
    d.generators(lines);

    // Development: generators upright, each L long.
    std::vector<double> f, x{0};
    for (int k = 0; k <= parts; ++k)
        f.push_back(R * (1 - cos_deg(360.0 * k / parts)) * cos_deg(phi));
    for (int k = 1; k <= parts; ++k)
        x.push_back(x.back() + std::sqrt(A * A - (f[k] - f[k - 1]) * (f[k] - f[k - 1])));
    const double x0 = R + shift + 160, lowest = -f[parts / 2] / 2;
    const auto foot = [&](int k) { return Pt{x0 + x[k], lowest + f[k] - f[parts / 2] / 2}; };
    std::vector<Pt> shape;
    for (int k = 0; k <= parts; ++k)
        shape.push_back(foot(k));
    for (int k = parts; k >= 0; --k)
        shape.push_back(foot(k) + Pt{0, L});
    d.development(shape, true);
    std::vector<std::pair<Pt, Pt>> ordinates;
    const auto numbers = symmetric_numbers(parts);
    for (int k = 1; k < parts; ++k)
        ordinates.push_back({foot(k), foot(k) + Pt{0, L}});
    d.generators(ordinates);
    for (int k = 0; k <= parts; ++k)
        if (!numbers[k].empty())
            d.number(foot(k) + Pt{0, L}, 90, numbers[k], 4);
    d.linear_dim(foot(0), foot(0) + Pt{0, L}, Side::left, "L");
    // f from the level of the first generator's foot, at the division where it is largest.
    d.thin({foot(0), {foot(6).x + 12, foot(0).y}});
    d.linear_dim({foot(6).x, foot(0).y}, foot(6), Side::right, "f", 0);
    d.aligned_dim(foot(9), foot(10), "A", 1, false);
    d.linear_dim(foot(2) + Pt{0, L}, foot(3) + Pt{0, L}, Side::above, "l", 1.4);
    return d;
}

// A right cone frustum between the mouths D and d, H high, of plate t:
// front view with θ between a generator and the base, and the fan of the
// development about the cone's apex, its radii L and L1, angle α and chord S.
PartDrawing truncated_right_cone()
{
    const double D = 400, dd = 200, H = 300, t = 12;
    const double theta = atan2_deg(2 * H, D - dd), apex_h = H * D / (D - dd);
    const double L = D / (2 * cos_deg(theta)), L1 = dd / (2 * cos_deg(theta)), alpha = D * 180 / L;
    PartDrawing d;

    d.outline({{-D / 2, 0}, {D / 2, 0}, {dd / 2, H}, {-dd / 2, H}}, true);
    // The inner skin, t off the outer one.
    const double inset = t / sin_deg(theta);
    d.hidden({{-D / 2 + inset, 0}, {-dd / 2 + inset, H}});
    d.hidden({{D / 2 - inset, 0}, {dd / 2 - inset, H}});
    d.thin({{dd / 2, H}, {0, apex_h}, {-dd / 2, H}});
    d.centre_line({0, 0}, {0, apex_h});
    d.linear_dim({-D / 2, 0}, {D / 2, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({-dd / 2, H}, {dd / 2, H}, Side::above, "d").as(Mark::diameter_dim).clear_of(apex_h);
    d.linear_dim({-D / 2, 0}, {-dd / 2, H}, Side::left, "H");
    d.angle_dim({D / 2, 0}, 180 - theta, theta, 90, "θ");
    d.thickness(along({D / 2, 0}, {dd / 2, H}, 0.6) - Pt{inset / 2, 0}, -10);

    // The fan, its apex level with the cone's.
    const Pt apex{D / 2 + 120 + L * sin_deg(alpha / 2), apex_h};
    d.fan({.apex = apex,
           .from = -90 - alpha / 2,
           .sweep = alpha,
           .outer = [&](double) { return L; },
           .inner = [&](double) { return L1; },
           .parts = 12,
           .outer_letter = "L",
           .inner_letter = "L1",
           .angle_letter = "α",
           .chord_letter = "S"});
    return d;
}

// A right cone of base radius R and height H1 cut by a plane at β to the
// base that crosses the axis at height H (and the base's line at e from the
// axis): front view with the half plan below and the fan of the kept part,
// each generator's f measured from the base towards the apex.
PartDrawing oblique_cut_right_cone()
{
    const double R = 200, H1 = 420, H = 230, beta = 25;
    const int parts = 12;
    const double L = std::hypot(R, H1), alpha = R * 360 / L, e = H / tan_deg(beta);
    // Where the cut meets the generator that stands over x on the base.
    const auto cut_x = [&](double x) {
        const double s = (H - x * tan_deg(beta)) / (H1 - x * tan_deg(beta));
        return Pt{x * (1 - s), s * H1};
    };
    PartDrawing d;

    const Pt left = cut_x(-R), right = cut_x(R);
    d.outline({{-R, 0}, {R, 0}, right, left}, true);
    d.thin({left, {0, H1}, right});
    d.centre_line({0, 0}, {0, H1});
    d.thin({right, {e, 0}});  // the cut carried down to the base's line
    d.thin({{R, 0}, {e + 30, 0}});
    d.angle_dim({e, 0}, 180 - beta, beta, 110, "β");
    d.linear_dim({0, 0}, {e, 0}, Side::below, "e", 1);
    d.thin({{-R - 4, H}, {0, H}});
    d.linear_dim({-R, 0}, {-R, H}, Side::left, "H");
    d.linear_dim({-R, 0}, {0, H1}, Side::left, "H1", 2);
    d.angle_dim({-R, 0}, 0, atan2_deg(H1, R), 60, "θ");

    const double plan_y = -R - 110;
    const auto points = d.divided_circle({0, plan_y}, 2 * R, {.parts = parts, .clockwise = true, .half = true,
                                                              .letter_at = 0.25, .letter_degrees = -50});
    d.radius_dim({0, plan_y}, R, -130, "R");
    std::vector<std::pair<Pt, Pt>> lines;
    for (std::size_t k = 0; k < points.size(); ++k) {
        d.projector(points[k], {points[k].x, 0});
        if (k > 0 && k + 1 < points.size() && std::fabs(points[k].x) > 1e-6)
            lines.push_back({{points[k].x, 0}, cut_x(points[k].x)});
    }
    d.generators(lines);

    // The fan: the base's arc at L, the cut's curve f in from it.
    const auto f = [&](double u) {
        const double p = R * cos_deg(360 * u) * tan_deg(beta);
        return L * (H - p) / (H1 - p);
    };
    const double reach = alpha < 180 ? L * sin_deg(alpha / 2) : L;  // left of the fan's apex
    d.fan({.apex = {e + 120 + reach, H1},
           .from = -90 - alpha / 2,
           .sweep = alpha,
           .outer = [&](double) { return L; },
           .inner = [&](double u) { return L - f(u); },
           .parts = parts,
           .symmetric = true,
           .outer_letter = "L",
           .angle_letter = "α",
           .generator_letter = "f",
           .generator_at = 2,
           .chord_letter = "S"});
    return d;
}

// A right cone on an elliptic base 2a by 2b, H high: front view, the plan's
// ellipse below divided by equal steps of its angle (x and y of a division),
// and the development laid out triangle by triangle from the true lengths f
// of the generators and the chords l of the base.
PartDrawing right_elliptic_cone()
{
    const double a = 200, b = 120, H = 320;
    const int parts = 12;
    PartDrawing d;

    d.outline({{-a, 0}, {a, 0}, {0, H}}, true);
    d.centre_line({0, 0}, {0, H});
    d.linear_dim({-a, 0}, {a, 0}, Side::above, "2a").clear_of(H);
    d.linear_dim({a, 0}, {0, H}, Side::right, "H");

    const double plan_y = -b - 80;
    const auto points = d.divided_ellipse({0, plan_y}, a, b,
                                          {.parts = parts, .clockwise = true, .numbers = {"0", "1", "2", "3"},
                                           .letter_at = 0.55, .letter_degrees = 200});
    d.linear_dim({0, plan_y + b}, {0, plan_y - b}, Side::right, "2b").clear_of(a);
    // Division 1's coordinates from the ellipse's centre.
    const Pt p1 = points[1];
    d.thin({{0, p1.y}, p1});
    d.thin({{p1.x, plan_y}, p1});
    d.linear_dim({0, p1.y}, p1, Side::above, "x", 0);
    d.linear_dim({p1.x, plan_y}, p1, Side::left, "y", 0);
    std::vector<std::pair<Pt, Pt>> lines;
    for (int k = 1; k < 3; ++k) {
        const Pt p = points[static_cast<std::size_t>(k)];
        d.projector(p, {p.x, 0});
        lines.push_back({{p.x, 0}, {0, H}});
    }
    d.generators(lines);

    // The development: from the apex, each division's true length f; the
    // next division l further round the base.
    std::vector<double> f, l;
    for (int k = 0; k <= parts; ++k) {
        const Pt p = points[static_cast<std::size_t>(k % parts)] - Pt{0, plan_y};
        f.push_back(std::sqrt(p.x * p.x + p.y * p.y + H * H));
        if (k > 0)
            l.push_back(length(points[static_cast<std::size_t>(k % parts)] - points[static_cast<std::size_t>(k - 1)]));
    }
    const auto angle = fan_angles(f, l);
    const Pt apex{a + 160 + f[0], H};
    const double start = -90 - angle.back() / 2;
    std::vector<Pt> rim;
    for (int k = 0; k <= parts; ++k)
        rim.push_back(polar(apex, f[k], start + angle[k]));
    std::vector<Pt> shape{apex};
    shape.insert(shape.end(), rim.begin(), rim.end());
    d.development(shape, true);
    std::vector<std::pair<Pt, Pt>> rays;
    for (int k = 1; k < parts; ++k)
        rays.push_back({rim[static_cast<std::size_t>(k)], apex});
    d.generators(rays);
    for (int k = 0; k <= 3; ++k)
        d.number(rim[static_cast<std::size_t>(k)], start + angle[k], std::to_string(k), 4);
    d.aligned_dim(apex, rim[0], "f", 1, false);
    d.aligned_dim(rim[5], rim[6], "l", 1, false);
    return d;
}

// An oblique cone between parallel round mouths D (below) and d (H above
// it). Its apex stands H1 above the large mouth and L across from the large
// mouth's centre (L1 from the small one's), so A = L − L1 is the offset of
// the mouths' centres; then e, from the apex to a division of the small
// mouth, and f, the generator between the mouths, lie on one line and the
// development is a fan about the apex, its rim m apart.
PartDrawing parallel_round_mouth_oblique_elliptic_cone()
{
    const double D = 400, dd = 160, H1 = 500, L = 180, R = D / 2, r = dd / 2;
    const double H = H1 * (1 - r / R), A = L * H / H1;  // L1 = L - A
    const int parts = 12;
    PartDrawing d;

    const Pt apex{L, H1};
    d.outline({{-R, 0}, {R, 0}, {A + r, H}, {A - r, H}}, true);
    d.thin({{A - r, H}, apex, {A + r, H}});
    d.centre_line({0, 0}, {0, H1});
    d.centre_line({A, H}, {A, H1});
    d.thin({{0, 0}, apex});
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({-R, 0}, {A - r, H}, Side::left, "H");
    d.linear_dim({-R, 0}, {0, H1}, Side::left, "H1", 2);
    d.linear_dim({0, H1}, apex, Side::above, "L", 2);
    d.linear_dim({A, H1}, apex, Side::above, "L1", 1);
    d.linear_dim({0, H1}, {A, H1}, Side::above, "A", 1);

    // Plan: both mouths, divided from the side towards the apex.
    const double plan_y = -R - 110;
    auto numbers_near = division_numbers(parts / 2 + 1);
    numbers_near.resize(parts);
    d.divided_circle({0, plan_y}, D, {.parts = parts, .clockwise = true, .numbers = numbers_near, .letter_at = 0.2, .letter_degrees = -60});
    d.circle({A, plan_y}, r);
    d.centre_line({A, plan_y - r}, {A, plan_y + r});
    d.diameter_dim({A, plan_y}, dd, 135, "d");

    // The fan: each division's ray from the apex, e to the small mouth,
    // e + f to the large one; the large mouth's rim m apart.
    const double m = D * 3.1415926535 / parts;
    std::vector<double> e, ef;
    for (int k = 0; k <= parts; ++k) {
        const double c = cos_deg(360.0 * k / parts), s = sin_deg(360.0 * k / parts);
        const double u = A + r * c, v = r * s;
        e.push_back(std::sqrt((L - u) * (L - u) + v * v + (H1 - H) * (H1 - H)));
        ef.push_back(std::sqrt((L - R * c) * (L - R * c) + R * s * R * s + H1 * H1));
    }
    const auto angle = fan_angles(ef, std::vector<double>(parts, m));
    const double start = -90 - angle.back() / 2;
    double reach = 0;  // how far the fan reaches left of its apex
    for (int k = 0; k <= parts; ++k)
        reach = std::max(reach, -ef[k] * cos_deg(start + angle[k]));
    const Pt fan_apex{std::max(R, A + r) + 120 + reach, H1};
    std::vector<Pt> outer, inner;
    for (int k = 0; k <= parts; ++k) {
        outer.push_back(polar(fan_apex, ef[k], start + angle[k]));
        inner.push_back(polar(fan_apex, e[k], start + angle[k]));
    }
    std::vector<Pt> shape = outer;
    shape.insert(shape.end(), inner.rbegin(), inner.rend());
    d.development(shape, true);
    std::vector<std::pair<Pt, Pt>> rays;
    for (int k = 1; k < parts; ++k)
        rays.push_back({outer[static_cast<std::size_t>(k)], inner[static_cast<std::size_t>(k)]});
    d.generators(rays);
    d.thin({fan_apex, inner[0]});
    d.thin({fan_apex, inner[parts]});
    const auto numbers = symmetric_numbers(parts);
    for (int k = 0; k <= parts; ++k)
        d.number(outer[static_cast<std::size_t>(k)], start + angle[k], numbers[static_cast<std::size_t>(k)], 4);
    d.aligned_dim(fan_apex, inner[parts], "e", 1, true);
    d.aligned_dim(inner[parts], outer[parts], "f", 1, true);
    d.aligned_dim(outer[2], outer[3], "m", 1, false);
    return d;
}

const DrawingEntry drawings[] = {
    {"oblique_cut_cylinder", oblique_cut_cylinder},
    {"oblique_cut_elliptic_cylinder", oblique_cut_elliptic_cylinder},
    {"parallel_round_mouth_elliptic_cylinder_connector", parallel_round_mouth_elliptic_cylinder_connector},
    {"truncated_right_cone", truncated_right_cone},
    {"oblique_cut_right_cone", oblique_cut_right_cone},
    {"right_elliptic_cone", right_elliptic_cone},
    {"parallel_round_mouth_oblique_elliptic_cone", parallel_round_mouth_oblique_elliptic_cone},
};

}  // namespace

std::span<const DrawingEntry> single_section_pipe_drawings() { return drawings; }

}  // namespace sheet
