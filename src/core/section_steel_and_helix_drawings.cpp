// The part drawings of the section steel window (frames and rings bent from
// angle, channel and I-section steel) and of the helix window (screw conveyor
// flights and wound helical pipes), one function per page, each drawn in
// proportion from one set of dimensions written in it. These pages compute
// nothing, so each letter stands where its label's words put it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/part_drawing.h"

namespace sheet {

namespace {

// ---- Steel sections -------------------------------------------------------
// A section's outline in its own axes: u across the steel, v up, the back of
// the web (or of the standing leg) on u = 0. Web and flanges share the mean
// leg thickness t; the drawing does not need the rolled radii.

// An angle: standing leg `up` high, lying leg `across` wide, heel at the origin.
std::vector<Pt> angle_profile(double up, double across, double t)
{
    return {{0, 0}, {across, 0}, {across, t}, {t, t}, {t, up}, {0, up}};
}

// A channel: web `h` high on u = 0 ... t, flanges `b` wide towards +u.
std::vector<Pt> channel_profile(double h, double b, double t)
{
    return {{0, 0}, {b, 0}, {b, t}, {t, t}, {t, h - t}, {b, h - t}, {b, h}, {0, h}};
}

// An I-section `h` high, flanges `b` wide and t thick, web tw thick, centred on u = b / 2.
std::vector<Pt> i_profile(double h, double b, double t, double tw)
{
    const double w0 = (b - tw) / 2, w1 = (b + tw) / 2;
    return {{0, 0}, {b, 0}, {b, t}, {w1, t}, {w1, h - t}, {b, h - t}, {b, h},
            {0, h}, {0, h - t}, {w0, h - t}, {w0, t}, {0, t}};
}

// Local section points placed with u along `eu` and v along `ev` from `origin`.
std::vector<Pt> placed(const std::vector<Pt>& local, Pt origin, Pt eu = {1, 0}, Pt ev = {0, 1})
{
    std::vector<Pt> out;
    for (const Pt& p : local)
        out.push_back(origin + eu * p.x + ev * p.y);
    return out;
}

// A cut section: its outline and its hatching (filled black when thin).
void section(PartDrawing& d, const std::vector<Pt>& outline)
{
    d.hatch(outline);
    d.outline(outline, true);
}

// The section of an angle bent inwards, beside a frame: its back (the outer
// face) at x = `back` facing +x, the lying leg pointing back at the frame.
std::vector<Pt> inward_angle_section(double back, double y, double b, double t)
{
    return placed(angle_profile(b, b, t), {back, y}, {-1, 0});
}

// ---- Frames in plan -------------------------------------------------------

// The closed counterclockwise polygon moved `by` to the left of its edges
// (inwards; negative: outwards), corner by corner.
std::vector<Pt> inset(const std::vector<Pt>& poly, double by)
{
    const std::size_t n = poly.size();
    std::vector<Pt> out;
    for (std::size_t i = 0; i < n; ++i) {
        const Pt prev = poly[(i + n - 1) % n], cur = poly[i], next = poly[(i + 1) % n];
        const Pt n1 = perpendicular(unit(cur - prev)), n2 = perpendicular(unit(next - cur));
        out.push_back(cur + (n1 + n2) * (by / (1 + n1.x * n2.x + n1.y * n2.y)));
    }
    return out;
}

// A frame bent from angle or channel, seen from above: the steel's outer and
// inner faces `b` apart, a thin bend line across it at every corner, and the
// standing leg's free face `t` in from the face it stands on (outer face when
// bent inwards, inner face when bent outwards), drawn as `leg_line`.
void frame_plan(PartDrawing& d, const std::vector<Pt>& outer, double b, double t, bool bent_inwards,
                Line leg_line = Line::outline)
{
    const auto inner = inset(outer, b);
    d.outline(outer, true);
    d.outline(inner, true);
    d.line(leg_line, inset(outer, bent_inwards ? t : b - t), true);
    for (std::size_t i = 0; i < outer.size(); ++i)
        d.thin({outer[i], inner[i]});
}

// A convex counterclockwise polygon with its corners rounded to radius r,
// sampled; `tangents` collects the points where each arc meets its sides.
std::vector<Pt> rounded(const std::vector<Pt>& poly, double r, std::vector<Pt>* tangents = nullptr)
{
    const std::size_t n = poly.size();
    const auto centres = inset(poly, r);
    std::vector<Pt> out;
    for (std::size_t i = 0; i < n; ++i) {
        const Pt n1 = perpendicular(unit(poly[i] - poly[(i + n - 1) % n]));
        const Pt n2 = perpendicular(unit(poly[(i + 1) % n] - poly[i]));
        const double from = direction_degrees(n1 * -1.0);
        double sweep = direction_degrees(n2 * -1.0) - from;
        while (sweep < 0)
            sweep += 360;
        for (int k = 0; k <= 12; ++k)
            out.push_back(polar(centres[i], r, from + sweep * k / 12));
        if (tangents) {
            tangents->push_back(centres[i] - n1 * r);
            tangents->push_back(centres[i] - n2 * r);
        }
    }
    return out;
}

// A frame with rounded corners: outer face radius r, inner face r - b on the
// same centres, the standing leg's face t in from the outer face, and thin
// lines across the steel where each bend begins and ends.
void rounded_frame_plan(PartDrawing& d, const std::vector<Pt>& outer, double r, double b, double t)
{
    std::vector<Pt> at_outer, at_inner;
    d.outline(rounded(outer, r, &at_outer), true);
    d.outline(rounded(inset(outer, b), r - b, &at_inner), true);
    d.outline(rounded(inset(outer, t), r - t), true);
    for (std::size_t i = 0; i < at_outer.size(); ++i)
        d.thin({at_outer[i], at_inner[i]});
}

// ---- Rings in section through their axis ----------------------------------

// The least x at which the polygon meets the horizontal line y (infinity if none).
double inner_x(const std::vector<Pt>& poly, double y)
{
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Pt p = poly[i], q = poly[(i + 1) % poly.size()];
        if ((p.y - y) * (q.y - y) < 0)
            best = std::min(best, p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y));
    }
    return best;
}

