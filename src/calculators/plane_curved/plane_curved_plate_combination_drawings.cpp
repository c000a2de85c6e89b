// The part drawings of the plane and curved plate combination window, one
// function per page, each drawn in proportion from one set of dimensions
// written in it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/part_drawing.h"

namespace sheet {

namespace {

constexpr double pi = 3.14159265358979;

// The numbers of an arch's half circle in six parts, 0 at the crown where
// the table starts, running down to the springing line on both sides.
const std::vector<std::string> crown_numbers = {"3", "2", "1", "0", "1", "2", "3"};

// p mirrored in the line through a along dir.
Pt reflect(Pt p, Pt a, Pt dir)
{
    const Pt u = unit(dir), v = p - a;
    const double s = v.x * u.x + v.y * u.y;
    return a + u * (2 * s) - v;
}

// A segmented elbow seen in its bend plane about the bend centre o: sections
// between the joint angles (degrees from +x), each straight, tangent to its
// radius at the middle of the section (the end sections at their mouths).
// Edges at `outlines` are drawn thick, `bends` thin (where a flat plate meets
// a curved one), the bend radius `axis` as a chain.
struct ElbowBand {
    std::vector<double> outlines;
    std::vector<double> bends;
    double axis = 0;
};

// The point of section [a0, a1] at radius rho on the joint angle alpha.
Pt section_point(Pt o, double rho, double a0, double a1, const std::vector<double>& joints, double alpha)
{
    const double tangent = a0 == joints.front() ? a0 : a1 == joints.back() ? a1 : (a0 + a1) / 2;
    return polar(o, rho / cos_deg(alpha - tangent), alpha);
}

void segmented_elbow(PartDrawing& d, Pt o, const ElbowBand& band, const std::vector<double>& joints)
{
    const double inner = band.outlines.front(), outer = band.outlines.back();
    for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
        const double a0 = joints[i], a1 = joints[i + 1];
        const auto p = [&](double rho, double alpha) { return section_point(o, rho, a0, a1, joints, alpha); };
        d.outline({p(inner, a0), p(inner, a1), p(outer, a1), p(outer, a0)}, true);
        for (std::size_t k = 1; k + 1 < band.outlines.size(); ++k)
            d.outline({p(band.outlines[k], a0), p(band.outlines[k], a1)});
        for (const double rho : band.bends)
            d.thin({p(rho, a0), p(rho, a1)});
        d.centre_line(p(band.axis, a0), p(band.axis, a1));
    }
}

// Two straight sections seen in their bend plane: the first rises from its
// mouth at y = 0 to a joint plane through (0, L) leaning a/2, the second is
// the first mirrored in that plane. Edges stand at the given x, ascending.
void two_section_band(PartDrawing& d, double L, double a, const std::vector<double>& edges)
{
    const Pt J{0, L}, joint_dir{cos_deg(a / 2), sin_deg(a / 2)};
    const auto top = [&](double x) { return Pt{x, L + x * tan_deg(a / 2)}; };
    const auto both = [&](Pt p, Pt q) {
        d.outline({p, q});
        d.outline({reflect(p, J, joint_dir), reflect(q, J, joint_dir)});
    };
    for (const double x : edges)
        both({x, 0}, top(x));
    both({edges.front(), 0}, {edges.back(), 0});
    d.outline({top(edges.front()), top(edges.back())});
    d.centre_line({0, 0}, J);
    d.centre_line(J, reflect({0, 0}, J, joint_dir));
    d.centre_line(J, J + Pt{0, 110});  // the first section's axis produced: a from it
}

// An oblong section about c: flats L long, half circles r at the ends, the
// right one divided from its top in six (N), r marked on the left one.
void oblong_section(PartDrawing& d, Pt c, double L, double r)
{
    d.outline({c + Pt{-L / 2, r}, c + Pt{L / 2, r}});
    d.outline({c + Pt{-L / 2, -r}, c + Pt{L / 2, -r}});
    d.arc(c + Pt{-L / 2, 0}, r, 90, 180);
    d.divided_circle(c + Pt{L / 2, 0}, 2 * r, {.parts = 12, .start = 90, .clockwise = true, .half = true,
                                               .numbers = crown_numbers, .letter = "N", .letter_at = 0.85,
                                               .letter_degrees = -40, .centre_lines = false});
    d.centre_line(c + Pt{-L / 2 - r, 0}, c + Pt{L / 2 + r, 0});
    d.radius_dim(c + Pt{-L / 2, 0}, r, 135, "r");
}

// The strip of an arch's half circle plate in six parts, numbered from the
// crown: E along the baseline, m one step, f the offset from the datum at
// ordinate f_at (dimensioned outside the strip: left of the first ordinate,
// else right of the strip, where the outline falls away from it).
void arch_strip(PartDrawing& d, Pt origin, double E, double datum, const std::function<double(double)>& height,
                std::vector<std::string> numbers = crown_numbers, int f_at = 3)
{
    d.strip({.origin = origin,
             .length = E,
             .height = height,
             .parts = 6,
             .numbers = std::move(numbers),
             .length_letter = "E",
             .datum = datum});
    const double h0 = height(0), h1 = height(1 / 6.0);
    d.linear_dim(origin + Pt{0, h0}, origin + Pt{E / 6, h1}, Side::above, "m")
        .clear_of(origin.y + std::max({datum, h0, h1}))
        .as(Mark::strip);
    const double u = f_at / 6.0;
    const Pt foot = origin + Pt{E * u, datum}, top = origin + Pt{E * u, height(u)};
    if (f_at == 0)
        d.linear_dim(foot, top, Side::left, "f");
    else
        d.linear_dim(foot, top, Side::right, "f").clear_of(origin.x + E);
}

// A square connector with one rounded corner: the corner is a quarter cone
// frustum about the vertical axis, from r at the top to R at the bottom; the
// two far sides stand vertical at L from that axis. Front view, plan below,
// the corner's development as a fan to the right.
PartDrawing single_round_corner_square_connector()
{
    const double L = 300, H = 300, r = 100, R = 200, t = 12;
    PartDrawing d;

    // Front view: the far side at x = L stands vertical, the near side leans
    // from R to r; both plates seen edge on, their thickness outward.
    d.outline({{-R - t, 0}, {L + t, 0}, {L + t, H}, {-r - t, H}}, true);
    d.outline({{-R, 0}, {-r, H}});
    d.outline({{L, 0}, {L, H}});
    d.centre_line({0, -20}, {0, H + 20});
    d.linear_dim({0, H}, {L, H}, Side::above, "L");
    d.linear_dim({L + t, 0}, {L + t, H}, Side::right, "H");
    d.thickness({-(R + r) / 2 - t / 2, H / 2}, 160);

    // Plan below: bottom mouth (R) and top mouth (r), the corner's generators.
    const Pt c{0, -L - 130};
    const auto mouth = [&](double rad, double off, bool closed_shape) {
        std::vector<Pt> pts{{c.x + L + off, c.y - rad - off}};
        for (int i = 0; i <= 24; ++i)
            pts.push_back(polar(c, rad + off, 270 - 90.0 * i / 24));
        pts.push_back({c.x - rad - off, c.y + L + off});
        pts.push_back({c.x + L + off, c.y + L + off});
        d.outline(pts, closed_shape);
    };
    mouth(R, t, true);
    mouth(r, 0, false);
    std::vector<std::pair<Pt, Pt>> lines;
    for (int i = 0; i <= 6; ++i)
        lines.push_back({polar(c, R + t, 180 + 15.0 * i), polar(c, r, 180 + 15.0 * i)});
    d.generators(lines, {"0", "", "", "", "", "", "6"});
    d.centre_cross(c, R + 20);
    d.radius_dim(c, R, 232.5, "R");
    d.radius_dim(c, r, 202.5, "r");
    d.linear_dim({c.x - r, c.y + L}, {c.x + L, c.y + L}, Side::above, "a").clear_of(c.y + L + t);
    d.linear_dim({c.x + L + t, c.y - R}, {c.x + L + t, c.y + L}, Side::right, "b");

    // The corner developed on its middle surface: R between the mouths, R1
    // from the apex to the top edge, E the bottom arc.
    const double rm = r + t / 2, Rm = R + t / 2;
    const double slant = std::sqrt((Rm - rm) * (Rm - rm) + H * H);
    const double R1 = slant * rm / (Rm - rm), sweep = 90 * Rm / (R1 + slant);
    const Pt apex{L + 320, H + 160};
    const double from = 270 - sweep / 2;
    d.fan({.apex = apex,
           .from = from,
           .sweep = sweep,
           .outer = [&](double) { return R1 + slant; },
           .inner = [&](double) { return R1; },
           .parts = 6,
           .numbers = {"0", "", "", "", "", "", "6"},
           .inner_letter = "R1"});
    d.aligned_dim(polar(apex, R1, from), polar(apex, R1 + slant, from), "R", 1, false).as(Mark::fan);
    d.letter(polar(apex, R1 + slant, 270), -90, "E", Mark::fan, 14);
    return d;
}

// A connector between two rounded squares: the top L wide with corners r, the
// bottom's corners R1 centred under the top's sharp corners, so each side is a
// flat trapezoid leaning out R1 over H (slant a0) and each corner an oblique
// cone whose generators are a1 at its ends and a2 at its 30° divisions (m the
// bottom arc's step). The four side planes meet on the axis at an apex, b0 up
// the side's middle above the top edge; b1, b2 run from it to one end of a top
// corner arc and to the division next to that end. Front view, plan below, one
// corner with the two half sides beside it developed right of the plan.
PartDrawing rounded_square_connector()
{
    const double L = 360, H = 220, r = 50, R1 = 180, h = L / 2, apex = H + H * h / R1;
    PartDrawing d;

    // Plan points of corner q (0: the +x +y corner, counterclockwise) at angle
    // a (degrees): on the top's arc and on the bottom's.
    const auto sign = [](double v) { return v > 0 ? 1.0 : -1.0; };
    const auto centre_of = [&](int q, double off) {
        const double m = 90.0 * q + 45;
        return Pt{sign(cos_deg(m)) * off, sign(sin_deg(m)) * off};
    };
    const auto top = [&](int q, double a) { return centre_of(q, h - r) + Pt{r * cos_deg(a), r * sin_deg(a)}; };
    const auto bottom = [&](int q, double a) { return centre_of(q, h) + Pt{R1 * cos_deg(a), R1 * sin_deg(a)}; };
    const auto rounded_square = [&](Pt c, const auto& point) {
        std::vector<Pt> pts;
        for (int q = 0; q < 4; ++q)
            for (int i = 0; i <= 18; ++i)
                pts.push_back(c + point(q, 90.0 * q + 5.0 * i));
        d.outline(pts, true);
    };

    // Front view: the left and right sides seen edge on, so their middle
    // lines show a0 and, produced to the apex, b0; the front corners' generators.
    d.outline({{-h - R1, 0}, {h + R1, 0}, {h, H}, {-h, H}}, true);
    std::vector<std::pair<Pt, Pt>> front;
    for (int k = 0; k < 4; ++k)
        for (const int q : {2, 3}) {
            if ((q == 2 && k == 0) || (q == 3 && k == 3))
                continue;  // the outline
            const double a = 90.0 * q + 30.0 * k;
            front.push_back({{bottom(q, a).x, 0}, {top(q, a).x, H}});
        }
    d.generators(front);
    d.thin({{-h, H}, {0, apex}, {h, H}});
    d.centre_line({0, 0}, {0, apex});
    d.linear_dim({-h, H}, {h, H}, Side::above, "L");
    d.linear_dim({-h - R1, 0}, {-h, H}, Side::left, "H").clear_of(-h - R1);
    d.aligned_dim({h + R1, 0}, {h, H}, "a0", 1, false);
    d.aligned_dim({h, H}, {0, apex}, "b0", 1, false);

    // Plan below: both mouths, the front corners' generators in 30° steps, b1 and
    // b2 from the apex to the front right corner.
    const Pt c{0, -(h + R1) - 80};
    rounded_square(c, bottom);
    rounded_square(c, top);
    std::vector<std::pair<Pt, Pt>> plan;
    for (const int q : {2, 3})  // the front corners, as in the front view
        for (int k = 0; k < 4; ++k)
            plan.push_back({c + bottom(q, 90.0 * q + 30 * k), c + top(q, 90.0 * q + 30 * k)});
    d.generators(plan);
    for (int k = 0; k < 4; ++k)
        d.number(c + bottom(3, -30.0 * k), -30.0 * k, std::to_string(k));
    d.centre_cross(c, h + R1);
    d.thin({c + top(3, 270), c, c + top(3, 300)});
    d.letter(c + along({}, top(3, 270), 0.55), 180, "b1", Mark::leader, 6);
    d.letter(c + along({}, top(3, 300), 0.55), 0, "b2", Mark::leader, 6);
    d.radius_dim(c + centre_of(2, h - r), r, 198, "r");
    d.radius_dim(c + centre_of(0, h), R1, 45, "R1");

    // The front right corner and the halves of its two sides developed
    // triangle by triangle from the true lengths, in 5° steps; generators 0
    // to 3 as in the plan.
    struct P3 {
        Pt p;
        double z;
    };
    const auto dist = [](P3 a, P3 b) { return std::hypot(a.p.x - b.p.x, a.p.y - b.p.y, a.z - b.z); };
    // The flat point at distances da from a and db from b, on the far side of ab from away.
    const auto place = [](Pt a, Pt b, double da, double db, Pt away) {
        const Pt u = unit(b - a);
        const double ab = length(b - a), x = (da * da - db * db + ab * ab) / (2 * ab);
        const Pt foot = a + u * x, n = perpendicular(u) * std::sqrt(std::max(0.0, da * da - x * x));
        const Pt w = away - a;
        return (u.x * w.y - u.y * w.x) > 0 ? foot - n : foot + n;
    };
    std::vector<P3> tops{{{h, 0}, H}}, bottoms{{{h + R1, 0}, 0}};
    for (int i = 0; i <= 18; ++i) {
        tops.push_back({top(3, 360 - 5.0 * i), H});
        bottoms.push_back({bottom(3, 360 - 5.0 * i), 0});
    }
    tops.push_back({{0, -h}, H});
    bottoms.push_back({{0, -h - R1}, 0});
    std::vector<Pt> ft{{0, dist(tops[0], bottoms[0])}}, fb{{0, 0}};
    Pt behind{-1, 0};
    for (std::size_t i = 1; i < tops.size(); ++i) {
        fb.push_back(place(ft.back(), fb.back(), dist(tops[i - 1], bottoms[i]), dist(bottoms[i - 1], bottoms[i]), behind));
        ft.push_back(place(ft.back(), fb.back(), dist(tops[i - 1], tops[i]), dist(bottoms[i], tops[i]), fb[fb.size() - 2]));
        behind = ft[ft.size() - 2];
    }
    // Turned so the chord of its bottom edge stands upright beside the plan.
    const double turn = -90 - direction_degrees(fb.back() - fb.front());
    double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
    for (auto* side : {&ft, &fb})
        for (auto& p : *side) {
            p = Pt{p.x * cos_deg(turn) - p.y * sin_deg(turn), p.x * sin_deg(turn) + p.y * cos_deg(turn)};
            min_x = std::min(min_x, p.x);
            max_x = std::max(max_x, p.x);
            min_y = std::min(min_y, p.y);
            max_y = std::max(max_y, p.y);
        }
    const Pt shift = Pt{h + R1 + 110 - min_x, c.y - (min_y + max_y) / 2};
    std::vector<Pt> shape;
    for (const auto& p : fb) shape.push_back(p + shift);
    for (auto it = ft.rbegin(); it != ft.rend(); ++it) shape.push_back(*it + shift);
    d.development(shape, true);
    std::vector<std::pair<Pt, Pt>> lines;
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(1 + 6 * k);
        lines.push_back({fb[i] + shift, ft[i] + shift});
    }
    d.generators(lines, {"0", "1", "2", "3"});
    d.aligned_dim(fb[0] + shift, ft[0] + shift, "a0", 1, true);
    d.letter(along(fb[1], ft[1], 0.5) + shift, direction_degrees(fb[0] - fb[1]), "a1", Mark::strip, 6);
    d.letter(along(fb[13], ft[13], 0.5) + shift, direction_degrees(fb[19] - fb[13]), "a2", Mark::strip, 6);
    d.letter(along(fb[7], fb[13], 0.5) + shift, direction_degrees(perpendicular(fb[13] - fb[7])), "m", Mark::strip, 8);
    d.caption(Pt{h + R1 + 110 + (max_x - min_x) / 2, c.y - (max_y - min_y) / 2 - 30}, "展开图");
    return d;
}

