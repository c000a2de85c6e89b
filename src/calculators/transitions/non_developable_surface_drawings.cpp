// The part drawings of the non-developable surface window, one function per
// page, each drawn in proportion from one set of dimensions written in it.
// Spheres and heads are laid out in gores and zones; helicoids and helical
// ducts are modelled in space and their plates laid flat by triangles
// between neighbouring divisions, with the true sides the tables give.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/part_drawing.h"

namespace sheet {

namespace {

constexpr double pi_value = 3.1415926535;

// A helical edge in the front view, its radius changing along it: over
// `sweep` degrees from `from`, radius(f) and height(f) at fraction f; the
// near half (y < 0) drawn as `near`, the far half hidden.
template <class Radius, class Height>
void spiral(PartDrawing& d, Radius radius, Height height, double from, double sweep, Line near = Line::outline)
{
    std::vector<Pt> run;
    bool run_near = false;
    const int steps = static_cast<int>(std::fabs(sweep) / 3) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps, t = from + sweep * f;
        const Pt p{radius(f) * cos_deg(t), height(f)};
        const bool is_near = sin_deg(t) < 0;
        if (!run.empty() && is_near != run_near) {
            run.push_back(p);
            d.line(run_near ? near : Line::hidden, run);
            run = {};
        }
        run_near = is_near;
        run.push_back(p);
    }
    d.line(run_near ? near : Line::hidden, run);
}

// A helix of radius `radius` rising `rise` per turn from `z0`.
void helix(PartDrawing& d, double radius, double z0, double rise, double from, double sweep, Line near = Line::outline)
{
    spiral(d, [&](double) { return radius; }, [&](double f) { return z0 + rise * sweep * f / 360; }, from, sweep, near);
}

// A plate between two edges of like divisions laid flat: the rules
// (outer k, inner k) and the diagonals (outer k, inner k + 1) in turn.
struct Plate {
    std::vector<std::pair<Pt3, Pt3>> rules;
    std::vector<std::pair<Pt, Pt>> flat;
};

Plate lay_plate(PartDrawing& d, const std::vector<Pt3>& outer, const std::vector<Pt3>& inner, Pt origin,
                double degrees)
{
    Plate p;
    for (std::size_t k = 0; k < outer.size() && k < inner.size(); ++k) {
        p.rules.push_back({outer[k], inner[k]});
        if (k + 1 < inner.size())
            p.rules.push_back({outer[k], inner[k + 1]});
    }
    p.flat = lay_flat(p.rules, origin, degrees);
    std::vector<Pt> outer_edge, inner_edge;
    std::vector<std::pair<Pt, Pt>> inner_lines;
    std::vector<std::string> numbers;
    const auto names = division_numbers(static_cast<int>(outer.size()));
    for (std::size_t i = 0; i < p.flat.size(); ++i) {
        if (outer_edge.empty() || length(outer_edge.back() - p.flat[i].first) > 1e-6)
            outer_edge.push_back(p.flat[i].first);
        if (inner_edge.empty() || length(inner_edge.back() - p.flat[i].second) > 1e-6)
            inner_edge.push_back(p.flat[i].second);
        if (i > 0 && i + 1 < p.flat.size()) {
            inner_lines.push_back({p.flat[i].first, p.flat[i].second});
            numbers.push_back(i % 2 == 0 ? names[i / 2] : "");
        }
    }
    d.development(outer_edge);
    d.development(inner_edge);
    d.development({p.flat.front().first, p.flat.front().second});
    d.development({p.flat.back().first, p.flat.back().second});
    d.generators(inner_lines, numbers);
    return p;
}

// The points of a helix edge at `parts` divisions over `sweep` degrees:
// radius and height given per division.
template <class Radius, class Height>
std::vector<Pt3> helix_points(int parts, double sweep, Radius radius, Height height)
{
    std::vector<Pt3> pts;
    for (int k = 0; k <= parts; ++k) {
        const double t = -90 + sweep * k / parts;
        pts.push_back({radius(k) * cos_deg(t), radius(k) * sin_deg(t), height(k)});
    }
    return pts;
}

void rule_letter(PartDrawing& d, std::pair<Pt, Pt> rule, const std::string& letter)
{
    d.aligned_dim(rule.first, rule.second, letter, 0);
}

// The letters of a laid plate at its first divisions: the ruling across, the
// diagonal, the inner edge and the outer edge between divisions ("" for none).
void plate_letters(PartDrawing& d, const Plate& p, const std::string& across, const std::string& diagonal,
                   const std::string& inner_edge, const std::string& outer_edge)
{
    if (!across.empty())
        rule_letter(d, p.flat[0], across);
    rule_letter(d, p.flat[1], diagonal);
    if (!inner_edge.empty())
        d.aligned_dim(p.flat[0].second, p.flat[2].second, inner_edge, 0);
    d.aligned_dim(p.flat[2].first, p.flat[4].first, outer_edge, 0);
}

// A duct's inner wall unrolled: a strip `length` long rising `rise` along it,
// `height` high, its length lettered.
void wall_strip(PartDrawing& d, Pt corner, double length, double rise, double height, const std::string& letter)
{
    d.development({corner, corner + Pt{length, rise}, corner + Pt{length, rise + height}, corner + Pt{0, height}}, true);
    d.linear_dim(corner, corner + Pt{length, rise}, Side::below, letter);
}

// A gore laid flat about its centre line, from `top` downwards: half-widths
// `half` at the ordinates `step` apart, numbered from 0.
std::vector<Pt> gore(PartDrawing& d, Pt top, double step, const std::vector<double>& half)
{
    std::vector<Pt> right, left, centre;
    std::vector<std::pair<Pt, Pt>> ordinates;
    for (std::size_t k = 0; k < half.size(); ++k) {
        const Pt c = top - Pt{0, step * static_cast<double>(k)};
        centre.push_back(c);
        right.push_back(c + Pt{half[k], 0});
        left.push_back(c - Pt{half[k], 0});
        if (half[k] > 1e-6)
            ordinates.push_back({c - Pt{half[k], 0}, c + Pt{half[k], 0}});
    }
    std::vector<Pt> outline = right;
    outline.insert(outline.end(), left.rbegin(), left.rend());
    d.development(outline, true);
    d.centre_line(centre.front(), centre.back());
    d.generators(ordinates, division_numbers(static_cast<int>(ordinates.size()), static_cast<int>(half.size() - ordinates.size())));
    return centre;
}

// A hemispherical head of radius R: its front view's half meridian divided
// in n, its plan in n1 gores, each β wide; one gore developed along its
// centre meridian, f its half-width at each division from the pole.
PartDrawing hemispherical_head()
{
    const double R = 200;
    const int n = 12, n1 = 8;
    const double plan_y = -R - 80, beta = 360.0 / n1, m = R * pi_value / n;
    PartDrawing d;
    // The half meridian in n parts; the gore's table runs from the pole (0) to the rim.
    std::vector<std::string> from_pole(n + 1, "");
    for (int k = 0; k <= n / 2; ++k)
        from_pole[static_cast<std::size_t>(k)] = std::to_string(n / 2 - k);
    d.divided_circle({0, 0}, 2 * R, {.parts = 2 * n, .half = true, .numbers = from_pole, .letter_at = 0.7,
                                     .letter_degrees = 150});
    d.outline({{-R, 0}, {R, 0}});
    d.radius_dim({0, 0}, R, 135, "R");

    d.divided_circle({0, plan_y}, 2 * R, {.parts = n1, .start = 90 - beta / 2, .numbers = std::vector<std::string>(n1, ""),
                                          .letter = "n1", .letter_at = 0.6, .letter_degrees = -135});
    for (int k = 0; k < n1; ++k)
        d.thin({{0, plan_y}, polar({0, plan_y}, R, 90 - beta / 2 + beta * k)});
    d.angle_dim({0, plan_y}, 90 - beta / 2, beta, R * 0.6, "β");

    // The gore from the pole (0) to the rim (n/2), f across from its centre line.
    std::vector<double> half;
    for (int k = 0; k <= n / 2; ++k)
        half.push_back(R * sin_deg(180.0 * k / n) * tan_deg(beta / 2));
    const Pt top{R + 180, R * 0.9};
    const std::vector<Pt> centre = gore(d, top, m, half);
    d.linear_dim(centre[6], centre[6] + Pt{half[6], 0}, Side::below, "f6");
    d.linear_dim(centre[1] + Pt{half[1], 0}, centre[2] + Pt{half[2], 0}, Side::right, "m").clear_of(centre[0].x + half[6]);
    return d;
}

// A spherical tank D: a polar plate, temperate zones of n1 plates and the
// equatorial zone of n2, the zone parallels 15 degrees apart from 30 degrees
// off the pole. A temperate plate is laid out: each parallel an arc of its
// tangent cone's radius R1 ... about the centre line, l half its width.
PartDrawing spherical_tank()
{
    const double D = 400, R = D / 2;
    const int n1 = 12, n2 = 16;
    const double plan_y = -2 * R - 70, m = D * pi_value / 24;
    PartDrawing d;
    d.circle({0, 0}, R);
    d.centre_cross({0, 0}, R);
    for (const double off : {30.0, 60.0, 120.0, 150.0}) {
        const double z = R * cos_deg(off), x = R * sin_deg(off);
        d.thin({{-x, z}, {x, z}});
    }
    d.diameter_dim({0, 0}, D, 40, "D");

    // Plan of the upper half: the temperate zone's plates and the equatorial zone's.
    d.divided_circle({0, plan_y}, D * sin_deg(60), {.parts = n1, .numbers = std::vector<std::string>(n1, ""),
                                                    .letter = "n1", .letter_at = 0.1, .letter_degrees = 20});
    d.divided_circle({0, plan_y}, D, {.parts = n2, .numbers = std::vector<std::string>(n2, ""), .letter = "n2",
                                      .letter_at = 0.6, .letter_degrees = -135, .centre_lines = false});
    d.circle({0, plan_y}, R * sin_deg(30));
    for (int k = 0; k < n1; ++k)
        d.thin({polar({0, plan_y}, R * sin_deg(30), 360.0 * k / n1), polar({0, plan_y}, R * sin_deg(60), 360.0 * k / n1)});
    for (int k = 0; k < n2; ++k)
        d.thin({polar({0, plan_y}, R * sin_deg(60), 360.0 * k / n2), polar({0, plan_y}, R, 360.0 * k / n2)});

    // A temperate plate (parallels 30, 45, 60 degrees off the pole) and an
    // equatorial one (60 ... 120), each parallel an arc of its tangent cone.
    const auto plate = [&](Pt top, double first, int parallels, double beta, const std::string& letter, int at) {
        std::vector<Pt> right, left;
        for (int k = 0; k < parallels; ++k) {
            const double off = first + 15.0 * k, half = beta * D * pi_value / 2 * sin_deg(off) / 360;
            const Pt on_centre = top - Pt{0, m * k};
            const double c = cos_deg(off);
            if (std::fabs(c) < 1e-6) {  // the equator: the cone turns into a cylinder
                d.development({on_centre - Pt{half, 0}, on_centre + Pt{half, 0}});
                right.push_back(on_centre + Pt{half, 0});
                left.push_back(on_centre - Pt{half, 0});
            } else {
                const double cone = R * std::fabs(tan_deg(off)), spread = half / cone * 180 / pi_value;
                const Pt apex = on_centre + Pt{0, c > 0 ? cone : -cone};
                const double down = c > 0 ? -90 : 90;
                d.arc(apex, cone, down - spread, 2 * spread, Line::development);
                right.push_back(polar(apex, cone, down + (c > 0 ? spread : -spread)));
                left.push_back(polar(apex, cone, down - (c > 0 ? spread : -spread)));
            }
            if (k == at)
                d.linear_dim(on_centre, right.back(), Side::below, letter, 0);
        }
        d.development(right);
        d.development(left);
        d.centre_line(top, top - Pt{0, m * (parallels - 1)});
    };
    const Pt top{R + 120, R * 0.7};
    plate(top, 30, 3, 360.0 / n1, "l2", 1);
    plate(top - Pt{0, 3 * m}, 60, 5, 360.0 / n2, "s4", 1);
    d.aligned_dim(top, top - Pt{0, m}, "m", 0);
    return d;
}

// A flat-topped head D with a knuckle of radius R and height H: the flat
// top D1 across, the knuckle's quarter arc in n parts, the plan in n1
// gores β wide; one gore of the knuckle laid out, f its half-width.
PartDrawing flat_top_toroidal_head()
{
    const double D = 420, R = 90, H = 150;
    const int n = 4, n1 = 12;
    const double D1 = D - 2 * R, plan_y = -D / 2 - 100, beta = 360.0 / n1, m = R * pi_value / (2 * n);
    PartDrawing d;
    // Front view: flange, knuckle, flat top.
    const Pt knuckle{D1 / 2, H - R};
    d.outline({{-D / 2, 0}, {-D / 2, H - R}});
    d.outline({{D / 2, 0}, {D / 2, H - R}});
    d.arc(knuckle, R, 0, 90);
    d.arc({-D1 / 2, H - R}, R, 90, 90);
    d.outline({{-D1 / 2, H}, {D1 / 2, H}});
    d.outline({{-D / 2, 0}, {D / 2, 0}});
    d.centre_line({0, -10}, {0, H + 10});
    for (int k = 0; k <= n; ++k) {
        const Pt p = polar(knuckle, R, 90 - 90.0 * k / n);
        d.tick(p, 90 - 90.0 * k / n);
        d.number(p, 90 - 90.0 * k / n, std::to_string(k));
    }
    // The box is labelled n alone: its letter counts as a length's.
    d.leader(polar(knuckle, R, 45 - 90.0 / n / 2), 60, "n");
    d.radius_dim(knuckle, R, 56, "R");
    d.linear_dim({-D / 2, 0}, {-D1 / 2, H}, Side::left, "H");
    d.linear_dim({-D1 / 2, H}, {D1 / 2, H}, Side::above, "D1");
    d.linear_dim({-D / 2, 0}, {D / 2, 0}, Side::below, "D").as(Mark::diameter_dim);

    // Plan: the gores, β each.
    d.circle({0, plan_y}, D / 2);
    d.circle({0, plan_y}, D1 / 2, Line::thin);
    d.centre_cross({0, plan_y}, D / 2);
    for (int k = 0; k < n1; ++k)
        d.thin({polar({0, plan_y}, D1 / 2, 90 - beta / 2 + beta * k), polar({0, plan_y}, D / 2, 90 - beta / 2 + beta * k)});
    d.angle_dim({0, plan_y}, 90 - beta / 2, beta, D / 2 * 0.8, "β");
    d.leader(polar({0, plan_y}, D / 2, 30), 20, "n1");

    // One gore of the knuckle, from the flat top's edge (0) to the flange (n).
    std::vector<double> half;
    for (int k = 0; k <= n; ++k)
        half.push_back(beta * (D1 / 2 + R * sin_deg(90.0 * k / n)) * pi_value / 360);
    const std::vector<Pt> centre = gore(d, {D / 2 + 160, plan_y + 60}, m, half);
    d.linear_dim(centre[4], centre[4] + Pt{half[4], 0}, Side::below, "f4");
    d.linear_dim(centre[0] + Pt{half[0], 0}, centre[1] + Pt{half[1], 0}, Side::right, "m").clear_of(centre[0].x + half[4]);
    return d;
}

// A right helicoid between cylinders D1 and D2, rising H a turn: one turn
// develops into a ring sector, inner radius r, w wide, short of a full ring
// by the angle α; its edges are the helices L1 and L2.
PartDrawing right_helicoid_between_two_cylinders()
{
    const double D1 = 120, D2 = 360, H = 260;
    const double L1 = std::sqrt(H * H + D1 * D1 * pi_value * pi_value), L2 = std::sqrt(H * H + D2 * D2 * pi_value * pi_value);
    const double w = (D2 - D1) / 2, r = w * L1 / (L2 - L1), alpha = 360 - L1 * 180 / (r * pi_value);
    const double plan_y = -D2 / 2 - 80;
    PartDrawing d;
    d.thin({{-D2 / 2, 0}, {-D2 / 2, H}});
    d.thin({{D2 / 2, 0}, {D2 / 2, H}});
    d.outline({{-D1 / 2, 0}, {-D1 / 2, H}});
    d.outline({{D1 / 2, 0}, {D1 / 2, H}});
    helix(d, D2 / 2, 0, H, -90, 360);
    helix(d, D1 / 2, 0, H, -90, 360);
    for (int k = 0; k <= 8; ++k) {  // the helicoid's radial rulings
        const double t = -90 + 45.0 * k, z = H * 45 * k / 360;
        if (sin_deg(t) <= 1e-9)
            d.thin({{D1 / 2 * cos_deg(t), z}, {D2 / 2 * cos_deg(t), z}});
    }
    d.centre_line({0, -10}, {0, H + 10});
    d.linear_dim({D2 / 2, 0}, {D2 / 2, H}, Side::right, "H");

    d.circle({0, plan_y}, D2 / 2);
    d.circle({0, plan_y}, D1 / 2);
    d.centre_cross({0, plan_y}, D2 / 2);
    d.diameter_dim({0, plan_y}, D2, 45, "D2");
    d.diameter_dim({0, plan_y}, D1, -135, "D1");

    // The ring sector.
    const Pt apex{D2 / 2 + 140 + r + w, plan_y + 60};
    d.fan({.apex = apex, .from = -90 + alpha / 2, .sweep = 360 - alpha, .outer = [&](double) { return r + w; },
           .inner = [&](double) { return r; }, .parts = 12, .numbers = std::vector<std::string>(13, "")});
    d.angle_dim(apex, -90 - alpha / 2, alpha, (r + w) * 0.5, "α");
    d.aligned_dim(apex, polar(apex, r, 150), "r", 0);
    d.aligned_dim(polar(apex, r, 30), polar(apex, r + w, 30), "w", 0);
    return d;
}

// A right helicoid between a cylinder D and a cone, D1 across at the start
// and D2 one turn (H) later, divided in n: at each division the plate is a
// wide; m and b its inner and outer edges between divisions, c the diagonals.
PartDrawing right_helicoid_between_cylinder_and_cone()
{
    const double D = 120, D1 = 380, D2 = 260, H = 260;
    const int n = 8;
    const double plan_y = -D1 / 2 - 80, step_in = (D1 - D2) / 2 / n;
    PartDrawing d;
    const auto outer_radius = [&](double k) { return D1 / 2 - step_in * k; };
    d.thin({{-D1 / 2, 0}, {-D2 / 2, H}});
    d.thin({{D1 / 2, 0}, {D2 / 2, H}});
    d.outline({{-D / 2, 0}, {-D / 2, H}});
    d.outline({{D / 2, 0}, {D / 2, H}});
    helix(d, D / 2, 0, H, -90, 360);
    spiral(d, [&](double f) { return D1 / 2 - (D1 - D2) / 2 * f; }, [&](double f) { return H * f; }, -90, 360);
    d.centre_line({0, -10}, {0, H + 10});
    d.linear_dim({D1 / 2, 0}, {D2 / 2, H}, Side::right, "H");
    d.linear_dim({-D2 / 2, H}, {D2 / 2, H}, Side::above, "D2").as(Mark::diameter_dim);
    d.linear_dim({-D1 / 2, 0}, {D1 / 2, 0}, Side::below, "D1").as(Mark::diameter_dim);

    // Plan: the cylinder, the cone's edge spiralling in, the divisions.
    d.circle({0, plan_y}, D / 2);
    std::vector<Pt> cone_edge;
    for (int i = 0; i <= 120; ++i)
        cone_edge.push_back(polar({0, plan_y}, D1 / 2 - (D1 - D2) / 2 * i / 120.0, -90 + 3.0 * i));
    d.outline(cone_edge);
    d.outline({polar({0, plan_y}, D / 2, -90), polar({0, plan_y}, D1 / 2, -90)});  // where the turn starts and ends
    d.centre_cross({0, plan_y}, D1 / 2);
    for (int k = 0; k < n; ++k)
        d.thin({polar({0, plan_y}, D / 2, -90 + 360.0 * k / n), polar({0, plan_y}, outer_radius(k), -90 + 360.0 * k / n)});
    d.diameter_dim({0, plan_y}, D, 45, "D");
    d.leader(polar({0, plan_y}, outer_radius(5), -90 + 225), 200, "n");

    // The plate laid flat over one turn.
    const auto outer = helix_points(n, 360, outer_radius, [&](int k) { return H * k / n; });
    const auto inner = helix_points(n, 360, [&](int) { return D / 2; }, [&](int k) { return H * k / n; });
    const Plate p = lay_plate(d, outer, inner, {D1 / 2 + 200, plan_y - 40}, 90);
    plate_letters(d, p, "a0", "c1", "m", "b2");
    return d;
}

// An oblique helicoid between cylinders D1 and D2, rising H a turn, its
// rulings falling H1 from the inner cylinder to the outer: each ruling p
// long, the edges q and r between divisions (n a turn), s the diagonals.
PartDrawing oblique_helicoid_between_two_cylinders()
{
    const double D1 = 120, D2 = 340, H = 280, H1 = 70;
    const int n = 8;
    const double plan_y = -H1 - D2 / 2 - 90;
    PartDrawing d;
    d.thin({{-D2 / 2, -H1}, {-D2 / 2, H}});
    d.thin({{D2 / 2, -H1}, {D2 / 2, H}});
    d.outline({{-D1 / 2, 0}, {-D1 / 2, H}});
    d.outline({{D1 / 2, 0}, {D1 / 2, H}});
    helix(d, D2 / 2, -H1, H, -90, 360);
    helix(d, D1 / 2, 0, H, -90, 360);
    d.outline({{D1 / 2 * cos_deg(-90), 0}, {D2 / 2 * cos_deg(-90), -H1}});
    const Pt in_front{-D1 / 2, H / 2}, out_front{-D2 / 2, H / 2 - H1};
    d.thin({in_front, out_front});  // a ruling seen square, at the left
    d.linear_dim(in_front, out_front, Side::left, "H1", 1);
    d.centre_line({0, -H1 - 10}, {0, H + 10});
    d.linear_dim({D2 / 2, -H1}, {D2 / 2, H - H1}, Side::right, "H");

    d.circle({0, plan_y}, D2 / 2);
    d.circle({0, plan_y}, D1 / 2);
    d.centre_cross({0, plan_y}, D2 / 2);
    for (int k = 0; k < n; ++k)
        d.thin({polar({0, plan_y}, D1 / 2, -90 + 360.0 * k / n), polar({0, plan_y}, D2 / 2, -90 + 360.0 * k / n)});
    d.diameter_dim({0, plan_y}, D2, 45 + 360.0 / n / 2, "D2");
    d.diameter_dim({0, plan_y}, D1, -135 + 360.0 / n / 2, "D1");
    d.leader(polar({0, plan_y}, D2 / 2, 200), 200, "n");

    const auto outer = helix_points(n, 360, [&](int) { return D2 / 2; }, [&](int k) { return H * k / n - H1; });
    const auto inner = helix_points(n, 360, [&](int) { return D1 / 2; }, [&](int k) { return H * k / n; });
    const Plate p = lay_plate(d, outer, inner, {D2 / 2 + 300, plan_y - 60}, 90);
    plate_letters(d, p, "p", "s", "q", "r");
    return d;
}

// A rectangular duct of constant section turning half a turn about the axis
// while rising H: its walls on cylinders D1 and D2, H1 high. The top and
// bottom plates are helicoids p wide, laid flat by their edges q and r
// between divisions (n over the half turn) and the diagonals s; the inner
// and outer walls unroll to strips E1 and E2 long.
PartDrawing rect_constant_section_half_turn_helix()
{
    const double D1 = 160, D2 = 400, H = 200, H1 = 90;
    const int n = 6;
    const double plan_y = -D2 / 2 - 60;
    PartDrawing d;
    // Front view: the duct's top and bottom edges on both walls.
    for (const double z0 : {0.0, H1}) {
        helix(d, D2 / 2, z0, 2 * H, -180, 180);
        helix(d, D1 / 2, z0, 2 * H, -180, 180, Line::thin);
    }
    d.outline({{-D2 / 2, 0}, {-D1 / 2, 0}, {-D1 / 2, H1}, {-D2 / 2, H1}}, true);
    d.hatch({{-D2 / 2, 0}, {-D1 / 2, 0}, {-D1 / 2, H1}, {-D2 / 2, H1}});
    d.outline({{D2 / 2, H}, {D1 / 2, H}, {D1 / 2, H + H1}, {D2 / 2, H + H1}}, true);
    d.centre_line({0, -10}, {0, H + H1 + 10});
    d.linear_dim({-D2 / 2, 0}, {-D2 / 2, H1}, Side::left, "H1");
    d.linear_dim({D2 / 2, H1}, {D2 / 2, H + H1}, Side::right, "H");

    // Plan: the half ring, divided.
    d.arc({0, plan_y}, D2 / 2, 180, 180);
    d.arc({0, plan_y}, D1 / 2, 180, 180);
    d.outline({{-D2 / 2, plan_y}, {-D1 / 2, plan_y}});
    d.outline({{D1 / 2, plan_y}, {D2 / 2, plan_y}});
    d.centre_line({-D2 / 2 - 10, plan_y}, {D2 / 2 + 10, plan_y});
    for (int k = 1; k < n; ++k)
        d.thin({polar({0, plan_y}, D1 / 2, 180 + 180.0 * k / n), polar({0, plan_y}, D2 / 2, 180 + 180.0 * k / n)});
    d.linear_dim({-D2 / 2, plan_y}, {D2 / 2, plan_y}, Side::below, "D2").as(Mark::diameter_dim).clear_of(plan_y - D2 / 2);
    d.linear_dim({-D1 / 2, plan_y}, {D1 / 2, plan_y}, Side::above, "D1").as(Mark::diameter_dim);
    d.leader(polar({0, plan_y}, D2 / 2, 180 + 180.0 / n / 2), 200, "n");

    // The bottom plate laid flat, then the inner wall's strip.
    const auto outer = helix_points(n, 180, [&](int) { return D2 / 2; }, [&](int k) { return H * k / n; });
    const auto inner = helix_points(n, 180, [&](int) { return D1 / 2; }, [&](int k) { return H * k / n; });
    const Plate p = lay_plate(d, outer, inner, {D2 / 2 + 130, plan_y - 60}, 90);
    plate_letters(d, p, "p", "s", "q", "r");
    const double E1 = D1 * pi_value / 2;
    wall_strip(d, {D2 / 2 + 420, plan_y - 40}, E1, H, H1, "E1");
    return d;
}

// A rectangular duct turning half a turn about the axis while rising H,
// its inner wall on the cylinder D, H1 high, its radial depth growing from
// L1 to L2 by S at each of the n divisions. The bottom plate is laid flat
// by its depths p, outer edges q and diagonals r; the inner wall unrolls to
// a strip E long.
PartDrawing rect_variable_section_half_turn_helix()
{
    const double D = 160, L1 = 80, L2 = 160, H = 200, H1 = 90;
    const int n = 6;
    const double S = (L2 - L1) / n, plan_y = -D / 2 - L2 - 60;
    PartDrawing d;
    const auto depth = [&](double k) { return L1 + S * k; };
    // Front view: the inner wall's edges and the outer wall's.
    for (const double z0 : {0.0, H1}) {
        helix(d, D / 2, z0, 2 * H, -180, 180, Line::thin);
        spiral(d, [&](double f) { return D / 2 + depth(n * f); }, [&](double f) { return z0 + H * f; }, -180, 180);
    }
    const double x0 = -D / 2 - L1, x1 = D / 2 + L2;
    d.outline({{x0, 0}, {-D / 2, 0}, {-D / 2, H1}, {x0, H1}}, true);
    d.hatch({{x0, 0}, {-D / 2, 0}, {-D / 2, H1}, {x0, H1}});
    d.outline({{x1, H}, {D / 2, H}, {D / 2, H + H1}, {x1, H + H1}}, true);
    d.centre_line({0, -10}, {0, H + H1 + 10});
    d.linear_dim({x0, 0}, {x0, H1}, Side::left, "H1");
    d.linear_dim({x1, H1}, {x1, H + H1}, Side::right, "H");
    d.linear_dim({x0, 0}, {-D / 2, 0}, Side::below, "L1");
    d.linear_dim({D / 2, H + H1}, {x1, H + H1}, Side::above, "L2");

    // Plan: the inner half circle and the outer edge widening, divided.
    d.arc({0, plan_y}, D / 2, 180, 180);
    std::vector<Pt> edge;
    for (int i = 0; i <= 60; ++i)
        edge.push_back(polar({0, plan_y}, D / 2 + depth(n * i / 60.0), 180 + 3.0 * i));
    d.outline(edge);
    d.outline({{x0, plan_y}, {-D / 2, plan_y}});
    d.outline({{D / 2, plan_y}, {x1, plan_y}});
    d.centre_line({x0 - 10, plan_y}, {x1 + 10, plan_y});
    for (int k = 1; k < n; ++k)
        d.thin({polar({0, plan_y}, D / 2, 180 + 180.0 * k / n), polar({0, plan_y}, D / 2 + depth(k), 180 + 180.0 * k / n)});
    d.linear_dim({-D / 2, plan_y}, {D / 2, plan_y}, Side::above, "D").as(Mark::diameter_dim);
    d.leader(polar({0, plan_y}, D / 2 + depth(0.5), 180 + 180.0 / n / 2), 200, "n");

    const auto outer = helix_points(n, 180, [&](int k) { return D / 2 + depth(k); }, [&](int k) { return H * k / n; });
    const auto inner = helix_points(n, 180, [&](int) { return D / 2; }, [&](int k) { return H * k / n; });
    const Plate p = lay_plate(d, outer, inner, {x1 + 120, plan_y - 40}, 90);
    rule_letter(d, p.flat.back(), "p6");
    plate_letters(d, p, "", "r1", "", "q2");
    const double E = D * pi_value / 2;
    wall_strip(d, {x1 + 380, plan_y - 40}, E, H, H1, "E");
    return d;
}

const DrawingEntry drawings[] = {
    {"hemispherical_head", hemispherical_head},
    {"spherical_tank", spherical_tank},
    {"flat_top_toroidal_head", flat_top_toroidal_head},
    {"right_helicoid_between_two_cylinders", right_helicoid_between_two_cylinders},
    {"right_helicoid_between_cylinder_and_cone", right_helicoid_between_cylinder_and_cone},
    {"oblique_helicoid_between_two_cylinders", oblique_helicoid_between_two_cylinders},
    {"rect_constant_section_half_turn_helix", rect_constant_section_half_turn_helix},
    {"rect_variable_section_half_turn_helix", rect_variable_section_half_turn_helix},
};

}  // namespace

std::span<const DrawingEntry> non_developable_surface_drawings() { return drawings; }

}  // namespace sheet