// The greatest y at which the polygon meets the vertical line x (-infinity if none).
double top_y(const std::vector<Pt>& poly, double x)
{
    double best = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Pt p = poly[i], q = poly[(i + 1) % poly.size()];
        if ((p.x - x) * (q.x - x) < 0)
            best = std::max(best, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x));
    }
    return best;
}

// A ring cut through its axis (the vertical line x = 0): the steel's section
// `profile` (right-hand side, x > 0, y from 0 up) hatched on both sides and
// the far half's edges seen from inside as lines joining the two sections;
// below it at `plan_y`, the front half of the ring seen from above: an arc at
// every radius where the top of the steel steps.
void ring(PartDrawing& d, const std::vector<Pt>& profile, double plan_y)
{
    std::vector<Pt> left;
    for (const Pt& p : profile)
        left.push_back({-p.x, p.y});
    section(d, profile);
    section(d, left);
    const double e = 1e-3;
    std::vector<double> levels, radii;
    for (const Pt& p : profile) {
        levels.push_back(p.y);
        radii.push_back(p.x);
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    for (const double y : levels) {
        double x = std::numeric_limits<double>::infinity();
        for (const Pt& p : profile)
            if (p.y == y)
                x = std::min(x, p.x);
        // An edge seen from inside unless steel nearer the axis stands in front of it.
        if (x <= std::min(inner_x(profile, y - e), inner_x(profile, y + e)) + e)
            d.outline({{-x, y}, {x, y}});
    }
    std::sort(radii.begin(), radii.end());
    radii.erase(std::unique(radii.begin(), radii.end()), radii.end());
    for (const double r : radii)
        if (std::fabs(top_y(profile, r - e) - top_y(profile, r + e)) > e)
            d.arc({0, plan_y}, r, 180, 180);
}

// The axis of a ring `outer` in radius and `top` high, and the centre lines
// of its half plan at `plan_y`.
void ring_axes(PartDrawing& d, double outer, double top, double plan_y)
{
    d.centre_line({0, -outer * 0.06}, {0, top + outer * 0.06});
    d.centre_line({-outer * 1.05, plan_y}, {outer * 1.05, plan_y});
    d.centre_line({0, plan_y}, {0, plan_y - outer * 1.05});
}

// Two rings of one section about one axis, as round a shell: the inner one
// bent with its legs pointing in (its back, the outer face, at D1), the
// outer one with its legs pointing out (its back, the inner face, at D2).
// `profile` has its back on u = 0 and its legs towards +u; `z0` is the
// centroid's distance from the back, marked on the inner ring's right-hand
// section as the label `z0_letter`: a thin chain through the centroid.
PartDrawing ring_pair(const std::vector<Pt>& profile, double D1, double D2, double z0, const std::string& z0_letter)
{
    PartDrawing d;
    double top = 0, depth = 0;
    for (const Pt& p : profile) {
        top = std::max(top, p.y);
        depth = std::max(depth, p.x);
    }
    const double plan_y = -depth - 0.12 * D2;
    ring(d, placed(profile, {D1 / 2, 0}, {-1, 0}), plan_y);
    ring(d, placed(profile, {D2 / 2, 0}), plan_y);
    ring_axes(d, D2 / 2 + depth, top, plan_y);
    d.linear_dim({-D1 / 2, 0}, {D1 / 2, 0}, Side::below, "D1").as(Mark::diameter_dim);
    d.linear_dim({-D2 / 2, 0}, {D2 / 2, 0}, Side::below, "D2", 2).as(Mark::diameter_dim);
    const double x = D1 / 2 - z0;
    d.centre_line({x, -top * 0.15}, {x, top * 1.15});
    d.linear_dim({x, top}, {D1 / 2, top}, Side::above, z0_letter);
    return d;
}

// ---- Group 13: frames ------------------------------------------------------

// A rectangular frame of channel bent inwards: the web stands on the outer
// face, the flanges point inwards. a and c are outer face lengths, h the
// channel's width (its web height) and t the mean flange thickness, on the
// section beside; n, the number of bends, on a leader to one bend's corner.
// Seen from above, the web's inner face lies under the top flange: hidden.
PartDrawing inner_bent_channel_rect_frame()
{
    const double a = 420, c = 280, h = 80, b = 43, t = 8, gap = 90;
    PartDrawing d;
    frame_plan(d, {{0, 0}, {a, 0}, {a, c}, {0, c}}, b, t, true, Line::hidden);
    d.linear_dim({0, 0}, {a, 0}, Side::below, "a");
    d.linear_dim({0, 0}, {0, c}, Side::left, "c");
    d.leader({a, c}, 45, "n", true);  // on the outer corner of one bend

    // The section of the right-hand side: its back faces outwards, the flanges point back at the frame.
    const Pt back{a + gap + b, c / 2 - h / 2};
    section(d, placed(channel_profile(h, b, t), back, {-1, 0}));
    d.linear_dim(back, back + Pt{0, h}, Side::right, "h");
    d.thickness(back + Pt{-b * 0.65, h - t / 2}, 120);
    return d;
}

// A rectangular frame of angle bent outwards: the standing leg on the inner
// face, the lying leg pointing out. a and c are inner face lengths, measured
// inside the opening; b the leg width and t the mean leg thickness on the
// section beside; n, the number of bends, on a leader to one bend's corner.
PartDrawing outer_bent_angle_rect_frame()
{
    const double a = 380, c = 240, b = 50, t = 6, gap = 110;
    PartDrawing d;
    const std::vector<Pt> inner{{0, 0}, {a, 0}, {a, c}, {0, c}};
    frame_plan(d, inset(inner, -b), b, t, false);
    d.linear_dim({0, 0}, {a, 0}, Side::above, "a");
    d.linear_dim({a, 0}, {a, c}, Side::right, "c").clear_of(a + b);
    d.leader({a + b, c + b}, 45, "n", true);  // on the outer corner of one bend

    // The section of the right-hand side: the standing leg on the inner face, the lying leg pointing out.
    const Pt heel{a + b + gap, c / 2 - b / 2};
    section(d, placed(angle_profile(b, b, t), heel));
    d.linear_dim(heel, heel + Pt{b, 0}, Side::below, "b");
    d.thickness(heel + Pt{t / 2, b * 0.8}, 40);
    return d;
}

// A frame of angle with a notch in one side: its outer corners bent inwards,
// the notch's corners outwards. All lengths on the outer face: a the long
// side, c the short one, d and e the top run beside the notch and the notch's
// width, m its depth; b and t on the section beside.
PartDrawing inner_outer_bent_mixed_angle_rect_frame()
{
    const double a = 480, c = 300, dd = 130, e = 170, m = 110, b = 45, t = 6, gap = 80;
    PartDrawing d;
    frame_plan(d,
               {{0, 0}, {a, 0}, {a, c}, {a - dd, c}, {a - dd, c - m}, {a - dd - e, c - m}, {a - dd - e, c},
                {0, c}},
               b, t, true);
    d.linear_dim({0, 0}, {a, 0}, Side::below, "a");
    d.linear_dim({a, 0}, {a, c}, Side::right, "c");
    d.linear_dim({a - dd, c}, {a, c}, Side::above, "d");
    d.linear_dim({a - dd - e, c}, {a - dd, c}, Side::above, "e");
    // The notch is open at the top: its depth runs up to the line of the top face.
    const double xm = a - dd - e * 0.3;
    d.thin({{a - dd - e + 3, c}, {xm + 12, c}});
    d.linear_dim({xm, c - m}, {xm, c}, Side::right, "m", 0);

    const double back = a + gap + b, y = c / 2 - b / 2;
    section(d, inward_angle_section(back, y, b, t));
    d.linear_dim({back - b, y}, {back, y}, Side::below, "b");
    d.thickness({back - t / 2, y + b * 0.7}, 30);
    return d;
}

// The outer face of a regular hexagonal frame with sides `a`, flat at the bottom.
std::vector<Pt> hexagon(double a)
{
    std::vector<Pt> pts;
    for (int k = 0; k < 6; ++k)
        pts.push_back(polar({0, 0}, a, -120 + 60 * k));
    return pts;
}

// A regular polygon frame (here six sides) bent from angle: a on the outer
// face of one side, n, the number of sides, on a leader from one side; b
// and t on the section beside, which shows which way the lying leg points.
PartDrawing polygon_frame(bool bent_inwards)
{
    const double a = 200, b = 45, t = 6, gap = 80;
    PartDrawing d;
    const auto outer = hexagon(a);
    frame_plan(d, outer, b, t, bent_inwards);
    d.linear_dim(outer[0], outer[1], Side::below, "a");
    d.leader(along(outer[3], outer[4], 0.5), 60, "n", true);  // on one side
    d.centre_cross({0, 0}, a * 0.35);

    // The section of the right-hand corner's side, back to the outer face when bent inwards.
    const double x = a + gap;
    section(d, bent_inwards ? inward_angle_section(x + b, -b / 2, b, t) : placed(angle_profile(b, b, t), {x, -b / 2}));
    d.linear_dim({x, -b / 2}, {x + b, -b / 2}, Side::below, "b");
    d.thickness({bent_inwards ? x + b - t / 2 : x + t / 2, b * 0.2}, bent_inwards ? 30 : 150);
    return d;
}

PartDrawing inner_bent_angle_regular_polygon_frame() { return polygon_frame(true); }
PartDrawing outer_bent_angle_regular_polygon_frame() { return polygon_frame(false); }

// A triangular bracket of angle for a helical stair around a cylinder: the
// upright c against the shell, the tread bearer a on top running e past the
// brace, the brace d (lengths on the outer face) at β to the bearer; b and t
// on the section beside.
PartDrawing cylinder_helical_stair_triangle_bracket()
{
    const double a = 560, c = 380, e = 120, b = 63, t = 8;
    const double run = a - e, beta = atan2_deg(c, run);
    PartDrawing d;
    const std::vector<Pt> outer{{0, 0}, {0, -c}, {run, 0}};
    const auto inner = inset(outer, b);
    d.outline({{run, 0}, {0, 0}, {0, -c}, {run, 0}, {a, 0}, {a, -b}, {run * (1 - b / c), -b}});
    d.outline(inner, true);
    for (std::size_t i = 0; i < outer.size(); ++i)
        d.thin({outer[i], inner[i]});
    d.linear_dim({0, 0}, {a, 0}, Side::above, "a", 3);
    d.linear_dim({run, 0}, {a, 0}, Side::above, "e", 2);
    d.linear_dim({0, -c}, {0, 0}, Side::left, "c");
    d.aligned_dim({0, -c}, {run, 0}, "d", 1, false);
    // β between the brace and the bearer, shown above the bearer, opposite the corner.
    d.thin({{run, 0}, polar({run, 0}, 52, beta)});
    d.angle_dim({run, 0}, 0, beta, 45, "β");

    const Pt heel{a - b, -c};
    section(d, placed(angle_profile(b, b, t), heel));
    d.linear_dim(heel, heel + Pt{b, 0}, Side::below, "b");
    d.thickness(heel + Pt{t / 2, b * 0.7}, 150);
    return d;
}

// A rectangular frame of angle bent inwards round rounded corners: a and c
// on the outer face across the straight runs' lines; b and t on the section.
PartDrawing inner_bent_angle_rounded_rect_frame()
{
    const double a = 420, c = 280, r = 90, b = 50, t = 6, gap = 80;
    PartDrawing d;
    rounded_frame_plan(d, {{0, 0}, {a, 0}, {a, c}, {0, c}}, r, b, t);
    d.linear_dim({0, 0}, {a, 0}, Side::below, "a");
    d.linear_dim({0, 0}, {0, c}, Side::left, "c");

    const double back = a + gap + b, y = c / 2 - b / 2;
    section(d, inward_angle_section(back, y, b, t));
    d.linear_dim({back - b, y}, {back, y}, Side::below, "b");
    d.thickness({back - t / 2, y + b * 0.7}, 30);
    return d;
}

// Angle steel inside a shell: the b1 angle runs across the shell as a chord
// h below its centre, the b2 angle from it up to the round pipe of outer
// diameter D at the centre, notched where it meets the b1. R2 is the shell's
// inner diameter (its label says 内径), across the plan; the two sections
// stand beside with their leg widths b1, b2 and thicknesses t1, t2.
PartDrawing in_shell_section_steel_length_and_notch()
{
    const double R2 = 560, D = 140, h = 120, b1 = 63, t1 = 8, b2 = 50, t2 = 6, gap = 110;
    const double R = R2 / 2;
    PartDrawing d;
    d.circle({0, 0}, R);
    d.circle({0, 0}, D / 2);
    d.circle({0, 0}, D / 2 - 8);
    d.centre_cross({0, 0}, R * 1.04);
    // The b1 angle: its lying leg seen from above, ends cut to the shell.
    const auto chord = [&](double y) { return std::sqrt(R * R - y * y); };
    for (const double y : {-h, -h - t1, -h - b1})
        d.outline({{-chord(y), y}, {chord(y), y}});
    // The b2 angle from the pipe down to the b1.
    const double y_pipe = -std::sqrt(D * D / 4 - b2 * b2 / 4);
    for (const double x : {-b2 / 2, -b2 / 2 + t2, b2 / 2})
        d.outline({{x, y_pipe}, {x, -h}});
    d.linear_dim({-R, 0}, {R, 0}, Side::above, "R2").as(Mark::diameter_dim).clear_of(R);
    d.diameter_dim({0, 0}, D, 135, "D");
    d.linear_dim({R * 0.5, 0}, {R * 0.5, -h}, Side::right, "h", 0);

    const Pt heel1{R + gap, -R * 0.75}, heel2{R + gap, R * 0.25};
    section(d, placed(angle_profile(b1, b1, t1), heel1));
    d.linear_dim(heel1, heel1 + Pt{b1, 0}, Side::below, "b1");
    d.thickness(heel1 + Pt{t1 / 2, b1 * 0.8}, 40, "t1");
    section(d, placed(angle_profile(b2, b2, t2), heel2));
    d.linear_dim(heel2, heel2 + Pt{b2, 0}, Side::below, "b2");
    d.thickness(heel2 + Pt{t2 / 2, b2 * 0.8}, 40, "t2");
    return d;
}

// A conical roof stiffened by angles along its generators, under the roof
// from the top pipe (outer skin radius r) to the roof's edge (radius R):
// front view with the stiffeners hidden under the roof, half plan below with
// the stiffeners hidden; i, the roof's slope, on a leader from the roof
// line; b on the stiffener's section beside.
PartDrawing conical_roof_stiffening_angle()
{
    const double R = 420, r = 80, slope = 0.25, b = 50, t = 6, pipe = 70, gap = 90;
    const double H = (R - r) * slope, k = std::hypot(1.0, slope);
    PartDrawing d;
    d.outline({{-R, 0}, {-r, H}});
    d.outline({{r, H}, {R, 0}});
    d.outline({{-R, 0}, {R, 0}});
    d.outline({{-r, H}, {-r, H + pipe}, {r, H + pipe}, {r, H}});
    // The stiffeners under the roof, b deep square to it, their lower edges
    // cut off along the rim's plane out to their ends.
    const double r_end = R - 20;
    for (const double s : {-1.0, 1.0}) {
        const Pt a{s * (r + 10), H - slope * 10}, foot = a + Pt{s * slope, -1} * (b / k);
        d.hidden({a, foot, {foot.x + s * foot.y / slope, 0}});
        d.hidden({{s * r_end, 0}, {s * r_end, slope * (R - r_end)}});
    }
    d.centre_line({0, -20}, {0, H + pipe + 20});
    d.leader(along({r, H}, {R, 0}, 0.55), 50, "i", true);

    // Half plan below: the roof's edge, the pipe, the stiffeners hidden.
    const double plan_y = -R * 0.35;
    d.arc({0, plan_y}, R, 180, 180);
    d.arc({0, plan_y}, r, 180, 180);
    d.arc({0, plan_y}, r - 8, 180, 180);
    d.centre_line({-R * 1.05, plan_y}, {R * 1.05, plan_y});
    d.centre_line({0, plan_y}, {0, plan_y - R * 1.05});
    for (const double a : {-45.0, -135.0}) {
        const Pt side = polar({0, 0}, b / 2, a + 90);
        d.hidden({polar({0, plan_y}, r + 10, a) + side, polar({0, plan_y}, r_end, a) + side});
        d.hidden({polar({0, plan_y}, r + 10, a) - side, polar({0, plan_y}, r_end, a) - side});
    }
    d.radius_dim({0, plan_y}, R, -105, "R");
    d.radius_dim({0, plan_y}, r, -70, "r");
    for (const double x : {-R, R})
        d.projector({x, plan_y}, {x, 0});

    const Pt heel{R + gap, 0};
    section(d, placed(angle_profile(b, b, t), heel));
    d.linear_dim(heel, heel + Pt{b, 0}, Side::below, "b");
    return d;
}

// An equilateral triangle frame of angle bent inwards round rounded corners:
// a the outer side between the sides' meeting points, r the outer face's
// corner radius; on the section beside b, t and Z0, the centroid's distance
// from the back of the standing leg (a thin chain through the centroid).
PartDrawing inner_bent_rounded_equilateral_triangle_frame()
{
    const double a = 480, r = 90, b = 50, t = 6, z0 = 14.6, gap = 80;
    const double top = a * sin_deg(60);
    PartDrawing d;
    const std::vector<Pt> outer{{0, 0}, {a, 0}, {a / 2, top}};
    rounded_frame_plan(d, outer, r, b, t);
    // The sides run on, thin, to the corners a is measured between.
    const double run = r / tan_deg(30);
    d.thin({{run, 0}, {0, 0}, polar({0, 0}, run, 60)});
    d.thin({{a - run, 0}, {a, 0}, polar({a, 0}, run, 120)});
    d.linear_dim({0, 0}, {a, 0}, Side::below, "a");
    d.radius_dim(inset(outer, r)[2], r, 90, "r");

    const double back = a + gap, y = top * 0.35;
    section(d, inward_angle_section(back, y, b, t));
    d.centre_line({back - z0, y - b * 0.2}, {back - z0, y + b * 1.2});
    d.linear_dim({back - z0, y + b}, {back, y + b}, Side::above, "Z0");
    d.linear_dim({back - b, y}, {back, y}, Side::below, "b");
    d.thickness({back - t / 2, y + b * 0.6}, 20);
    return d;
}

// A triangle frame of angle bent inwards with any corner angle: sides a and
// c on the outer face, β2 the angle between them; b and t on the section.
PartDrawing inner_bent_angle_any_angle_triangle_frame()
{
    const double a = 520, c = 380, beta2 = 55, b = 50, t = 6, gap = 80;
    PartDrawing d;
    const std::vector<Pt> outer{{0, 0}, {a, 0}, polar({0, 0}, c, beta2)};
    frame_plan(d, outer, b, t, true);
    d.linear_dim(outer[0], outer[1], Side::below, "a");
    d.aligned_dim(outer[0], outer[2], "c");
    d.angle_dim(outer[0], 0, beta2, a * 0.42, "β2");

    const double back = a + gap, y = c * 0.3;
    section(d, inward_angle_section(back, y, b, t));
    d.linear_dim({back - b, y}, {back, y}, Side::below, "b");
    d.thickness({back - t / 2, y + b * 0.6}, 20);
    return d;
}

// A channel lying flat, bent into a ring round its web: the web (the large
// face, h wide) radial from radius 0, the flanges standing.
std::vector<Pt> flat_channel(double h, double b, double t)
{
    return placed(channel_profile(h, b, t), {0, 0}, {0, 1}, {1, 0});
}

// A ring of one section whose inner face lies at diameter D: the section
// view with D across it (lettered `inner_letter`, if any) and the section's
// radial width (`width_letter`); `profile` starts at radius 0.
PartDrawing single_ring(const std::vector<Pt>& profile, double D, const std::string& inner_letter,
                        const std::string& width_letter)
{
    double width = 0, top = 0;
    for (const Pt& p : profile) {
        width = std::max(width, p.x);
        top = std::max(top, p.y);
    }
    const double plan_y = -0.12 * D - 40;
    PartDrawing d;
    ring(d, placed(profile, {D / 2, 0}), plan_y);
    ring_axes(d, D / 2 + width, top, plan_y);
    if (!inner_letter.empty())
        d.linear_dim({-D / 2, 0}, {D / 2, 0}, Side::below, inner_letter).as(Mark::diameter_dim);
    d.linear_dim({D / 2, 0}, {D / 2 + width, 0}, Side::below, width_letter);
    return d;
}

// A ring of channel bent flat, its inner flange cut at the corners so it can
// close: R the ring's outer diameter (so its label), across the section
// view; the closed cuts show in the half plan as short lines across the
// inner flange; h the channel's large face (the web) on the section.
PartDrawing channel_ring_corner_cut()
{
    const double R = 640, h = 80, b = 43, t = 10, ri = R / 2 - h;
    PartDrawing d = single_ring(flat_channel(h, b, t), 2 * ri, "", "h");
    const double plan_y = -0.12 * 2 * ri - 40;
    for (int k = 1; k < 12; k += 2)
        d.outline({polar({0, plan_y}, ri, -15.0 * k), polar({0, plan_y}, ri + t, -15.0 * k)});
    d.linear_dim({-R / 2, b}, {R / 2, b}, Side::above, "R").as(Mark::diameter_dim);
    return d;
}

// Rings of channel bent in and out round a shell (see ring_pair): Z0 is the
// channel's centroid distance from the back of its web.
PartDrawing inner_outer_bent_channel_ring()
{
    return ring_pair(channel_profile(80, 43, 8), 480, 560, 14.3, "Z0");
}

// Rings of equal angle bent in and out (see ring_pair): Z0 from the back of the standing leg.
PartDrawing inner_outer_bent_angle_ring() { return ring_pair(angle_profile(63, 63, 6), 480, 560, 17.8, "Z0"); }

// Rings of unequal angle, the long leg lying radial, the short one standing
// (see ring_pair): Y0, the centroid's distance measured along the long leg,
// from the back of the short one.
PartDrawing inner_outer_bent_unequal_leg_angle_ring()
{
    return ring_pair(angle_profile(50, 80, 6), 480, 560, 26, "Y0");
}

// A ring of channel bent flat: D its inner diameter across the section, h the large face (the web).
PartDrawing flat_bent_channel_ring() { return single_ring(flat_channel(80, 43, 8), 520, "D", "h"); }

// A ring of I-section bent flat (its web in the ring's plane): D the inner
// diameter, h the section's height, radial.
PartDrawing flat_bent_i_beam_ring()
{
    return single_ring(placed(i_profile(100, 68, 8, 5), {0, 0}, {0, 1}, {1, 0}), 520, "D", "h");
}

// A ring of I-section bent on edge (its web along the axis): D the inner
// diameter to the flanges' edges, b the flange width (the small face), radial.
PartDrawing edge_bent_i_beam_ring() { return single_ring(i_profile(100, 68, 8, 5), 520, "D", "b"); }

// ---- Group 15: flights and wound pipes -------------------------------------

// Whether `p` lies inside the closed polygon.
bool contains(const std::vector<Pt>& poly, Pt p)
{
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < poly[j].x + (poly[i].x - poly[j].x) * (p.y - poly[j].y) / (poly[i].y - poly[j].y))
            in = !in;
    return in;
}