// Two sections of a pipe whose section is an arch (half circle R) on a flat
// base H below its springing line, the crown on the outside of the bend, the
// second section deflected by a. Front view in the bend plane, the end view
// below the first section, the arch plate's strip to the right.
PartDrawing two_section_arched_elbow()
{
    const double L = 260, R = 100, H = 60, a = 60, t = 12, T = tan_deg(a / 2);
    PartDrawing d;

    // Front view: the base plate's two faces and the crown as edges.
    const Pt J{0, L};
    two_section_band(d, L, a, {-H - t, -H, R});
    d.angle_dim(J, 90, a, 90, "a");
    d.linear_dim({0, 0}, J, Side::right, "L").clear_of(R);
    d.thickness({-H - t / 2, L * 0.35}, 200);

    // End view below: the arch, its base H from the springing line, divided
    // from the crown.
    const Pt c{0, -R - 90};
    d.outline({{0, c.y + R}, {-H, c.y + R}, {-H, c.y - R}, {0, c.y - R}});
    d.outline({{0, c.y + R + t}, {-H - t, c.y + R + t}, {-H - t, c.y - R - t}, {0, c.y - R - t}});
    d.arc(c, R + t, -90, 180);
    d.divided_circle(c, 2 * R, {.parts = 12, .start = -90, .half = true, .numbers = crown_numbers, .letter = "N",
                                .letter_at = 0.5, .letter_degrees = 20});
    d.radius_dim(c, R, -30, "R");
    d.linear_dim({-H - t, c.y - R - t}, {0, c.y - R - t}, Side::below, "H", 2);

    // The arch plate's strip on the mouth's baseline: f from the datum L.
    arch_strip(d, {R + 150, 0}, pi * (R + t / 2), L, [&](double u) { return L + R * cos_deg(180 * u - 90) * T; });
    return d;
}

