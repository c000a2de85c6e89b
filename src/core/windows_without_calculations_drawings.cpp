// The part drawings of the cone frustum, square frustum and vessel head
// windows, one function per page, each drawn in proportion from one set of
// dimensions written in it. These pages compute nothing, so each drawing
// marks the letters of its boxes only, where the labels' words put them.
#include <algorithm>
#include <cmath>
#include <string>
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

// A rounded rectangle centred on c (radius 0: square corners), counterclockwise.
std::vector<Pt> rounded_rect(Pt c, double a, double b, double r)
{
    std::vector<Pt> out;
    const Pt corners[] = {{a / 2 - r, -b / 2 + r}, {a / 2 - r, b / 2 - r}, {-a / 2 + r, b / 2 - r}, {-a / 2 + r, -b / 2 + r}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= (r > 0 ? 6 : 0); ++i)
            out.push_back(polar(c + corners[k], r, -90 + 90 * k + 15 * i));
    return out;
}

// A plate bent along straight lines, laid flat below its section: the blank
// of the mean line's length `length`, `width` wide, with its bend lines at
// the given distances from its left end.
void flat_blank(PartDrawing& d, Pt origin, double length, double width, const std::vector<double>& bends)
{
    d.development({origin, origin + Pt{length, 0}, origin + Pt{length, width}, origin + Pt{0, width}}, true);
    for (const double x : bends)
        d.thin({origin + Pt{x, 0}, origin + Pt{x, width}});
}

// A polyline's length, with the distances of its inner corners along it.
std::pair<double, std::vector<double>> lengths_along(const std::vector<Pt>& pts)
{
    double total = 0;
    std::vector<double> at;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        total += length(pts[i] - pts[i - 1]);
        at.push_back(total);
    }
    at.pop_back();
    return {total, at};
}

// A head pressed from one disc, cut on its axis, with its blank beside it.
// `inner` is the right half of the concave skin from the rim up to the axis;
// the plate stands on its convex side, drawn at least 4 px thick (estimated
// from the picture's 533 px and the room the dimensions take). The blank's
// diameter keeps the mean skin's area, so it stands in proportion; it carries
// no letter, as the page prints no result. Returns the plate's thickness.
double head_with_blank(PartDrawing& d, const std::vector<Pt>& inner)
{
    const auto area_of = [](const std::vector<Pt>& line) {  // of the surface the right half sweeps
        double a = 0;
        for (std::size_t i = 1; i < line.size(); ++i)
            if (line[i].x >= 0 && line[i - 1].x >= 0)
                a += pi * (line[i].x + line[i - 1].x) * length(line[i] - line[i - 1]);
        return a;
    };
    double half = 0, top = 0;
    for (const Pt p : inner) {
        half = std::max(half, p.x);
        top = std::max(top, p.y);
    }
    const double gap = 0.6 * half;  // room for the dimensions on the right
    const double estimate = std::sqrt(4 * area_of(inner) / pi);
    const double scale = std::min(450 / (2 * half + gap + estimate), 450 / std::max(top, estimate));
    const double t = 4.5 / scale;

    std::vector<Pt> full = mirrored(inner);
    full.insert(full.end(), inner.rbegin() + 1, inner.rend());
    cut_plate(d, full, offset_line(full, t));
    d.centre_line({0, 0}, {0, top + t});

    const double blank = std::sqrt(4 * area_of(offset_line(full, t / 2)) / pi);
    const Pt c{half + t + gap + blank / 2, (top + t) / 2};
    d.circle(c, blank / 2, Line::development);
    d.centre_cross(c, blank / 2);
    return t;
}

// The points of an arc about c from `from` to `to` degrees, in `steps` steps.
std::vector<Pt> arc_points(Pt c, double r, double from, double to, int steps = 16)
{
    std::vector<Pt> out;
    for (int i = 0; i <= steps; ++i)
        out.push_back(polar(c, r, from + (to - from) * i / steps));
    return out;
}