// A line through `pts`, drawn as an outline where `seen[i]` and hidden elsewhere.
void seen_or_hidden(PartDrawing& d, const std::vector<Pt>& pts, const std::vector<bool>& seen)
{
    std::vector<Pt> run;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        run.push_back(pts[i]);
        if (i + 1 == pts.size() || seen[i + 1] != seen[i]) {
            if (i + 1 < pts.size())
                run.push_back(pts[i + 1]);
            if (run.size() > 1)
                d.line(seen[i] ? Line::outline : Line::hidden, run);
            run.clear();
        }
    }
}

// A screw flight in front view, its axis along x from `x0` over `length`,
// `turns` turns starting on top: the outer edge at radius outer(u) and the
// root on the shaft at inner(u), u the fraction of the length. From the
// front the near half of each turn is seen whole; of the far half only what
// stands clear of the shaft, the rest hidden; the root only on the near half.
void flight_front(PartDrawing& d, double x0, double length, double turns, const std::function<double(double)>& outer,
                  const std::function<double(double)>& inner)
{
    const int steps = static_cast<int>(turns * 120);
    std::vector<Pt> edge, root;
    std::vector<bool> edge_seen;
    for (int i = 0; i <= steps; ++i) {
        const double u = static_cast<double>(i) / steps, theta = 360 * turns * u;
        const bool near = sin_deg(theta) >= 0;
        edge.push_back({x0 + length * u, outer(u) * cos_deg(theta)});
        edge_seen.push_back(near || std::fabs(edge.back().y) >= inner(u));
        if (near) {
            root.push_back({x0 + length * u, inner(u) * cos_deg(theta)});
        } else if (!root.empty()) {
            d.outline(root);
            root.clear();
        }
    }
    seen_or_hidden(d, edge, edge_seen);
    if (root.size() > 1)
        d.outline(root);
    // The radial edges where the flight begins and ends.
    d.outline({{x0, inner(0)}, {x0, outer(0)}});
    d.outline({{x0 + length, inner(1) * cos_deg(360 * turns)}, {x0 + length, outer(1) * cos_deg(360 * turns)}});
}