// A right-angle elbow of `sections` sections whose section is an arch (half
// circle r) on a flat base H inside its springing line; R the bend radius at
// the springing line, the crown outside. Front view in the bend plane, the
// end view below the lower mouth, the middle section's arch plate as a strip.
PartDrawing right_angle_arched_elbow(int sections)
{
    const double R = 300, r = 100, H = 60, t = 12;
    const double half = 90.0 / (2 * (sections - 1)), T = tan_deg(half);
    std::vector<double> joints{0};
    for (int i = 0; i < sections - 1; ++i)
        joints.push_back(half + 2 * half * i);
    joints.push_back(90);
    PartDrawing d;

    const Pt o{0, 0};
    segmented_elbow(d, o, {.outlines = {R - H - t, R - H, R + r}, .bends = {}, .axis = R}, joints);
    d.centre_cross(o, 30);
    d.radius_dim(o, R, sections == 3 ? 45 : 60, "R");
    // L: half the middle section's length at R, from its middle to a joint.
    const double mid = sections == 3 ? 45 : 30;
    d.aligned_dim(polar(o, R, mid), polar(o, R / cos_deg(half), mid - half), "L", 1, true);
    d.thickness(polar(o, R - H - t / 2, 5), 200);

    // End view below the lower mouth.
    const Pt c{R, -r - 90};
    d.outline({{R, c.y + r}, {R - H, c.y + r}, {R - H, c.y - r}, {R, c.y - r}});
    d.outline({{R, c.y + r + t}, {R - H - t, c.y + r + t}, {R - H - t, c.y - r - t}, {R, c.y - r - t}});
    d.arc(c, r + t, -90, 180);
    d.divided_circle(c, 2 * r, {.parts = 12, .start = -90, .half = true, .numbers = crown_numbers, .letter = "N",
                                .letter_at = 0.5, .letter_degrees = 20});
    d.radius_dim(c, r, -30, "r");
    d.linear_dim({R - H - t, c.y - r - t}, {R, c.y - r - t}, Side::below, "H", 2);

    // The middle section's arch plate, half of it: its length from the middle
    // to a joint is L at the springing line, L + f at each division.
    const double L = R * T;
    arch_strip(d, {R + r + 160, 0}, pi * (r + t / 2), L, [&](double u) { return L + r * cos_deg(180 * u - 90) * T; });
    return d;
}

