// The part drawings of the cone frustum, square frustum and vessel head
// windows, one function per page, each drawn in proportion from one set of
// dimensions written in it. These pages compute nothing, so each drawing
// marks the letters of its boxes only, where the labels' words put them.
#include <cmath>
#include <utility>
#include <vector>

#include "core/part_drawing.h"

namespace sheet {

namespace {

constexpr double pi = 3.14159265358979323846;

// The point where the line through p in direction v reaches height y.
Pt at_height(Pt p, Pt v, double y) { return p + v * ((y - p.y) / v.y); }

// A polyline moved `offset` to its left (negative: right), corners mitred.
std::vector<Pt> offset_line(const std::vector<Pt>& pts, double offset)
{
    std::vector<Pt> out;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Pt in = i > 0 ? unit(pts[i] - pts[i - 1]) : unit(pts[1] - pts[0]);
        const Pt on = i + 1 < pts.size() ? unit(pts[i + 1] - pts[i]) : in;
        const Pt n1 = perpendicular(in), n2 = perpendicular(on);
        const Pt mid = unit(n1 + n2);
        const double c = mid.x * n1.x + mid.y * n1.y;
        out.push_back(pts[i] + mid * (offset / c));
    }
    return out;
}

// A plate cut edge-on between two of its skins: outlined and hatched (filled
// black when it is thin on the page).
void cut_plate(PartDrawing& d, const std::vector<Pt>& skin, const std::vector<Pt>& other_skin)
{
    std::vector<Pt> band = skin;
    band.insert(band.end(), other_skin.rbegin(), other_skin.rend());
    d.outline(band, true);
    d.hatch(band);
}

// A cone wall cut on the plane of its axis, from its skin a-b to the skin t
// away on the side `inwards` (+1: left of a->b), both ends level; returns the
// other skin's ends.
std::pair<Pt, Pt> cut_cone_wall(PartDrawing& d, Pt a, Pt b, double t, double inwards)
{
    const Pt v = b - a, n = unit(perpendicular(v)) * (t * inwards);
    const Pt ia = at_height(a + n, v, a.y), ib = at_height(a + n, v, b.y);
    cut_plate(d, {a, b}, {ia, ib});
    return {ia, ib};
}

std::vector<Pt> mirrored(const std::vector<Pt>& pts)
{
    std::vector<Pt> out;
    for (const Pt p : pts)
        out.push_back({-p.x, p.y});
    return out;
}

// A frustum cut on its plane of symmetry, ends level at 0 and h: the two
// walls from their outer skins, the far rims as lines, and the generators
// rising from the half plan below (lower halves of both ends, the plan's
// points k of the large end joined to the same points of the small end).
// Returns the large end's division points.
std::vector<Pt> oblique_frustum_with_plan(PartDrawing& d, double D, double dd, double h, double b, double t,
                                          double plan_y, const Division& division)
{
    const double R = D / 2, r = dd / 2;
    const auto [left_bottom, left_top] = cut_cone_wall(d, {-R, 0}, {b - r, h}, t, -1);
    const auto [right_bottom, right_top] = cut_cone_wall(d, {R, 0}, {b + r, h}, t, 1);
    d.outline({left_bottom, right_bottom});
    d.outline({left_top, right_top});
    d.centre_line({0, 0}, {b, h});

    const auto large = d.divided_circle({0, plan_y}, D, division);
    d.arc({b, plan_y}, r, 180, 180);
    std::vector<std::pair<Pt, Pt>> plan_lines, front_lines;
    for (std::size_t k = 1; k + 1 < large.size(); ++k) {
        const Pt small = Pt{b, plan_y} + (large[k] - Pt{0, plan_y}) * (r / R);
        plan_lines.push_back({large[k], small});
        front_lines.push_back({{large[k].x, 0}, {small.x, h}});
        d.projector(large[k], {large[k].x, 0});
    }
    d.generators(plan_lines);
    d.generators(front_lines);
    return large;
}

// A frustum with one side upright: the section on its plane of symmetry with
// the upright side on the left, the half plan below divided from that side.
PartDrawing right_angle_oblique_cone_frustum()
{
    const double D = 360, dd = 200, h = 240, t = 6, plan_y = -110;
    PartDrawing d;
    // Centred on the large end, the small end's centre sits (D - d)/2 to the left.
    const double b = -(D - dd) / 2;
    oblique_frustum_with_plan(d, D, dd, h, b, t, plan_y,
                              {.parts = 12, .start = 180, .half = true, .letter_at = 0.6, .letter_degrees = -30});
    // D and d across the outer skins (外径).
    d.linear_dim({-D / 2, 0}, {D / 2, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({-D / 2, h}, {b + dd / 2, h}, Side::above, "d").as(Mark::diameter_dim);
    d.linear_dim({-D / 2, 0}, {-D / 2, h}, Side::left, "h");
    d.thickness(along(Pt{D / 2, 0}, Pt{b + dd / 2, h}, 0.55) + Pt{-t / 2, 0}, 10, "δ");
    return d;
}

// A frustum whose ends are offset by b, one side leaning past upright: the
// section on its plane of symmetry, the half plan below with both centres.
PartDrawing obtuse_acute_oblique_cone_frustum()
{
    const double D = 340, dd = 180, h = 220, b = 150, t = 6, plan_y = -120;
    PartDrawing d;
    oblique_frustum_with_plan(d, D, dd, h, b, t, plan_y,
                              {.parts = 12, .start = 180, .half = true, .letter_at = 0.4, .letter_degrees = -135});
    d.linear_dim({-D / 2, 0}, {D / 2, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({b - dd / 2, h}, {b + dd / 2, h}, Side::above, "d").as(Mark::diameter_dim);
    // h between the ends' centres, b between the centres in plan.
    d.linear_dim({D / 2, 0}, {b + dd / 2, h}, Side::right, "h");
    d.linear_dim({0, plan_y}, {b, plan_y}, Side::above, "b");
    d.thickness(along(Pt{-D / 2, 0}, Pt{b - dd / 2, h}, 0.45) + Pt{t / 2, 0}, 160, "δ");
    return d;
}

// A cone with a knuckle and a straight flange at its large end, cut on its
// axis: m1 and n the inner radii of the ends, n1 the knuckle's mean radius
// over the angle w, H the height from the flange's top to the small end.
PartDrawing flanged_right_cone()
{
    const double m1 = 200, n = 60, n1 = 70, w = 35, t = 4.4, h1 = 40;
    PartDrawing d;
    const double x0 = m1 + t / 2;  // the flange's mean line
    const Pt C{x0 - n1, h1};       // the knuckle's centre
    const Pt K = polar(C, n1, w);
    const double run = (K.x - (n + t / 2)) / sin_deg(w);
    const Pt T = K + Pt{-sin_deg(w), cos_deg(w)} * run;  // the small end's mean point
    std::vector<Pt> mean{{x0, 0}, {x0, h1}};
    for (int i = 1; i <= 10; ++i)
        mean.push_back(polar(C, n1, w * i / 10));
    mean.push_back(T);
    auto inner = offset_line(mean, t / 2), outer = offset_line(mean, -t / 2);
    for (auto* skin : {&inner, &outer}) {  // the small end cut level
        auto& s = *skin;
        s.back() = at_height(s[s.size() - 2], s.back() - s[s.size() - 2], T.y);
        s.front().y = 0;
    }
    cut_plate(d, inner, outer);
    cut_plate(d, mirrored(inner), mirrored(outer));
    d.centre_line({0, -10}, {0, T.y + 10});

    d.radius_dim({0, h1 / 2}, m1, 0, "m1");
    d.radius_dim({0, T.y}, n, 0, "n");
    // The knuckle's bounding radii and its angle w on the right, its mean radius on the left.
    d.thin({C, C + Pt{n1, 0}});
    d.thin({C, K});
    d.angle_dim(C, 0, w, n1 * 0.45, "w");
    d.radius_dim({-C.x, C.y}, n1, 180 - w / 2, "n1");
    d.linear_dim({x0 + t / 2, 0}, {x0 + t / 2, h1}, Side::right, "h1");
    d.linear_dim({x0 + t / 2, h1}, outer.back(), Side::right, "H");
    d.thickness(along(K, T, 0.55), 45, "δ");
    return d;
}

// A cone with a stiffening ring standing square off its outer skin, cut on
// the axis: D and d the cone's inner diameters, h its height between the
// outer skin's ends, R1 and R2 the ring's mean line at the cone and at its
// outer edge, each from the axis.
PartDrawing cone_outer_stiffening_ring()
{
    const double D = 360, dd = 200, h = 220, t1 = 4.4, t2 = 4.8, ring = 80, ring_at = 0.42;
    PartDrawing d;
    const auto [right_bottom, right_top] = cut_cone_wall(d, {D / 2, 0}, {dd / 2, h}, t1, -1);
    const auto [left_bottom, left_top] = cut_cone_wall(d, {-D / 2, 0}, {-dd / 2, h}, t1, 1);
    d.centre_line({0, -10}, {0, h + 10});

    // The ring: square to the outer skin, its mean line from M on the skin out to E.
    const Pt along_skin = unit(right_top - right_bottom), out = perpendicular(along_skin) * -1.0;
    const Pt M = along(right_bottom, right_top, ring_at), E = M + out * ring;
    const std::vector<Pt> ring_band{M - along_skin * (t2 / 2), E - along_skin * (t2 / 2), E + along_skin * (t2 / 2),
                                    M + along_skin * (t2 / 2)};
    cut_plate(d, {ring_band[0], ring_band[1]}, {ring_band[3], ring_band[2]});
    cut_plate(d, mirrored({ring_band[0], ring_band[1]}), mirrored({ring_band[3], ring_band[2]}));

    d.linear_dim({-D / 2, 0}, {D / 2, 0}, Side::below, "D");
    d.linear_dim({-dd / 2, h}, {dd / 2, h}, Side::above, "d");
    d.linear_dim(left_bottom, left_top, Side::left, "h").clear_of(-E.x - t2);
    d.linear_dim({0, M.y}, M, Side::above, "R1", 0);
    d.linear_dim({0, E.y}, E, Side::above, "R2", 0);
    d.thickness(along(right_bottom, right_top, 0.85) + perpendicular(along_skin) * (t1 / 2), 20, "δ1");
    d.thickness(along(M, E, 0.7), -60, "δ2");
    return d;
}

const DrawingEntry drawings[] = {
    {"right_angle_oblique_cone_frustum", right_angle_oblique_cone_frustum},
    {"obtuse_acute_oblique_cone_frustum", obtuse_acute_oblique_cone_frustum},
    {"flanged_right_cone", flanged_right_cone},
    {"cone_outer_stiffening_ring", cone_outer_stiffening_ring},
};

}  // namespace

std::span<const DrawingEntry> frustum_and_vessel_head_drawings() { return drawings; }

}  // namespace sheet