// The outline of the shaft under a flight: its silhouettes at +-radius(u)
// broken where the near half of a turn stands in front of them.
void shaft_front(PartDrawing& d, double x0, double length, double turns, double over,
                 const std::function<double(double)>& outer, const std::function<double(double)>& radius)
{
    const int steps = static_cast<int>(turns * 240);
    for (const double side : {1.0, -1.0}) {
        std::vector<Pt> run{{x0 - over, side * radius(0)}};
        for (int i = 0; i <= steps; ++i) {
            const double u = static_cast<double>(i) / steps, theta = 360 * turns * u;
            const double y = outer(u) * cos_deg(theta);
            const bool covered = sin_deg(theta) > 0 && side * y > radius(u);
            if (covered) {
                if (run.size() > 1)
                    d.outline(run);
                run.clear();
            } else {
                run.push_back({x0 + length * u, side * radius(u)});
            }
        }
        if (run.empty())
            run.push_back({x0 + length, side * radius(1)});
        run.push_back({x0 + length + over, side * radius(1)});
        if (run.size() > 1)
            d.outline(run);
    }
    d.outline({{x0 - over, -radius(0)}, {x0 - over, radius(0)}});
    d.outline({{x0 + length + over, -radius(1)}, {x0 + length + over, radius(1)}});
    d.centre_line({x0 - over, 0}, {x0 + length + over, 0});
}