PartDrawing three_section_right_angle_arched_elbow() { return right_angle_arched_elbow(3); }
PartDrawing four_section_right_angle_arched_elbow() { return right_angle_arched_elbow(4); }

// Two sections of a pipe whose arch (half circle r) springs across the bend
// plane, the flat walls W deep behind it; L at the crown line, the second
// section deflected by a. Front view in the bend plane, the end view below,
// the arch plate's strip (θ from the inside of the bend) to the right.
PartDrawing two_section_transverse_arched_elbow()
{
    const double L = 260, r = 90, W = 80, a = 60, t = 12, T = tan_deg(a / 2);
    PartDrawing d;

    // Front view: the walls' two faces on either side as edges.
    const Pt J{0, L};
    two_section_band(d, L, a, {-r - t, -r, r, r + t});
    d.angle_dim(J, 90, a, 80, "a");
    d.linear_dim({0, 0}, J, Side::right, "L").clear_of(r + t);
    // L1 at the inner wall, where the two sections are shortest.
    d.linear_dim({-r - t, 0}, {-r - t, L - (r + t) * T}, Side::left, "L1");
    d.thickness({r + t / 2, L * 0.3}, -20);

    // End view below: the arch towards the viewer, the walls W behind it.
    const Pt c{0, -r - t - 60};
    d.outline({{-r, c.y}, {-r, c.y + W}, {r, c.y + W}, {r, c.y}});
    d.outline({{-r - t, c.y}, {-r - t, c.y + W + t}, {r + t, c.y + W + t}, {r + t, c.y}});
    d.arc(c, r + t, 180, 180);
    d.divided_circle(c, 2 * r, {.parts = 12, .start = 180, .half = true, .letter = "N", .letter_at = 0.15,
                                .letter_degrees = 200, .centre_lines = false});
    d.centre_line({-r - t, c.y}, {r + t, c.y});
    d.radius_dim(c, r, -60, "r");
    d.linear_dim({r + t, c.y}, {r + t, c.y + W}, Side::right, "W");

    // The arch plate's strip: below 90° the sections meet on its outer face.
    arch_strip(d, {r + 170, 0}, pi * (r + t / 2), L,
               [&](double u) {
                   const double c0 = cos_deg(180 * u);
                   return L - (c0 > 0 ? r + t : r) * c0 * T;
               },
               {}, 6);
    return d;
}