std::vector<Pt> joined(std::vector<Pt> a, const std::vector<Pt>& b)
{
    a.insert(a.end(), b.begin() + (!a.empty() && !b.empty() && a.back() == b.front() ? 1 : 0), b.end());
    return a;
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
    d.centre_line({b, plan_y}, {b, plan_y - r});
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
    const double D = 360, dd = 140, h = 220, b = 150, t = 6, plan_y = -120;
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

// A plate folded along two lines: its section, inner skin up, with the legs
// l1, l2, l3 on the inner skin and the fold α between l1 and l2 (the angle
// the inner faces include), and the flat blank below at the mean line.
PartDrawing folded_section_plate()
{
    const double l1 = 150, l2 = 260, l3 = 130, alpha = 115, t = 5;
    PartDrawing d;
    const Pt P1{0, 0}, P2{l2, 0}, P0 = polar(P1, l1, alpha), P3{l2, l3};
    const std::vector<Pt> inner{P0, P1, P2, P3};
    cut_plate(d, inner, offset_line(inner, -t));
    d.aligned_dim(P1, P0, "l1");
    d.linear_dim(P1, P2, Side::below, "l2", 1.25).clear_of(-t);
    d.linear_dim(P2, P3, Side::right, "l3").clear_of(l2 + t);
    d.angle_dim(P1, 0, alpha, 45, "α");
    d.thickness(along(P2, P3, 0.6) + Pt{t / 2, 0}, 160, "δ");

    const auto [L, bends] = lengths_along(offset_line(inner, -t / 2));
    flat_blank(d, {P0.x, -130}, L, 60, bends);
    return d;
}

// A plate bent round a radius between two straight legs: its section, inner
// skin up, l1 and l2 the legs' inner skins to the bend's tangent lines, r the
// inner radius, α the angle the legs' inner faces include; the flat blank below.
PartDrawing straight_curved_section_plate()
{
    const double l1 = 220, l2 = 180, r = 60, alpha = 120, t = 3.5;
    const double turn = 180 - alpha;
    PartDrawing d;
    const Pt P0{0, 0}, T1{l1, 0}, O{l1, r};
    const Pt T2 = polar(O, r, -90 + turn), P3 = polar(T2, l2, turn);
    std::vector<Pt> inner{P0, T1};
    for (int i = 1; i <= 12; ++i)
        inner.push_back(polar(O, r, -90 + turn * i / 12));
    inner.push_back(P3);
    cut_plate(d, inner, offset_line(inner, -t));
    d.linear_dim(P0, T1, Side::below, "l1", 1.25).clear_of(-t);
    d.aligned_dim(T2, P3, "l2", 1, false);
    d.radius_dim(O, r, -90 + turn / 2, "r");
    // α about where the legs' inner faces meet, the legs drawn on to it thin.
    const Pt V{l1 + r * tan_deg(turn / 2), 0};
    d.thin({T1, V});
    d.thin({T2, V});
    d.angle_dim(V, turn, alpha, 125, "α");
    d.thickness(along(P0, T1, 0.3) + Pt{0, -t / 2}, 100, "δ");

    const double arc = (r + t / 2) * turn * pi / 180;
    flat_blank(d, {P0.x, -110}, l1 + arc + l2, 60, {l1, l1 + arc});
    return d;
}

// A square duct: the front view with its inner faces hidden and the plan in
// section below; a1 the inner side, H the height.
PartDrawing square_connector()
{
    const double a1 = 200, H = 240, t = 6, plan_y = -210;
    const double A = a1 + 2 * t;
    PartDrawing d;
    d.outline(rounded_rect({0, H / 2}, A, H, 0), true);
    d.hidden({{-a1 / 2, 0}, {-a1 / 2, H}});
    d.hidden({{a1 / 2, 0}, {a1 / 2, H}});
    d.centre_line({0, 0}, {0, H});
    d.linear_dim({A / 2, 0}, {A / 2, H}, Side::right, "H");

    const Pt c{0, plan_y};
    const auto outer = rounded_rect(c, A, A, 0), inner = rounded_rect(c, a1, a1, 0);
    for (std::size_t k = 0; k < 4; ++k) {  // the four walls, cut
        const std::size_t j = (k + 1) % 4;
        cut_plate(d, {outer[k], outer[j]}, {inner[k], inner[j]});
    }
    d.centre_cross(c, A / 2);
    d.projector(outer[1], {outer[1].x, 0});
    d.projector(outer[2], {outer[2].x, 0});
    d.linear_dim(inner[0] + Pt{-a1, 0}, inner[0], Side::below, "a1").clear_of(plan_y - A / 2);
    d.thickness(along(outer[0], outer[1], 0.25) + Pt{-t / 2, 0}, 0, "δ");
    return d;
}

// Two walls of a square pipe cut on the plane of its offset: inner skins from
// the bottom points to the top points, walls t outwards, the far rims.
// Returns the outer skins' corners: bottom left, top left, bottom right, top right.
std::vector<Pt> offset_square_pipe_section(PartDrawing& d, Pt bottom_left, Pt top_left, Pt bottom_right,
                                            Pt top_right, double t)
{
    const auto [left_bottom, left_top] = cut_cone_wall(d, bottom_left, top_left, t, 1);
    const auto [right_bottom, right_top] = cut_cone_wall(d, bottom_right, top_right, t, -1);
    d.outline({bottom_left, bottom_right});
    d.outline({top_left, top_right});
    return {left_bottom, left_top, right_bottom, right_top};
}

// A square pipe whose parallel ends are offset by e: the section on the
// plane of the offset and the side view to its right. a1 the inner side, H the
// height between the end planes (the same on both skins), e the offset of
// the ends, read from an upright line through the bottom corner.
PartDrawing parallel_ends_eccentric_square_pipe()
{
    const double a1 = 200, H = 260, e = 110, t = 4.6;
    PartDrawing d;
    const auto outer = offset_square_pipe_section(d, {0, 0}, {e, H}, {a1, 0}, {a1 + e, H}, t);
    d.centre_line({a1 / 2, 0}, {a1 / 2 + e, H});
    d.linear_dim({0, 0}, {a1, 0}, Side::below, "a1");
    d.linear_dim(outer[2], outer[3], Side::right, "H");
    d.thin({outer[0], {outer[0].x, H + 20}});
    d.linear_dim({outer[0].x, H}, outer[1], Side::above, "e");
    d.thickness(along(outer[2], outer[3], 0.5) + Pt{-t / 2, 0}, -20, "δ");

    // Side view: the pipe square across, its inner faces hidden.
    const double x = a1 + e + 160, A = a1 + 2 * t;
    d.outline(rounded_rect({x, H / 2}, A, H, 0), true);
    d.hidden({{x - a1 / 2, 0}, {x - a1 / 2, H}});
    d.hidden({{x + a1 / 2, 0}, {x + a1 / 2, H}});
    d.centre_line({x, 0}, {x, H});
    return d;
}

// A square frustum whose ends are offset by e in one direction: the section
// on the plane of the offset and the plan below. a and b the inner sides of
// the bottom and top, H the height between the end planes, e between the
// ends' centre lines.
PartDrawing parallel_ends_single_eccentric_square_frustum()
{
    const double a = 300, b = 160, H = 220, e = 60, t = 4.6, plan_y = -260;
    PartDrawing d;
    const auto outer = offset_square_pipe_section(d, {-a / 2, 0}, {e - b / 2, H}, {a / 2, 0}, {e + b / 2, H}, t);
    d.centre_line({0, -45}, {0, H});
    d.centre_line({e, -45}, {e, H});
    d.linear_dim({0, -30}, {e, -30}, Side::below, "e", 0);
    d.linear_dim({e - b / 2, H}, {e + b / 2, H}, Side::above, "b");
    d.linear_dim(outer[2], outer[3], Side::right, "H");
    d.thickness(along(outer[0], outer[1], 0.5) + Pt{t / 2, 0}, 160, "δ");

    // Plan: the outer bottom square, the top square and the sloping faces' edges.
    const double A = a + 2 * t;
    const auto bottom = rounded_rect({0, plan_y}, A, A, 0), top = rounded_rect({e, plan_y}, b + 2 * t, b + 2 * t, 0);
    d.prism(bottom, top);
    const auto inner_top = rounded_rect({e, plan_y}, b, b, 0);
    d.outline(inner_top, true);
    d.centre_line({-A / 2, plan_y}, {A / 2, plan_y});
    d.centre_line({e, plan_y - b / 2 - t}, {e, plan_y + b / 2 + t});
    d.linear_dim({-a / 2, plan_y - a / 2}, {a / 2, plan_y - a / 2}, Side::below, "a").clear_of(plan_y - A / 2);
    return d;
}

// A box with rounded corners: the front view in section, open at the top,
// and the plan below; a and b the outer length and width, r the corners'
// radius on the outer skin, H the height.
PartDrawing rounded_rect_box()
{
    const double a = 360, b = 220, r = 50, H = 150, t = 5, plan_y = -200;
    PartDrawing d;
    const std::vector<Pt> outer{{-a / 2, H}, {-a / 2, 0}, {a / 2, 0}, {a / 2, H}};
    const auto inner = offset_line(outer, -t);
    cut_plate(d, outer, inner);
    d.outline({inner.front(), inner.back()});  // the far wall's top edge
    d.centre_line({0, 0}, {0, H});
    d.linear_dim(outer.front(), outer.back(), Side::above, "a");
    d.linear_dim(outer[2], outer[3], Side::right, "H");
    d.thickness(along(outer[2], outer[3], 0.5) + Pt{-t / 2, 0}, 160, "δ");

    const Pt c{0, plan_y};
    d.outline(rounded_rect(c, a, b, r), true);
    d.outline(rounded_rect(c, a - 2 * t, b - 2 * t, r - t), true);
    d.centre_line(c - Pt{a / 2, 0}, c + Pt{a / 2, 0});
    d.centre_line(c - Pt{0, b / 2}, c + Pt{0, b / 2});
    d.linear_dim({a / 2, plan_y - b / 2}, {a / 2, plan_y + b / 2}, Side::right, "b");
    d.radius_dim(c + Pt{-a / 2 + r, -b / 2 + r}, r, 225, "r");
    return d;
}

// Vessel heads: each pressed from one disc, cut on its axis with the open
// end down, the blank beside it. D1 (D2 where the page names it so) is the
// head's inner diameter at its open end, r the inner radius of its corner,
// R the inner radius of its sphere, h and h1 heights on the inner skin.

// A flat head with a sharp corner: h the side's height up to the top's inner face.
PartDrawing flat_top_sharp_corner_head_blank()
{
    const double D1 = 300, h = 70, R = D1 / 2;
    PartDrawing d;
    const double t = head_with_blank(d, {{R, 0}, {R, h}, {0, h}});
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D1").as(Mark::diameter_dim);
    d.linear_dim({R, 0}, {R, h}, Side::right, "h").clear_of(R + t);
    d.thickness({-R / 2, h + t / 2}, 120, "δ");
    return d;
}

// A flat head whose corner is rounded to r straight from the open end.
PartDrawing flat_top_round_corner_head_blank()
{
    const double D2 = 300, r = 50, R = D2 / 2;
    PartDrawing d;
    const double t = head_with_blank(d, joined(arc_points({R - r, 0}, r, 0, 90), {{0, r}}));
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D2").as(Mark::diameter_dim);
    d.radius_dim({R - r, 0}, r, 45, "r");
    d.thickness({-R / 3, r + t / 2}, 120, "δ");
    return d;
}

// A flat head with a rounded corner over a straight side h.
PartDrawing flat_top_round_corner_straight_flange_head_blank()
{
    const double D2 = 300, r = 50, h = 40, R = D2 / 2;
    PartDrawing d;
    const double t = head_with_blank(d, joined({{R, 0}}, joined(arc_points({R - r, h}, r, 0, 90), {{0, h + r}})));
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D2").as(Mark::diameter_dim);
    d.radius_dim({R - r, h}, r, 45, "r");
    d.linear_dim({R, 0}, {R, h}, Side::right, "h").clear_of(R + t);
    d.thickness({-R / 3, h + r + t / 2}, 120, "δ");
    return d;
}

// The inner skin of a spherical cap of base diameter D over a straight side
// h0: its sphere's radius, and the right half from the rim to the crown.
std::pair<double, std::vector<Pt>> cap_skin(double D, double h, double h0)
{
    const double c = D / 2, R = (c * c + h * h) / (2 * h);
    const Pt centre{0, h0 + h - R};
    std::vector<Pt> skin = h0 > 0 ? std::vector<Pt>{{c, 0}} : std::vector<Pt>{};
    return {R, joined(skin, arc_points(centre, R, atan2_deg(h0 - centre.y, c), 90))};
}

// A spherical cap: h its height, R its sphere's radius from the centre below.
PartDrawing spherical_cap_head_blank()
{
    const double D1 = 300, h = 80;
    PartDrawing d;
    const auto [R, skin] = cap_skin(D1, h, 0);
    const double t = head_with_blank(d, skin);
    d.centre_line({0, 0}, {0, h - R});
    d.radius_dim({0, h - R}, R, 118, "R");
    d.linear_dim({-D1 / 2, 0}, {D1 / 2, 0}, Side::above, "D1").as(Mark::diameter_dim).clear_of(h + t);
    d.linear_dim({D1 / 2, 0}, {0, h}, Side::right, "h").clear_of(D1 / 2 + t);
    d.thickness(polar({0, h - R}, R + t / 2, 60), -100, "δ");
    return d;
}

// A spherical cap over a straight side: h the cap's height above the side, h1 the side.
PartDrawing spherical_cap_straight_flange_head_blank()
{
    const double D1 = 300, h = 80, h1 = 40;
    PartDrawing d;
    const auto [R, skin] = cap_skin(D1, h, h1);
    const double t = head_with_blank(d, skin);
    d.centre_line({0, 0}, {0, h1 + h - R});
    d.radius_dim({0, h1 + h - R}, R, 118, "R");
    d.linear_dim({-D1 / 2, 0}, {D1 / 2, 0}, Side::above, "D1").as(Mark::diameter_dim).clear_of(h1 + h + t);
    d.linear_dim({D1 / 2, 0}, {D1 / 2, h1}, Side::right, "h1").clear_of(D1 / 2 + t);
    d.linear_dim({D1 / 2, h1}, {0, h1 + h}, Side::right, "h").clear_of(D1 / 2 + t);
    d.thickness(polar({0, h1 + h - R}, R + t / 2, 60), -100, "δ");
    return d;
}

// A hemisphere.
PartDrawing hemispherical_head_blank()
{
    const double D1 = 300;
    PartDrawing d;
    head_with_blank(d, arc_points({0, 0}, D1 / 2, 0, 90));
    d.linear_dim({-D1 / 2, 0}, {D1 / 2, 0}, Side::below, "D1").as(Mark::diameter_dim);
    d.thickness(polar({0, 0}, D1 / 2, 120), 135, "δ");
    return d;
}

// A hemisphere of radius R over a straight side h.
PartDrawing straight_flange_hemispherical_head_blank()
{
    const double D1 = 300, h = 50, R = D1 / 2;
    PartDrawing d;
    const double t = head_with_blank(d, joined({{R, 0}}, arc_points({0, h}, R, 0, 90)));
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D1").as(Mark::diameter_dim);
    d.radius_dim({0, h}, R, 50, "R");
    d.linear_dim({R, 0}, {R, h}, Side::right, "h").clear_of(R + t);
    d.thickness(polar({0, h}, R + t / 2, 125), 135, "δ");
    return d;
}

// A spherical cap with a flat rim round its open end: D1 the cap's base, D2
// the rim's outer edge, h the cap's height, R its sphere's radius.
PartDrawing spherical_cap_flat_rim_blank()
{
    const double D1 = 240, D2 = 340, h = 70;
    PartDrawing d;
    const auto [R, skin] = cap_skin(D1, h, 0);
    const double t = head_with_blank(d, joined({{D2 / 2, 0}}, skin));
    d.centre_line({0, 0}, {0, h - R});
    d.radius_dim({0, h - R}, R, 118, "R");
    d.linear_dim({-D1 / 2, 0}, {D1 / 2, 0}, Side::above, "D1").as(Mark::diameter_dim).clear_of(h + t);
    d.linear_dim({-D2 / 2, 0}, {D2 / 2, 0}, Side::above, "D2", 2).as(Mark::diameter_dim).clear_of(h + t);
    d.linear_dim({-D2 / 2, 0}, {0, h}, Side::left, "h");
    return d;
}

// A hemisphere of diameter D1 with a flat rim out to D2.
PartDrawing hemispherical_flat_rim_blank()
{
    const double D1 = 240, D2 = 340;
    PartDrawing d;
    head_with_blank(d, joined({{D2 / 2, 0}}, arc_points({0, 0}, D1 / 2, 0, 90)));
    d.linear_dim({-D1 / 2, 0}, {D1 / 2, 0}, Side::below, "D1").as(Mark::diameter_dim);
    d.linear_dim({-D2 / 2, 0}, {D2 / 2, 0}, Side::below, "D2", 2).as(Mark::diameter_dim);
    return d;
}

// A standard elliptic head (depth a quarter of the diameter) over a straight side h1.
PartDrawing standard_elliptic_head_blank()
{
    const double D1 = 300, h1 = 40, R = D1 / 2;
    PartDrawing d;
    std::vector<Pt> skin{{R, 0}};
    for (int i = 0; i <= 16; ++i)
        skin.push_back({R * cos_deg(90.0 * i / 16), h1 + R / 2 * sin_deg(90.0 * i / 16)});
    const double t = head_with_blank(d, skin);
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D1").as(Mark::diameter_dim);
    d.linear_dim({R, 0}, {R, h1}, Side::right, "h1").clear_of(R + t);
    d.thickness({-R * 0.55, h1 + R / 2 * std::sqrt(1 - 0.55 * 0.55) + t / 2}, 120, "δ");
    return d;
}

// A spherical head built of a crown disc and m petals: the section with the
// sphere's mean radius R and inner radius R1, the crown's chord radius r7 on
// the mean sphere (its seams' circle in the plan), one petal's meridian divided into n parts; the plan below
// with the m petals' seams.
PartDrawing segmented_spherical_head()
{
    const double R = 200, r7 = 70, t = 7, plan_y = -R - 80;
    const int parts = 6, petals = 8;
    const double R1 = R - t / 2;
    PartDrawing d;
    const auto inner = arc_points({0, 0}, R1, 180, 0, 36), outer = arc_points({0, 0}, R1 + t, 180, 0, 36);
    cut_plate(d, inner, outer);
    d.outline({{-R1, 0}, {R1, 0}});  // the far half's rim
    d.centre_line({0, -10}, {0, R + t});
    // The crown's seams; r7 is their circle's radius, shown in the plan.
    const double crown = 90 - std::asin(r7 / R) * 180 / pi;
    for (const double a : {crown, 180 - crown})
        d.thin({polar({0, 0}, R1 - 8, a), polar({0, 0}, R1 + t + 8, a)});
    d.radius_dim({0, 0}, R, 30, "R");
    d.radius_dim({0, 0}, R1, 58, "R1");
    // One petal's meridian, from the crown seam down to the rim, in n parts.
    for (int k = 0; k <= parts; ++k) {
        const double at = 180 - crown + crown * k / parts;
        const Pt q = polar({0, 0}, R1 + t, at);
        d.tick(q, at);
        d.number(q, at, std::to_string(k));
    }
    d.leader(polar({0, 0}, R1 + t, 180 - crown + crown * 1.5 / parts), 135, "n", true, Mark::divided_circle);

    // Plan: the crown circle and the petals' seams.
    const Pt c{0, plan_y};
    d.circle(c, R1 + t);
    d.circle(c, r7);
    d.centre_cross(c, R1 + t);
    for (int k = 0; k < petals; ++k) {
        const double a = 360.0 * k / petals + 180 / petals;
        d.outline({polar(c, r7, a), polar(c, R1 + t, a)});
    }
    d.radius_dim(c, r7, 135, "r7");
    d.leader(polar(c, (r7 + R) / 2, 360 / petals), -30, "m");
    return d;
}

const DrawingEntry drawings[] = {
    {"right_angle_oblique_cone_frustum", right_angle_oblique_cone_frustum},
    {"obtuse_acute_oblique_cone_frustum", obtuse_acute_oblique_cone_frustum},
    {"flanged_right_cone", flanged_right_cone},
    {"cone_outer_stiffening_ring", cone_outer_stiffening_ring},
    {"folded_section_plate", folded_section_plate},
    {"straight_curved_section_plate", straight_curved_section_plate},
    {"square_connector", square_connector},
    {"parallel_ends_eccentric_square_pipe", parallel_ends_eccentric_square_pipe},
    {"parallel_ends_single_eccentric_square_frustum", parallel_ends_single_eccentric_square_frustum},
    {"rounded_rect_box", rounded_rect_box},
    {"flat_top_sharp_corner_head_blank", flat_top_sharp_corner_head_blank},
    {"flat_top_round_corner_head_blank", flat_top_round_corner_head_blank},
    {"flat_top_round_corner_straight_flange_head_blank", flat_top_round_corner_straight_flange_head_blank},
    {"spherical_cap_head_blank", spherical_cap_head_blank},
    {"spherical_cap_straight_flange_head_blank", spherical_cap_straight_flange_head_blank},
    {"hemispherical_head_blank", hemispherical_head_blank},
    {"straight_flange_hemispherical_head_blank", straight_flange_hemispherical_head_blank},
    {"spherical_cap_flat_rim_blank", spherical_cap_flat_rim_blank},
    {"hemispherical_flat_rim_blank", hemispherical_flat_rim_blank},
    {"standard_elliptic_head_blank", standard_elliptic_head_blank},
    {"segmented_spherical_head", segmented_spherical_head},
};

}  // namespace

std::span<const DrawingEntry> frustum_and_vessel_head_drawings() { return drawings; }

}  // namespace sheet