// A flight's outer edge seen along its axis from the near (left) end, in the
// side view centred on `c`: its radius falls from outer(0) to outer(1).
void flight_end(PartDrawing& d, Pt c, double turns, const std::function<double(double)>& outer)
{
    std::vector<Pt> spiral;
    const int steps = static_cast<int>(turns * 120);
    for (int i = 0; i <= steps; ++i) {
        const double u = static_cast<double>(i) / steps, theta = 360 * turns * u;
        spiral.push_back(c + Pt{outer(u) * sin_deg(theta), outer(u) * cos_deg(theta)});
    }
    d.outline(spiral);
}

// A cylindrical screw conveyor flight on its shaft: front view over one and
// a half leads, S one lead between crests; the side view seen along the axis
// with B the flight's width from the shaft; D the shaft across its end.
PartDrawing cylinder_screw_conveyor_flight()
{
    const double D = 120, B = 130, S = 260, turns = 1.5, over = 40, gap = 110;
    const double r = D / 2, R = r + B, length = S * turns;
    const auto outer = [&](double) { return R; };
    const auto inner = [&](double) { return r; };
    PartDrawing d;
    flight_front(d, 0, length, turns, outer, inner);
    shaft_front(d, 0, length, turns, over, outer, inner);
    d.linear_dim({0, R}, {S, R}, Side::above, "S");
    d.linear_dim({-over, -r}, {-over, r}, Side::left, "D").as(Mark::diameter_dim);

    const Pt c{length + over + gap + R, 0};
    d.circle(c, R);
    d.circle(c, r);
    d.centre_cross(c, R * 1.06);
    d.aligned_dim(polar(c, r, 45), polar(c, R, 45), "B", 0);
    return d;
}