// A right-angle elbow of three sections whose arch (half circle r) springs
// across the bend plane from R - r to R + r, the walls W deep behind it.
// Front view in the bend plane, the end view below the lower mouth, the
// middle section's arch plate as a strip.
PartDrawing three_section_right_angle_transverse_arched_elbow()
{
    const double R = 300, r = 90, W = 80, T = tan_deg(22.5);
    PartDrawing d;
    const Pt o{0, 0};
    const std::vector<double> joints{0, 22.5, 67.5, 90};
    segmented_elbow(d, o, {.outlines = {R - r, R + r}, .bends = {}, .axis = R}, joints);
    d.centre_cross(o, 30);
    d.radius_dim(o, R, 58, "R");
    // b and d: the middle section's edges inside and outside.
    d.aligned_dim(polar(o, (R - r) / cos_deg(22.5), 67.5), polar(o, (R - r) / cos_deg(22.5), 22.5), "b", 1, false);
    d.aligned_dim(polar(o, (R + r) / cos_deg(22.5), 22.5), polar(o, (R + r) / cos_deg(22.5), 67.5), "d", 1, false);

    const Pt c{R, -r - 70};
    d.outline({{R - r, c.y}, {R - r, c.y + W}, {R + r, c.y + W}, {R + r, c.y}});
    d.divided_circle(c, 2 * r, {.parts = 12, .start = 0, .clockwise = true, .half = true, .letter = "N",
                                .letter_at = 0.85, .letter_degrees = 200, .centre_lines = false});
    d.centre_line({R - r, c.y}, {R + r, c.y});
    d.radius_dim(c, r, -120, "r");
    d.linear_dim({R + r, c.y}, {R + r, c.y + W}, Side::right, "W");

    // Half the middle section's arch plate: L at the crown line, L + f.
    const double L = R * T;
    arch_strip(d, {R + r + 150, 0}, pi * r, L, [&](double u) { return L + r * cos_deg(180 * u) * T; }, {}, 0);
    return d;
}

// A right-angle elbow of four sections of oblong section: flats L long in
// the bend plane, half circles r inside and outside. Front view in the bend
// plane, the section below the lower mouth, the middle section's outer half
// circle plate as a strip.
PartDrawing four_section_right_angle_oblong_elbow()
{
    const double R = 330, r = 60, L = 120, T = tan_deg(15);
    PartDrawing d;
    const Pt o{0, 0};
    const std::vector<double> joints{0, 15, 45, 75, 90};
    segmented_elbow(d, o, {.outlines = {R - L / 2 - r, R + L / 2 + r}, .bends = {R - L / 2, R + L / 2}, .axis = R},
                    joints);
    d.centre_cross(o, 30);
    d.radius_dim(o, R, 60, "R");
    // H: half the middle section's length at R.
    d.aligned_dim(polar(o, R, 30), polar(o, R / cos_deg(15), 15), "H", 1, true);

    const Pt c{R, -r - 110};
    oblong_section(d, c, L, r);
    d.centre_line({R, c.y - r}, {R, c.y + r});
    d.linear_dim({R - L / 2, c.y + r}, {R + L / 2, c.y + r}, Side::above, "L");

    // Half the middle section's outer half circle plate: H + a at the tangent
    // lines, H + a + f at each division.
    const double H = R * T, a = L / 2 * T;
    arch_strip(d, {R - pi * r / 2, c.y - r - 110 - H - a - r * T}, pi * r, H + a,
               [&](double u) { return H + a + r * cos_deg(180 * u - 90) * T; });
    return d;
}