// A conical screw conveyor flight of even width B on a tapered shaft, one
// lead over S: D1 and d1 are the flight's outer diameters at the big and
// the small end, across the thin lines of the cone its edge runs on. The
// side view, seen from the big end, shows the edge as a spiral and divides
// the shaft's end into the m parts the inner helix is set out by.
PartDrawing equal_width_cone_screw_conveyor_flight()
{
    const double D1 = 400, d1 = 280, B = 80, S = 420, over = 30, gap = 110;
    const auto outer = [&](double u) { return D1 / 2 + (d1 - D1) / 2 * u; };
    const auto inner = [&](double u) { return outer(u) - B; };
    PartDrawing d;
    flight_front(d, 0, S, 1, outer, inner);
    const auto shaft = [&](double u) { return inner(std::clamp(u, 0.0, 1.0)); };
    shaft_front(d, 0, S, 1, over, outer, shaft);
    d.thin({{0, D1 / 2}, {S, d1 / 2}});
    d.thin({{0, -D1 / 2}, {S, -d1 / 2}});
    d.linear_dim({0, -D1 / 2}, {0, D1 / 2}, Side::left, "D1", 2).as(Mark::diameter_dim).clear_of(-over);
    d.linear_dim({0, inner(0)}, {0, D1 / 2}, Side::left, "B").clear_of(-over);
    d.linear_dim({S, -d1 / 2}, {S, d1 / 2}, Side::right, "d1").as(Mark::diameter_dim).clear_of(S + over);
    d.linear_dim({0, -D1 / 2}, {S, -d1 / 2}, Side::below, "S");

    const Pt c{S + over + gap + D1 / 2, 0};
    flight_end(d, c, 1, outer);
    d.divided_circle(c, 2 * inner(0), {.parts = 12, .start = 90, .clockwise = true, .letter = "m",
                                       .letter_at = 0.3, .letter_degrees = 20});
    return d;
}