// A right-angle tee of two pipes of one oblong section (flats L, half
// circles r) joined on two 45° planes through the main pipe's axis; the
// branch mouth H above that axis. Front view, plan below, the branch's half
// circle plate as a strip.
PartDrawing right_angle_oblong_tee()
{
    const double r = 70, L = 160, H = 400, half = L / 2 + r, X = half + 130;
    PartDrawing d;

    // Front view: the main pipe level, its flats facing us; the branch upright.
    d.outline({{-X, -half}, {X, -half}, {X, half}, {half, half}, {half, H}, {-half, H}, {-half, half}, {-X, half}},
              true);
    d.outline({{-half, half}, {0, 0}, {half, half}});  // the seams of the two 45° planes
    d.thin({{-X, L / 2}, {-L / 2, L / 2}});
    d.thin({{L / 2, L / 2}, {X, L / 2}});
    d.thin({{-X, -L / 2}, {X, -L / 2}});
    d.thin({{-L / 2, L / 2}, {-L / 2, H}});
    d.thin({{L / 2, L / 2}, {L / 2, H}});
    d.centre_line({-X, 0}, {X, 0});
    d.centre_line({0, 0}, {0, H});
    d.linear_dim({-L / 2, H}, {L / 2, H}, Side::above, "L");
    d.linear_dim({-X, -L / 2}, {-X, L / 2}, Side::left, "L1");
    d.linear_dim({X, 0}, {half, H}, Side::right, "H").clear_of(X);
    d.linear_dim({L / 2, L / 2}, {L / 2, H}, Side::right, "H1", 0.8);

    // Plan below: the branch mouth over the main pipe, divided on one end.
    const double py = -half - 60 - r;
    d.outline({{-X, py - r}, {X, py - r}, {X, py + r}, {-X, py + r}}, true);
    oblong_section(d, {0, py}, L, r);
    d.centre_line({-X, py}, {-L / 2 - r, py});
    d.centre_line({L / 2 + r, py}, {X, py});

    // The branch's half circle plate: H1 at the tangent lines, H1 - f.
    const double H1 = H - L / 2;
    arch_strip(d, {-pi * r / 2, py - r - 90 - H1}, pi * r, H1,
               [&](double u) { return H1 - r * cos_deg(180 * u - 90); });
    return d;
}

// A trouser tee of one oblong section (flats L facing us, half circles r at
// the sides): the upright trunk H1 to its joint, the legs turning 60° off it
// and rising H2, the upright outlets H3 above their joints, every joint cut
// at 30°. Front view, the trunk's section below, an outlet's half circle
// plate as a strip.
PartDrawing parallel_mouth_oblong_trouser_tee()
{
    const double r = 50, L = 100, H1 = 170, H2 = 120, H3 = 150, W = L + 2 * r;
    const double L1 = H2 / tan_deg(30), top = H1 + H2 + H3;
    const Pt m{cos_deg(30), -sin_deg(30)};  // along every joint line
    const Pt leg{sin_deg(60), cos_deg(60)};  // the right leg's axis
    PartDrawing d;

    const Pt P{0, H1}, Q{L1, H1 + H2};
    // The right leg's edge `off` to the side of its axis (negative: inside)
    // from the trunk's joint to the outlet's, cut at the middle plane x = 0.
    const auto leg_edge = [&](double off) {
        Pt a = P + m * (off / cos_deg(30));
        if (a.x < 0)
            a = a + leg * (-a.x / leg.x);
        return std::pair<Pt, Pt>{a, P + m * (off / cos_deg(30)) + (Q - P)};
    };
    for (const double s : {1.0, -1.0}) {
        const auto X = [&](Pt p) { return Pt{p.x * s, p.y}; };
        const auto [o0, o1] = leg_edge(W / 2);
        const auto [i0, i1] = leg_edge(-W / 2);
        d.outline({X(P), X(o0), X(o1), X(i1), X(i0)}, true);
        d.outline({X(i1), X(o1), X({L1 + W / 2, top}), X({L1 - W / 2, top})}, true);
        for (const double off : {L / 2, -L / 2}) {
            const auto [e0, e1] = leg_edge(off);
            d.thin({X(e0), X(e1)});
            d.thin({X(Q + m * (off / cos_deg(30))), X({L1 + off, top})});
        }
        d.centre_line(X(P), X(Q));
        d.centre_line(X(Q), X({L1, top}));
    }
    d.outline({{-W / 2, H1 - W / 2 * tan_deg(30)}, {-W / 2, 0}, {W / 2, 0}, {W / 2, H1 - W / 2 * tan_deg(30)}});
    for (const double off : {L / 2, -L / 2})
        d.thin({{off, 0}, {off, H1 - std::fabs(off) * tan_deg(30)}});
    d.centre_line({0, 0}, P);
    // H1 to the trunk's joint at its sides, H2 the legs' rise, H3 the outlets'
    // height at their outer sides: all between corners of the outline.
    const Pt o0{W / 2, H1 - W / 2 * tan_deg(30)}, o1 = o0 + (Q - P);
    d.linear_dim({W / 2, 0}, o0, Side::right, "H1").clear_of(L1 + W / 2);
    d.linear_dim(o0, o1, Side::right, "H2").clear_of(L1 + W / 2);
    d.linear_dim(o1, {L1 + W / 2, top}, Side::right, "H3").clear_of(L1 + W / 2);
    d.linear_dim({-W / 2, 0}, {-L1 - W / 2, o1.y}, Side::below, "L1").clear_of(0);
    d.aligned_dim({-o0.x, o0.y}, {-o1.x, o1.y}, "H", 1, true);

    // The trunk's section below, divided on its right half circle.
    const double py = -r - 100;
    oblong_section(d, {0, py}, L, r);
    d.centre_line({0, py - r}, {0, py + r});
    d.linear_dim({-L / 2, py + r}, {L / 2, py + r}, Side::above, "L");

    // The outlet's outer half circle plate: from its joint to the mouth it is
    // H3 + r·tan 30° long at the tangent lines, less f at each division.
    const double T = tan_deg(30), datum = H3 + r * T;
    arch_strip(d, {-pi * r / 2, py - r - 150 - datum}, pi * r, datum,
               [&](double u) { return datum - r * cos_deg(180 * u - 90) * T; });
    return d;
}

const DrawingEntry drawings[] = {
    {"single_round_corner_square_connector", single_round_corner_square_connector},
    {"rounded_square_connector", rounded_square_connector},
    {"two_section_arched_elbow", two_section_arched_elbow},
    {"three_section_right_angle_arched_elbow", three_section_right_angle_arched_elbow},
    {"four_section_right_angle_arched_elbow", four_section_right_angle_arched_elbow},
    {"two_section_transverse_arched_elbow", two_section_transverse_arched_elbow},
    {"three_section_right_angle_transverse_arched_elbow", three_section_right_angle_transverse_arched_elbow},
    {"four_section_right_angle_oblong_elbow", four_section_right_angle_oblong_elbow},
    {"right_angle_oblong_tee", right_angle_oblong_tee},
    {"parallel_mouth_oblong_trouser_tee", parallel_mouth_oblong_trouser_tee},
};

}  // namespace

std::span<const DrawingEntry> plane_curved_plate_combination_drawings() { return drawings; }

}  // namespace sheet