// A conical screw conveyor flight of falling width on a straight shaft of
// diameter d: n leads over the length S, the outer diameter falling from D1
// to D3 along the thin lines of its cone; n on a leader from the last lead.
// The side view from the big end divides the shaft into the m parts the
// inner helix is set out by.
PartDrawing unequal_width_cone_screw_conveyor_flight()
{
    const double D1 = 400, D3 = 260, dd = 100, S = 480, n = 2, over = 30, gap = 110;
    const auto outer = [&](double u) { return D1 / 2 + (D3 - D1) / 2 * u; };
    const auto inner = [&](double) { return dd / 2; };
    PartDrawing d;
    flight_front(d, 0, S, n, outer, inner);
    shaft_front(d, 0, S, n, over, outer, inner);
    d.thin({{0, D1 / 2}, {S, D3 / 2}});
    d.thin({{0, -D1 / 2}, {S, -D3 / 2}});
    d.linear_dim({0, -D1 / 2}, {0, D1 / 2}, Side::left, "D1").as(Mark::diameter_dim).clear_of(-over);
    d.linear_dim({S, -D3 / 2}, {S, D3 / 2}, Side::right, "D3").as(Mark::diameter_dim).clear_of(S + over);
    d.linear_dim({0, -D1 / 2}, {S, -D3 / 2}, Side::below, "S");
    d.leader({S / n, outer(1 / n)}, 110, "n", true);  // on the crest of the second lead

    const Pt c{S + over + gap + D1 / 2, 0};
    flight_end(d, c, n, outer);
    d.divided_circle(c, dd, {.parts = 12, .start = 90, .clockwise = true, .numbers = {"0", "", "", "3", "", "", "6", "", "", "9", "", ""},
                            .letter = "m", .letter_at = 0.3, .letter_degrees = -20});
    d.diameter_dim(c, dd, 225, "d");
    return d;
}

// The pipe's section beside the front view, hatched between outside and bore.
void pipe_section(PartDrawing& d, const std::vector<Pt>& outside, const std::vector<Pt>& bore)
{
    const std::size_t n = outside.size();
    for (std::size_t i = 0; i < n; ++i)
        d.hatch({outside[i], outside[(i + 1) % n], bore[(i + 1) % n], bore[i]});
    d.outline(outside, true);
    d.outline(bore, true);
}

// A pipe of four walls wound round a vertical axis through the wrap angle Q,
// rising h: the half plan below (walls at radii r1 and r2, Q at the centre),
// the front view above it (the outer wall seen, the inner one hidden behind
// it, the ends cut radially) and the pipe's section beside, `gap` to the
// right, returned as placed there. `section` is the section's outline in
// (radius, height) from the bottom's inner corner, its walls `wall` thick;
// the plan shows the bottom's inner and outer edges at r1 and r2.
struct WoundPipe {
    double r1, r2, Q, h;
    std::vector<Pt> section;
    double wall, gap;
};

std::vector<Pt> wound_pipe(PartDrawing& d, const WoundPipe& w, double plan_y, bool outer_arc = true)
{
    const double from = 270 - w.Q / 2;
    const auto rise = [&](double phi) { return w.h * (phi - from) / w.Q; };
    // A point in space (x, height y, z towards the viewer) within the pipe's
    // outline; the plan's -y runs towards the viewer.
    const auto in_pipe = [&](double x, double y, double z) {
        double phi = atan2_deg(-z, x);
        if (phi < 0)
            phi += 360;
        return phi >= from && phi <= from + w.Q && contains(w.section, {std::hypot(x, z) - w.r1, y - rise(phi)});
    };
    double reach = 0, top = 0, foot = 0;
    for (const Pt& p : w.section) {
        reach = std::max(reach, w.r1 + p.x);
        top = std::max(top, p.y);
        if (p.y == 0)
            foot = std::max(foot, w.r1 + p.x);
    }
    // Each corner of the section runs along the pipe as an edge, hidden
    // where the pipe stands between it and the viewer.
    for (const Pt& corner : w.section) {
        const double r = w.r1 + corner.x;
        std::vector<Pt> pts;
        std::vector<bool> seen;
        for (int k = 0; k <= 90; ++k) {
            const double phi = from + w.Q * k / 90;
            const double x = r * cos_deg(phi), y = rise(phi) + corner.y, z = -r * sin_deg(phi);
            bool hidden = false;
            for (double dz = 2; z + dz <= reach && !hidden; dz += 2)
                hidden = in_pipe(x, y, z + dz);
            pts.push_back({x, y});
            seen.push_back(!hidden);
        }
        seen_or_hidden(d, pts, seen);
    }
    for (const double phi : {from, from + w.Q}) {
        std::vector<Pt> end;
        for (const Pt& p : w.section)
            end.push_back({(w.r1 + p.x) * cos_deg(phi), rise(phi) + p.y});
        d.outline(end, true);
    }
    d.centre_line({0, -w.h * 0.1}, {0, w.h + top + w.h * 0.1});
    // The rise, from the start's level up to the end.
    const Pt end_foot = polar({0, 0}, foot, from + w.Q);
    d.thin({{foot * cos_deg(from), 0}, {end_foot.x + 12, 0}});
    d.linear_dim({end_foot.x, 0}, {end_foot.x, w.h}, Side::right, "h");

    // Half plan: the bottom's edges, the ends, Q at the centre.
    const Pt c{0, plan_y};
    d.arc(c, w.r1, from, w.Q);
    if (outer_arc)
        d.arc(c, w.r2, from, w.Q);
    for (const double phi : {from, from + w.Q})
        d.outline({polar(c, w.r1, phi), polar(c, w.r2, phi)});
    if (outer_arc) {
        d.centre_line({-w.r2 * 1.06, plan_y}, {w.r2 * 1.06, plan_y});
        d.centre_line(c, {0, plan_y - w.r2 * 1.06});
    }
    d.angle_dim(c, from, w.Q, w.r1 * 0.45, "Q");
    d.radius_dim(c, w.r1, from + w.Q * 0.3, "r1");
    d.radius_dim(c, w.r2, from + w.Q * 0.75, "r2");
    for (const double phi : {from, from + w.Q})
        d.projector(polar(c, w.r2, phi), {w.r2 * cos_deg(phi), rise(phi)});

    const auto beside = placed(w.section, {reach + w.gap, w.h * 0.4});
    pipe_section(d, beside, inset(beside, w.wall));
    return beside;
}


// A square pipe wound into a helix through any wrap angle Q, rising h: its
// walls at radii r1 and r2 (so B = r2 - r1 across), c high, wall δ; B, c
// and δ on the section beside.
PartDrawing square_pipe_wound_any_angle_helix()
{
    const double r1 = 200, B = 120, c = 120, h = 200, t = 6, Q = 150, gap = 90;
    const std::vector<Pt> outside{{0, 0}, {B, 0}, {B, c}, {0, c}};
    PartDrawing d;
    const auto out = wound_pipe(d, {r1, r1 + B, Q, h, outside, t, gap}, -0.25 * r1 - 40);
    d.linear_dim(out[0], out[1], Side::below, "B");
    d.linear_dim(out[1], out[2], Side::right, "c");
    d.thickness(out[0] + Pt{B * 0.6, c - t / 2}, 60, "δ");
    return d;
}

// A rectangular pipe wound into a helix through any wrap angle Q, rising h:
// walls at radii r1 and r2, B across, the inner wall c1 high and the outer
// c2 (the pipe's top falls across it); wall δ; on the section beside.
PartDrawing square_rect_pipe_wound_any_angle_helix()
{
    const double r1 = 200, B = 130, c1 = 140, c2 = 100, h = 200, t = 6, Q = 150, gap = 140;
    const std::vector<Pt> outside{{0, 0}, {B, 0}, {B, c2}, {0, c1}};
    PartDrawing d;
    const auto out = wound_pipe(d, {r1, r1 + B, Q, h, outside, t, gap}, -0.25 * r1 - 40);
    d.linear_dim(out[0], out[1], Side::below, "B");
    d.linear_dim(out[0], out[3], Side::left, "c1");
    d.linear_dim(out[1], out[2], Side::right, "c2");
    d.thickness(out[0] + Pt{B * 0.5, 0.5 * (c1 + c2) - t / 2 - 4}, 60, "δ");
    return d;
}

// A pipe of trapezium section wound into a helix through the wrap angle Q,
// rising h: the bottom B2 wide between radii r1 and r2, the top B1 wide and
// set out by f, the eccentric difference between the two; c high. The outer
// wall's bottom edge in the half plan is divided into the development's n
// parts, its generators rising into the front view.
PartDrawing square_rect_pipe_wound_any_angle_helix_2()
{
    const double r1 = 200, B2 = 140, B1 = 90, f = 30, c = 110, h = 220, Q = 180, gap = 90;
    const std::vector<Pt> outside{{0, 0}, {B2, 0}, {f + B1, c}, {f, c}};
    const double plan_y = -0.25 * r1 - 40, r2 = r1 + B2;
    PartDrawing d;
    const auto out = wound_pipe(d, {r1, r2, Q, h, outside, 6, gap}, plan_y, false);
    const auto points = d.divided_circle({0, plan_y}, 2 * r2, {.parts = 12, .start = 180, .half = true,
                                                               .letter_at = 0.85, .letter_degrees = -30});
    std::vector<std::pair<Pt, Pt>> lines;
    for (std::size_t k = 1; k + 1 < points.size(); ++k) {
        const double x = points[k].x, phi = 180 + 15.0 * static_cast<double>(k) * 2;
        const double y = h * (phi - 180) / Q;
        d.projector(points[k], {x, y});
        // On the outer wall, from its bottom edge to its top.
        lines.push_back({{x, y}, {x * (r1 + f + B1) / r2, y + c}});
    }
    d.generators(lines);

    d.linear_dim(out[0], out[1], Side::below, "B2");
    d.linear_dim(out[3], out[2], Side::above, "B1");
    d.linear_dim(out[0], out[3], Side::above, "f");
    d.linear_dim(out[1], out[2], Side::right, "c").clear_of(out[1].x);
    return d;
}

const DrawingEntry drawings[] = {
    {"inner_bent_channel_rect_frame", inner_bent_channel_rect_frame},
    {"outer_bent_angle_rect_frame", outer_bent_angle_rect_frame},
    {"inner_outer_bent_mixed_angle_rect_frame", inner_outer_bent_mixed_angle_rect_frame},
    {"inner_bent_angle_regular_polygon_frame", inner_bent_angle_regular_polygon_frame},
    {"outer_bent_angle_regular_polygon_frame", outer_bent_angle_regular_polygon_frame},
    {"cylinder_helical_stair_triangle_bracket", cylinder_helical_stair_triangle_bracket},
    {"inner_bent_angle_rounded_rect_frame", inner_bent_angle_rounded_rect_frame},
    {"in_shell_section_steel_length_and_notch", in_shell_section_steel_length_and_notch},
    {"conical_roof_stiffening_angle", conical_roof_stiffening_angle},
    {"inner_bent_rounded_equilateral_triangle_frame", inner_bent_rounded_equilateral_triangle_frame},
    {"inner_bent_angle_any_angle_triangle_frame", inner_bent_angle_any_angle_triangle_frame},
    {"channel_ring_corner_cut", channel_ring_corner_cut},
    {"inner_outer_bent_channel_ring", inner_outer_bent_channel_ring},
    {"inner_outer_bent_angle_ring", inner_outer_bent_angle_ring},
    {"inner_outer_bent_unequal_leg_angle_ring", inner_outer_bent_unequal_leg_angle_ring},
    {"flat_bent_channel_ring", flat_bent_channel_ring},
    {"flat_bent_i_beam_ring", flat_bent_i_beam_ring},
    {"edge_bent_i_beam_ring", edge_bent_i_beam_ring},
    {"cylinder_screw_conveyor_flight", cylinder_screw_conveyor_flight},
    {"equal_width_cone_screw_conveyor_flight", equal_width_cone_screw_conveyor_flight},
    {"unequal_width_cone_screw_conveyor_flight", unequal_width_cone_screw_conveyor_flight},
    {"square_pipe_wound_any_angle_helix", square_pipe_wound_any_angle_helix},
    {"square_rect_pipe_wound_any_angle_helix", square_rect_pipe_wound_any_angle_helix},
    {"square_rect_pipe_wound_any_angle_helix_2", square_rect_pipe_wound_any_angle_helix_2},
};

}  // namespace

std::span<const DrawingEntry> section_steel_and_helix_drawings() { return drawings; }

}  // namespace sheet
