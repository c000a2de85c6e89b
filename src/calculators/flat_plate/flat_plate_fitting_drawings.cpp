// The part drawings of the flat-plate fitting window, one function per page,
// each drawn in proportion from one set of dimensions written in it: front
// view with its side view or plan, and the developments of the sections
// laid out from the true lengths the page computes.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calculators/flat_plate/flat_plate_drawing_parts.h"
#include "core/part_drawing.h"

namespace sheet {

namespace {

using flat_plate::P3;

// Where the lines p + s·u and q + r·v meet.
Pt meet(Pt p, Pt u, Pt q, Pt v)
{
    const double s = ((q.x - p.x) * v.y - (q.y - p.y) * v.x) / (u.x * v.y - u.y * v.x);
    return p + u * s;
}

// A plate laid out flat as a rectangle `width` by `height` from its lower
// left corner, in the development's accent.
void flat_rectangle(PartDrawing& d, Pt corner, double width, double height)
{
    d.development({corner, corner + Pt{width, 0}, corner + Pt{width, height}, corner + Pt{0, height}}, true);
}

// A two-piece right-angle elbow of rectangular duct, the bend in the plane
// of the side L, mitred at 45 degrees: front view of the cheek plate, the
// throat and back plates' inner faces hidden t in, the left view, and the
// throat and back plates laid out a wide, d and e long (to the mitre on
// their inner faces); b is the inside across the cheek, c the throat
// edge of the second leg.
PartDrawing two_section_right_angle_rect_elbow()
{
    const double L = 140, W = 100, H = 200, t = 10;  // t exaggerated to show the wall
    const double a = W - 2 * t, dd = H + t, e = H + L - t, X = L + H;
    PartDrawing d;

    // Front view: the upright leg's throat on the right, the second leg
    // running right from the mitre.
    d.outline({{0, 0}, {L, 0}, {L, H}, {X, H}, {X, H + L}, {0, H + L}}, true);
    d.outline({{L, H}, {0, H + L}});
    d.hidden({{t, 0}, {t, H + L - t}, {X, H + L - t}});
    d.hidden({{L - t, 0}, {L - t, H + t}, {X, H + t}});
    d.linear_dim({0, 0}, {L, 0}, Side::below, "L", 2);
    d.linear_dim({t, 0}, {L - t, 0}, Side::below, "b");
    d.linear_dim({L, 0}, {L, H}, Side::right, "H");
    d.linear_dim({L, H}, {X, H}, Side::below, "c");
    d.thickness({t / 2, H * 0.5}, 160);

    // Left view: the back plate, W wide.
    const double sx = X + 80;
    d.outline({{sx, 0}, {sx + W, 0}, {sx + W, H + L}, {sx, H + L}}, true);
    d.centre_line({sx + W / 2, 0}, {sx + W / 2, H + L});
    d.linear_dim({sx, 0}, {sx + W, 0}, Side::below, "W");
    d.projector({X + 20, H + L}, {sx - 20, H + L});

    // The throat and back plates of one leg, laid out.
    const double px = sx + W + 70;
    flat_rectangle(d, {px, 0}, a, dd);
    flat_rectangle(d, {px + a + 50, 0}, a, e);
    d.linear_dim({px, 0}, {px + a, 0}, Side::below, "a");
    d.linear_dim({px + a, 0}, {px + a, dd}, Side::right, "d");
    d.linear_dim({px + 2 * a + 50, 0}, {px + 2 * a + 50, e}, Side::right, "e");
    return d;
}

// A square hopper: the top mouth L2, upright side plates that turn in over
// the height H2 to the bottom mouth L1 by W (slant a), over an outlet H3
// high. Across the other way the front and back plates break at the height
// H2: from W2 and W1 off the centre at the top to W4 and W3 at the break
// (slants b and d over H1), then to W/2 at the bottom mouth (slants c, e).
PartDrawing square_hopper()
{
    const double L1 = 120, L2 = 300, W = 120, W1 = 170, W2 = 150, W3 = 150, W4 = 130, H1 = 110, H2 = 170, H3 = 50;
    const double zb = H3, zk = H3 + H2, zt = H3 + H2 + H1;
    PartDrawing d;

    // Front view.
    d.outline({{-L1 / 2, 0}, {L1 / 2, 0}, {L1 / 2, zb}, {L2 / 2, zk}, {L2 / 2, zt}, {-L2 / 2, zt}, {-L2 / 2, zk},
               {-L1 / 2, zb}},
              true);
    d.outline({{-L1 / 2, zb}, {L1 / 2, zb}});
    d.outline({{-L2 / 2, zk}, {L2 / 2, zk}});
    d.centre_line({0, 0}, {0, zt});
    d.linear_dim({-L2 / 2, zt}, {L2 / 2, zt}, Side::above, "L2");
    d.linear_dim({-L1 / 2, 0}, {L1 / 2, 0}, Side::below, "L1");
    d.linear_dim({-L2 / 2, zk}, {-L2 / 2, zt}, Side::left, "H1");
    d.linear_dim({-L1 / 2, zb}, {-L2 / 2, zk}, Side::left, "H2").clear_of(-L2 / 2);
    d.linear_dim({-L1 / 2, 0}, {-L1 / 2, zb}, Side::left, "H3").clear_of(-L2 / 2);
    d.aligned_dim({L1 / 2, zb}, {L2 / 2, zk}, "a", 1, false);

    // Left view: the front plate on the right (W2, W4 off the centre), the
    // back plate on the left (W1, W3).
    const double sx = L2 / 2 + 90 + W1;
    const std::vector<Pt> front_plate{{sx + W / 2, 0}, {sx + W / 2, zb}, {sx + W4, zk}, {sx + W2, zt}};
    const std::vector<Pt> back_plate{{sx - W / 2, 0}, {sx - W / 2, zb}, {sx - W3, zk}, {sx - W1, zt}};
    d.outline(front_plate);
    d.outline(back_plate);
    d.outline({front_plate[0], back_plate[0]});
    d.outline({front_plate[1], back_plate[1]});
    d.outline({front_plate[2], back_plate[2]});
    d.outline({front_plate[3], back_plate[3]});
    d.centre_line({sx, 0}, {sx, zt});
    d.linear_dim({sx, zt}, front_plate[3], Side::above, "W2");
    d.linear_dim(back_plate[3], {sx, zt}, Side::above, "W1");
    d.linear_dim({sx, zk}, front_plate[2], Side::above, "W4", 0).row(0.6);
    d.linear_dim(back_plate[2], {sx, zk}, Side::above, "W3", 0).row(0.6);
    d.linear_dim(back_plate[0], front_plate[0], Side::below, "W");
    d.aligned_dim(front_plate[2], front_plate[3], "b", 1, false);
    d.aligned_dim(front_plate[1], front_plate[2], "c", 1, false);
    d.aligned_dim(back_plate[2], back_plate[3], "d", 1, true);
    d.aligned_dim(back_plate[1], back_plate[2], "e", 1, true);
    for (const double y : {zb, zk, zt})
        d.projector({L2 / 2 + 20, y}, {sx - W1 - 20, y});
    return d;
}

// A two-piece right-angle elbow of square duct standing corner-up in the
// bend plane, mitred at 45 degrees: front view with the corner edges (b at
// the throat, c along the axis, d at the back less the plate t), the plan
// below with the section's faces t apart, the inner side a.
PartDrawing two_section_right_angle_square_elbow()
{
    const double L = 140, H = 260, t = 10;  // t exaggerated to show the wall
    const double k = L * std::sqrt(2.0) / 2, X = H;  // k: the corner's distance from the axis
    PartDrawing d;

    // Front view: the upright leg's corner edges up to the mitre z = H - x,
    // the second leg's edges from it to the right.
    d.outline({{-k, 0}, {k, 0}, {k, H - k}, {X, H - k}, {X, H + k}, {-k, H + k}}, true);
    d.outline({{k, H - k}, {-k, H + k}});
    d.outline({{0, 0}, {0, H}, {X, H}});
    d.centre_line({0, 0}, {0, H});
    d.linear_dim({k, 0}, {k, H - k}, Side::right, "b");
    d.linear_dim({0, 0}, {0, H}, Side::left, "H").clear_of(-k);
    d.linear_dim({0, 0}, {0, H}, Side::right, "c", 0).row(0.8);
    d.linear_dim({-k, 0}, {-k, H + k - t}, Side::left, "d", 2);
    d.hidden({{-k + t * std::sqrt(2.0), 0}, {-k + t * std::sqrt(2.0), H + k - t * std::sqrt(2.0)}});

    // The upright leg's mouth seen from below: a square set corner-up, its wall t.
    const double py = -k - 70;
    const double ki = k - t * std::sqrt(2.0);
    const std::vector<Pt> outer{{k, py}, {0, py + k}, {-k, py}, {0, py - k}}, inner{{ki, py}, {0, py + ki}, {-ki, py}, {0, py - ki}};
    d.outline(outer, true);
    d.outline(inner, true);
    d.centre_cross({0, py}, k);
    d.aligned_dim(outer[3], outer[0], "L", 1, false);
    d.thickness(along(outer[0], outer[1], 0.5) + Pt{-t * 0.5, -t * 0.5}, 45);

    // One leg's plates laid out: four faces a wide, the corner edges b
    // (throat), c (sides) and d (back) in their order round the duct.
    const double b = H - k, c = H, dd = H + k - t, a = L - 2 * t;
    const Pt o{k + 150, py - k};
    const double corners[] = {b, c, dd, c, b};
    d.strip({.origin = o,
             .length = 4 * a,
             .height = [&](double u) {
                 const double f = std::clamp(u * 4, 0.0, 4.0);
                 const int i = std::min(3, static_cast<int>(f));
                 return corners[i] + (corners[i + 1] - corners[i]) * (f - i);
             },
             .parts = 4,
             .numbers = std::vector<std::string>(5, "")});
    d.linear_dim(o, o + Pt{a, 0}, Side::below, "a");
    d.linear_dim(o, o + Pt{0, b}, Side::left, "b");
    d.linear_dim(o + Pt{a, 0}, o + Pt{a, c}, Side::right, "c", 0.6);
    d.linear_dim(o + Pt{2 * a, 0}, o + Pt{2 * a, dd}, Side::right, "d", 0.6);
    return d;
}

// A two-piece hopper with rectangular mouths: the upper piece from the top
// mouth L1 by W1 narrows across to W2 over H1 (its side plates a slant,
// laid out as rectangles L1 by a with the diagonal b); the lower piece
// falls from that joint H2 on the left and d on the right to the oblique
// outlet L2 by B (diagonal f; g and h are B and L2 again). A is the front
// view's diagonal from the top mouth's left corner to the outlet's right
// end, L1 across and H1 + d down (c with the narrowing across).
PartDrawing two_section_rect_mouth_oblique_hopper()
{
    const double L1 = 220, W1 = 200, W2 = 140, H1 = 150, H2 = 190, dd = 60, B = 110;
    const double a = std::sqrt((W1 - W2) * (W1 - W2) / 4 + H1 * H1);
    const Pt out_l{0, -H2}, out_r{L1, -dd};
    PartDrawing d;

    // Front view.
    d.outline({{0, H1}, {L1, H1}, {L1, 0}, out_r, out_l, {0, 0}}, true);
    d.outline({{0, 0}, {L1, 0}});
    d.thin({{0, H1}, out_r});
    d.aligned_dim({0, H1}, out_r, "A", 0);
    d.linear_dim({0, H1}, {L1, H1}, Side::above, "L1");
    d.linear_dim({0, 0}, {0, H1}, Side::left, "H1");
    d.linear_dim(out_l, {0, 0}, Side::left, "H2");
    d.linear_dim(out_r, {L1, 0}, Side::right, "d");
    d.aligned_dim(out_l, out_r, "L2", 1, false);

    // Left view: the upper piece narrowing across, the lower piece to B.
    const double sx = L1 + 120 + W1 / 2;
    d.outline({{sx - W1 / 2, H1}, {sx + W1 / 2, H1}, {sx + W2 / 2, 0}, {sx + B / 2, -H2}, {sx - B / 2, -H2},
               {sx - W2 / 2, 0}},
              true);
    d.outline({{sx - W2 / 2, 0}, {sx + W2 / 2, 0}});
    d.hidden({{sx - B / 2, -dd}, {sx + B / 2, -dd}});  // the outlet's far edge
    d.centre_line({sx, -H2}, {sx, H1});
    d.linear_dim({sx - W1 / 2, H1}, {sx + W1 / 2, H1}, Side::above, "W1");
    d.linear_dim({sx - W2 / 2, 0}, {sx + W2 / 2, 0}, Side::above, "W2", 0).row(0.6);
    d.linear_dim({sx - B / 2, -H2}, {sx + B / 2, -H2}, Side::below, "B");
    d.aligned_dim({sx + W2 / 2, 0}, {sx + W1 / 2, H1}, "a", 1, false);
    for (const double y : {H1, 0.0, -dd, -H2})
        d.projector({L1 + 20, y}, {sx - W1 / 2 - 20, y});

    // Laid out below: the upper piece's side plate split on b, and the
    // outlet's true shape with its diagonal f.
    const double L2 = length(out_r - out_l);
    const Pt p0{0, -H2 - 90 - a}, q0{L1 + 80, -H2 - 90 - B};
    flat_rectangle(d, p0, L1, a);
    d.thin({p0, p0 + Pt{L1, a}});
    d.aligned_dim(p0, p0 + Pt{L1, a}, "b", 0);
    d.linear_dim(p0, p0 + Pt{0, a}, Side::left, "a");
    d.outline({q0, q0 + Pt{L2, 0}, q0 + Pt{L2, B}, q0 + Pt{0, B}}, true);
    d.thin({q0, q0 + Pt{L2, B}});
    d.aligned_dim(q0, q0 + Pt{L2, B}, "f", 0);
    d.linear_dim(q0, q0 + Pt{L2, 0}, Side::below, "h");
    d.linear_dim(q0 + Pt{L2, 0}, q0 + Pt{L2, B}, Side::right, "g");
    return d;
}

// A two-piece square elbow at any angle α between its pieces, mitred: the
// joint d1 long (L3 across) through the bend's centre, W wide; the lower
// piece upright to the bottom mouth L2, H1 below that centre, the upper one
// leaning at α − 90 degrees to its top mouth L1, H2 along its axis. In the
// front view the edges show as e2, e1 (upper piece) and f2, f1 (lower).
PartDrawing two_section_square_any_angle_elbow()
{
    const double L1 = 140, L2 = 180, W = 200, L3 = 220, alpha = 110, H1 = 200, H2 = 260;
    const double d1 = L3 / sin_deg(alpha / 2), theta = alpha - 90;
    const Pt u = polar({}, 1, theta), n = perpendicular(u);
    const Pt J1{-L3 / 2, d1 / 2 * cos_deg(alpha / 2)}, J2{L3 / 2, -d1 / 2 * cos_deg(alpha / 2)};
    const Pt Pp = u * H2 + n * (L1 / 2), Pm = u * H2 - n * (L1 / 2);
    const Pt B1{-L2 / 2, -H1}, B2{L2 / 2, -H1};
    PartDrawing d;

    // Front view.
    d.outline({B1, B2, J2, Pm, Pp, J1}, true);
    d.outline({J1, J2});
    d.centre_line({0, -H1}, {0, 0});
    d.centre_line({0, 0}, u * H2);
    d.angle_dim({0, 0}, -90, alpha, 70, "α");
    d.linear_dim(B1, B2, Side::below, "L2");
    d.linear_dim(B1, {0, 0}, Side::left, "H1", 2.6).clear_of(J1.x);
    d.linear_dim(J1, J2, Side::below, "L3", 2).clear_of(-H1);
    d.aligned_dim({0, 0}, u * H2, "H2", 0);
    d.aligned_dim(Pm, Pp, "L1", 1, false);
    d.aligned_dim(J1, J2, "d1", 1, false);
    d.aligned_dim(J1, Pp, "e2", 1, true);
    d.aligned_dim(J2, Pm, "e1", 1, false);
    d.aligned_dim(B1, J1, "f2", 1, true);
    d.aligned_dim(B2, J2, "f1", 1, false);

    // Plan: the joint W wide, the bottom mouth under it hidden, the top mouth.
    const double py = -H1 - W / 2 - 90;
    d.outline({{J1.x, py - W / 2}, {J2.x, py - W / 2}, {J2.x, py + W / 2}, {J1.x, py + W / 2}}, true);
    d.hidden({{-L2 / 2, py - L2 / 2}, {L2 / 2, py - L2 / 2}, {L2 / 2, py + L2 / 2}, {-L2 / 2, py + L2 / 2}}, true);
    const double xm = std::min(Pp.x, Pm.x), xM = std::max(Pp.x, Pm.x);
    d.outline({{xm, py - L1 / 2}, {xM, py - L1 / 2}, {xM, py + L1 / 2}, {xm, py + L1 / 2}}, true);
    for (const double sy : {-1.0, 1.0}) {
        d.outline({{J1.x, py + sy * W / 2}, {Pp.x, py + sy * L1 / 2}});
        d.outline({{J2.x, py + sy * W / 2}, {Pm.x, py + sy * L1 / 2}});
    }
    d.centre_line({-L2 / 2 - 10, py}, {xM + 10, py});
    d.linear_dim({J1.x, py - W / 2}, {J1.x, py + W / 2}, Side::left, "W").clear_of(-L2 / 2);
    return d;
}

// A three-piece offset connector of rectangular duct L1 by W: two upright
// end pieces and a leaning middle piece, offset L2 across and H2 up between
// the joints' centres, H5 high in all. Each joint falls from H4 to H6
// across L1, H1 at its centre line. The plates' inner faces stand t in: the
// inner sizes c and d, the end pieces' inner heights a (low side) and b
// (high side).
PartDrawing three_section_rect_connector()
{
    const double L1 = 160, L2 = 200, H2 = 240, W = 140, H1 = 200, t = 10;  // t exaggerated to show the wall
    const double rise = L1 / 2 * tan_deg(atan2_deg(L2, H2) / 2);  // the joint's fall over half of L1
    const double H4 = H1 + rise, H6 = H1 - rise, H5 = 2 * H1 + H2, slope = rise * 2 / L1;
    const Pt up{L2, H2};
    PartDrawing d;

    // Front view: lower piece, middle piece, upper piece (the lower one
    // turned half round).
    const Pt j1{0, H4}, j2{L1, H6}, k1 = j1 + up, k2 = j2 + up;
    d.outline({{0, 0}, {L1, 0}, j2, k2, {L1 + L2, H5}, {L2, H5}, k1, j1}, true);
    d.outline({j1, j2});
    d.outline({k1, k2});
    d.centre_line({L1 / 2, 0}, {L1 / 2, H1});
    d.centre_line({L1 / 2, H1}, Pt{L1 / 2, H1} + up);
    d.centre_line(Pt{L1 / 2, H1} + up, {L1 / 2 + L2, H5});
    d.hidden({{t, 0}, {t, H4 - t * slope}});
    d.hidden({{L1 - t, 0}, {L1 - t, H6 + t * slope}});
    d.linear_dim({0, 0}, {L1, 0}, Side::below, "L1");
    d.linear_dim({L1, 0}, k2, Side::below, "L2").clear_of(0);
    d.linear_dim({t, 0}, {L1 - t, 0}, Side::above, "c");
    d.linear_dim({t, 0}, {t, H4 - t * slope}, Side::left, "b").clear_of(0);
    d.linear_dim({0, 0}, j1, Side::left, "H4", 2);
    d.linear_dim({L1 / 2, 0}, {L1 / 2, H1}, Side::left, "H1", 3.4).clear_of(0);
    d.linear_dim({0, 0}, {L2, H5}, Side::left, "H5", 4.6);
    d.linear_dim({L1 - t, 0}, {L1 - t, H6 + t * slope}, Side::right, "a").clear_of(L1);
    d.linear_dim({L1, 0}, j2, Side::right, "H6", 2);
    d.linear_dim({L1 / 2, H1}, Pt{L1 / 2, H1} + up, Side::right, "H2").clear_of(L1 + L2);
    d.thickness({L1 - t / 2, H6 * 0.6}, 160);

    // Left view: the duct W wide, its side plates' inner faces t in.
    const double sx = L1 + L2 + 150;
    d.outline({{sx, 0}, {sx + W, 0}, {sx + W, H5}, {sx, H5}}, true);
    d.hidden({{sx + t, 0}, {sx + t, H5}});
    d.hidden({{sx + W - t, 0}, {sx + W - t, H5}});
    d.centre_line({sx + W / 2, 0}, {sx + W / 2, H5});
    d.linear_dim({sx, 0}, {sx + W, 0}, Side::below, "W");
    d.linear_dim({sx + t, H5}, {sx + W - t, H5}, Side::above, "d");

    // The end piece's back and throat plates laid out, d wide, b and a high.
    const double px = sx + W + 80;
    flat_rectangle(d, {px, 0}, W - 2 * t, H4 - t * slope);
    flat_rectangle(d, {px + W - 2 * t + 80, 0}, W - 2 * t, H6 + t * slope);
    d.linear_dim({px + W - 2 * t, 0}, {px + W - 2 * t, H4 - t * slope}, Side::right, "b", 0.6);
    d.linear_dim({px + 2 * (W - 2 * t) + 80, 0}, {px + 2 * (W - 2 * t) + 80, H6 + t * slope}, Side::right, "a", 0.6);
    d.linear_dim({px, 0}, {px + W - 2 * t, 0}, Side::below, "d");
    return d;
}

// The left view of a duct that changes its width across the view: pieces
// stacked from the bottom, each {z from, z to, width at the bottom, width at
// the top}, about the centre x0.
void stacked_side_view(PartDrawing& d, double x0, const std::vector<std::array<double, 4>>& pieces)
{
    for (const auto& [z0, z1, w0, w1] : pieces)
        d.outline({{x0 - w0 / 2, z0}, {x0 + w0 / 2, z0}, {x0 + w1 / 2, z1}, {x0 - w1 / 2, z1}}, true);
    d.centre_line({x0, pieces.front()[0]}, {x0, pieces.back()[1]});
}

// A three-piece right-angle elbow that turns its section: the level inlet
// piece (its upright mouth H1 high, W2 wide; its top edge L3, its bottom
// edge L2), the middle piece that turns and widens from W2 to W1, and the
// upright outlet piece under the top mouth L1 by W1. The outlet piece's
// sides are H4 (e2, over the throat corner P) and a2 (e1, over the back
// corner Q, H3 − H2 lower), its joint d2, its diagonal c2. The middle
// piece runs from P down H3 and across L4 to the inlet's top corner B
// (b1) and from Q to B (c1, H2 down) and to the inlet's bottom corner A
// (a1); its joint with the inlet, B to A, is d1. f1 and f2 are a1 and b1
// as the front view shows them.
PartDrawing three_section_right_angle_turned_rect_elbow()
{
    const double L1 = 150, W1 = 190, L2 = 170, H1 = 140, L3 = 200, H2 = 60, L4 = 90, H3 = 130, H4 = 150, W2 = 120;
    const Pt P{L1, 0}, Q{0, -(H3 - H2)}, B{L1 + L4, -H3}, A{L1 + L4 + L3 - L2, -H3 - H1};
    const double xe = L1 + L4 + L3;
    PartDrawing d;

    // Front view.
    d.outline({{0, H4}, {L1, H4}, P, B, {xe, B.y}, {xe, A.y}, A, Q}, true);
    d.outline({P, Q});
    d.outline({B, A});
    d.thin({Q, B});
    d.thin({P, {0, H4}});
    d.linear_dim({0, H4}, {L1, H4}, Side::above, "L1");
    d.linear_dim(P, {L1, H4}, Side::right, "H4");
    d.linear_dim(B, P, Side::right, "H3").clear_of(xe);
    d.linear_dim(B, Q, Side::left, "H2").clear_of(0);
    d.linear_dim(P, B, Side::above, "L4").clear_of(H4);
    d.linear_dim(B, {xe, B.y}, Side::above, "L3");
    d.linear_dim(A, {xe, A.y}, Side::below, "L2");
    d.linear_dim({xe, A.y}, {xe, B.y}, Side::right, "H1");
    d.aligned_dim(Q, {0, H4}, "a2", 1, true);
    d.aligned_dim(P, Q, "d2", 1, true);
    d.aligned_dim(P, {0, H4}, "c2", 0);
    d.aligned_dim(P, B, "f2", 1, true);
    d.aligned_dim(Q, A, "f1", 1, false);
    d.aligned_dim(B, A, "d1", 0.6, true);

    // Left view: W1 wide at the outlet, W2 at the inlet.
    const double sx = xe + 90 + W1 / 2;
    stacked_side_view(d, sx, {{A.y, B.y, W2, W2}, {B.y, Q.y, W2, W1}, {Q.y, H4, W1, W1}});
    d.linear_dim({sx - W2 / 2, A.y}, {sx + W2 / 2, A.y}, Side::below, "W2");
    d.linear_dim({sx - W1 / 2, H4}, {sx + W1 / 2, H4}, Side::above, "W1");
    return d;
}

// A three-piece connector from the bottom mouth L2 across to the top mouth
// L1 across, H1, H2 and H3 the pieces' heights. The right edge runs L3
// across the whole height (b of it under H3); the left edge from the bottom
// piece's apex L4 across runs to the top mouth (a of its run under H2); the
// bottom piece's cheek is the triangle L2, f2, g2. Across the view the duct
// goes from W1 to W3 over H4, W2 off the bottom mouth's back.
PartDrawing three_section_right_angle_rect_mouth_connector()
{
    const double L1 = 140, L2 = 200, L3 = 160, L4 = 90, H1 = 110, H2 = 120, H3 = 110;
    const double W1 = 150, W2 = 40, W3 = 200, H4 = H1 + H2 + H3, H = H4;
    const double a = H2 * (L2 + L3 - L1 - L4) / (H2 + H3);  // the left edge's run under H2
    // b: the right edge's run under H3, L3 · H3 / H.
    const Pt apex{L4, H1}, top_left{L2 + L3 - L1, H}, top_right{L2 + L3, H};
    const auto right_at = [&](double z) { return Pt{L2 + L3 * z / H, z}; };
    const Pt left_mid{L4 + a, H1 + H2};
    PartDrawing d;

    // Front view.
    d.outline({{0, 0}, {L2, 0}, top_right, top_left, apex}, true);
    d.outline({{L2, 0}, apex, right_at(H1)});
    d.outline({left_mid, right_at(H1 + H2)});
    d.linear_dim({0, 0}, {L2, 0}, Side::below, "L2");
    d.linear_dim({L2, 0}, top_right, Side::below, "L3").clear_of(0);
    d.linear_dim({0, 0}, apex, Side::below, "L4", 2);
    d.linear_dim(top_left, top_right, Side::above, "L1");
    d.linear_dim(right_at(H1 + H2), top_right, Side::above, "b").clear_of(H);
    d.linear_dim({L2, 0}, right_at(H1), Side::right, "H1").clear_of(L2 + L3);
    d.linear_dim(right_at(H1), right_at(H1 + H2), Side::right, "H2").clear_of(L2 + L3);
    d.linear_dim(right_at(H1 + H2), top_right, Side::right, "H3").clear_of(L2 + L3);
    d.aligned_dim({L2, 0}, apex, "f2", 0);
    d.aligned_dim({0, 0}, apex, "g2", 1, true);

    // Left view.
    const double sx = L2 + L3 + 150;
    d.outline({{sx, 0}, {sx + W1, 0}, {sx + W3, H4}, {sx, H4}}, true);
    d.linear_dim({sx, 0}, {sx + W1, 0}, Side::below, "W1");
    d.linear_dim({sx, 0}, {sx + W2, 0}, Side::below, "W2", 2);
    d.linear_dim({sx, H4}, {sx + W3, H4}, Side::above, "W3");
    d.linear_dim({sx + W1, 0}, {sx + W3, H4}, Side::right, "H4");
    d.aligned_dim({sx + W1, 0}, {sx + W3, H4}, "f4", 0);
    return d;
}

// A three-piece staggered connector: the lower piece from the bottom mouth
// L1 across, its upright side H1 high, its slant side b1 rising H2 over
// L1 − L4 to the joint a1, which runs L4 from the point at H2 to the one at
// H1; the middle piece leans L3 across over H3 (its left edge a3) and W1 +
// W2 across the other way, where the mouths W1 and W2 wide stand side by
// side; the upper piece rises H4. L2 is the whole length across.
PartDrawing three_section_staggered_rect_mouth_connector()
{
    const double L1 = 160, L3 = 170, L4 = 110, H1 = 80, H2 = 150, H3 = 130, H4 = 110, W1 = 110, W2 = 90;
    const Pt low{L1 - L4, H2}, high{L1, H1}, low2 = Pt{L3, H2 + H3}, high2 = Pt{L1 + L3, H1 + H3};
    PartDrawing d;

    // Front view.
    d.outline({{0, 0}, {L1, 0}, high, high2, high2 + Pt{0, H4}, low2 + Pt{0, H4}, low2, low}, true);
    d.outline({low, high});
    d.outline({low2, high2});
    d.linear_dim({0, 0}, {L1, 0}, Side::below, "L1");
    d.linear_dim({0, 0}, high2, Side::below, "L2", 2);
    d.linear_dim(low, high, Side::below, "L4").clear_of(0).row(3);
    d.linear_dim({0, 0}, low2 + Pt{0, H4}, Side::above, "L3").clear_of(high2.y + H4);
    d.linear_dim({L1, 0}, high, Side::right, "H1");
    d.linear_dim({0, 0}, low, Side::left, "H2");
    d.linear_dim(low, low2, Side::left, "H3").clear_of(0);
    d.linear_dim(low2, low2 + Pt{0, H4}, Side::left, "H4").clear_of(0);
    d.aligned_dim(low, high, "a1", 1, false);
    d.aligned_dim({0, 0}, low, "b1", 1, false);
    d.aligned_dim(low, low2, "a3", 1, true);

    // Plan: the bottom mouth W1 deep and the top mouth W2 deep beside it.
    const double py = -150 - W1;
    const auto box = [&](double x0, double y0, double depth) {
        d.outline({{x0, py + y0}, {x0 + L1, py + y0}, {x0 + L1, py + y0 + depth}, {x0, py + y0 + depth}}, true);
    };
    box(0, 0, W1);
    box(L3, -W2, W2);
    d.outline({{0, py + W1}, {L3, py}});
    d.outline({{L1, py}, {L1 + L3, py - W2}});
    d.linear_dim({0, py}, {0, py + W1}, Side::left, "W1");
    d.linear_dim({L1 + L3, py - W2}, {L1 + L3, py}, Side::right, "W2");
    return d;
}

// A right-angle elbow in four mitred pieces (15, 30, 30, 15 degrees about
// the centre-line radius R) whose section grows from H at one mouth to L at
// the other; the plate t thick, a1 and a2 the mouths inside, B half a middle
// piece's centre line. Beside it the pieces straightened into one frustum
// 6B long from a1 to a2: its sides D long at α to the base, cut by the
// joints into c4 (inner) and d4 (outer) at the a2 end, and so on.
PartDrawing four_section_varying_right_angle_elbow()
{
    const double L = 200, H = 120, R = 300, t = 8;  // t exaggerated to show the wall
    const double a1 = H - 2 * t, a2 = L - 2 * t, B = R * tan_deg(15);
    const double alpha = atan2_deg(B * 12, a2 - a1);
    const Pt O{0, 0};
    PartDrawing d;

    // Front view: the joints on the radial lines at 15, 45 and 75 degrees.
    const double rj = R / cos_deg(15);
    std::vector<Pt> inner{{R - H / 2, 0}}, outer{{R + H / 2, 0}};
    for (const int k : {1, 3, 5}) {
        const double half = (H + (L - H) * k / 6.0) / 2 / cos_deg(15), at = 15.0 * k;
        inner.push_back(polar(O, rj - half, at));
        outer.push_back(polar(O, rj + half, at));
    }
    inner.push_back({0, R - L / 2});
    outer.push_back({0, R + L / 2});
    d.outline(inner);
    d.outline(outer);
    for (std::size_t k = 0; k < inner.size(); ++k)
        d.outline({inner[k], outer[k]});
    d.centre_line({R, 0}, {R, B});
    for (const int k : {1, 3})
        d.centre_line(polar(O, rj, 15.0 * k), polar(O, rj, 15.0 * (k + 2)));
    d.centre_line(polar(O, rj, 75), {0, R});
    d.centre_line(O, {R - H / 2 - 10, 0});
    d.centre_line(O, {0, R - L / 2 - 10});
    d.hidden({{R - H / 2 + t, 0}, along(inner[0], inner[1], 0.9) + Pt{t, 0}});
    d.thickness({R - H / 2 + t / 2, B * 0.35}, 200);
    d.linear_dim(inner[0], outer[0], Side::below, "H", 2);
    d.linear_dim({R - H / 2 + t, 0}, {R + H / 2 - t, 0}, Side::below, "a1");
    d.linear_dim(inner.back(), outer.back(), Side::left, "L", 2);
    d.linear_dim(inner.back() + Pt{0, t}, outer.back() - Pt{0, t}, Side::right, "a2");
    d.radius_dim(O, R, 45, "R");
    d.aligned_dim({R, 0}, {R, B}, "B", 1, false);

    // The straightened frustum, a2 at its base.
    const double x0 = R + L / 2 + 150, zt = 6 * B;
    const Pt bl{x0 - a2 / 2, 0}, br{x0 + a2 / 2, 0}, tl{x0 - a1 / 2, zt}, tr{x0 + a1 / 2, zt};
    d.development({bl, br, tr, tl}, true);
    d.centre_line({x0, 0}, {x0, zt});
    const auto side_x = [&](double z, double sign) { return x0 + sign * (a2 / 2 - (a2 - a1) / 2 * z / zt); };
    for (const int k : {1, 3, 5}) {
        // The joints lean 15 degrees, alternately, through the centre line at kB.
        const double zc = B * k, lean = (k == 3 ? -1.0 : 1.0) * tan_deg(15);
        const double hl = side_x(zc, -1) - x0, hr = side_x(zc, 1) - x0;
        d.thin({{x0 + hl, zc + hl * lean}, {x0 + hr, zc + hr * lean}});
    }
    d.aligned_dim(bl, tl, "D", 2, true);
    d.angle_dim(bl, 0, alpha, 45, "α");
    const double hl1 = side_x(B, -1) - x0, hr1 = side_x(B, 1) - x0;
    d.aligned_dim(bl, {x0 + hl1, B + hl1 * tan_deg(15)}, "c4", 1, true);
    d.aligned_dim(br, {x0 + hr1, B + hr1 * tan_deg(15)}, "d4", 1, false);
    return d;
}

// A right-angle elbow that turns its section as it bends: the upright first
// piece from the top mouth L1 by H2, its joint H4 below the mouth on the
// side away from the outlet and H3 on the near side; the level last piece
// H2 high and L1 across, its outlet L4 from the first piece's far side, its
// joint L3 from the outlet along the bottom and L2 along the top; the
// middle piece a transition between the two joints. On the plates' inner
// faces (T in; t2 and t1 the joints' allowances) c is the first piece's far
// plate, d the last piece's bottom plate, g and e the joints' edges across
// the side plates; the middle piece's back plate is h high between its
// edges a and b, its side plates split on f, the throat plate edged by j
// and split on i.
PartDrawing right_angle_turned_three_section_rect_elbow()
{
    const double L1 = 140, H2 = 110, H3 = 90, H4 = 130, H1 = 300, L2 = 130, L3 = 190, L4 = 360, T = 8;  // T exaggerated
    const double b = L1 - 2 * T, yc = H2 / 2;  // t1 and t2: where the joints cross the inner faces
    const auto joint1 = [&](double x) { return -H4 + (H4 - H3) * x / L1; };            // its height at x
    const auto joint2 = [&](double z) { return L4 - L3 + (L3 - L2) * (z + H1) / H2; };  // its x at height z
    // The middle piece on the inner faces: the first joint's far and near
    // edges (a across), the second joint's bottom and top edges (b across).
    const auto far = [&](double y) { return P3{T, y, joint1(T)}; };
    const auto near = [&](double y) { return P3{L1 - T, y, joint1(L1 - T)}; };
    const auto bottom = [&](double y) { return P3{joint2(-H1 + T), y, -H1 + T}; };
    const auto top = [&](double y) { return P3{joint2(-H1 + H2 - T), y, -H1 + H2 - T}; };
    const double y0 = T, y1 = H2 - T, w0 = yc - b / 2, w1 = yc + b / 2;
    PartDrawing d;

    // Front view.
    d.outline({{0, 0}, {L1, 0}, {L1, -H3}, {0, -H4}}, true);
    d.outline({{0, -H4}, {L4 - L3, -H1}, {L4, -H1}, {L4, -H1 + H2}, {L4 - L2, -H1 + H2}, {L1, -H3}});
    d.outline({{L4 - L3, -H1}, {L4 - L2, -H1 + H2}});
    d.hidden({{T, 0}, {T, joint1(T)}});
    d.hidden({{L1 - T, 0}, {L1 - T, joint1(L1 - T)}});
    d.hidden({{joint2(-H1 + T), -H1 + T}, {L4, -H1 + T}});
    d.thickness({L4 - 40, -H1 + T / 2}, -60, "T");
    d.linear_dim({T, 0}, {T, joint1(T)}, Side::right, "c", 0);
    d.linear_dim({joint2(-H1 + T), -H1 + T}, {L4, -H1 + T}, Side::above, "d", 0);
    d.linear_dim({0, 0}, {L1, 0}, Side::above, "L1");
    d.linear_dim({0, 0}, {0, -H4}, Side::left, "H4");
    d.linear_dim({L1, 0}, {L1, -H3}, Side::right, "H3");
    d.linear_dim({0, 0}, {L4 - L3, -H1}, Side::left, "H1", 2);
    d.linear_dim({L4, -H1}, {L4, -H1 + H2}, Side::right, "H2");
    d.linear_dim({L4 - L2, -H1 + H2}, {L4, -H1 + H2}, Side::above, "L2");

    // Plan: the first piece H2 deep, the last piece L1 across about the same
    // middle line, the throat plate between them on top.
    const double py = -H1 - 70 - (yc + L1 / 2);
    const auto pl = [&](double x, double y) { return Pt{x, py + y}; };
    d.outline({pl(0, 0), pl(L1, 0), pl(L1, H2), pl(0, H2)}, true);
    d.outline({pl(L1, 0), pl(L4 - L2, yc - L1 / 2), pl(L4, yc - L1 / 2), pl(L4, yc + L1 / 2), pl(L4 - L2, yc + L1 / 2),
               pl(L1, H2)});
    d.outline({pl(L4 - L2, yc - L1 / 2), pl(L4 - L2, yc + L1 / 2)});
    d.outline({pl(0, 0), pl(L4 - L3, yc - L1 / 2)});
    d.outline({pl(0, H2), pl(L4 - L3, yc + L1 / 2)});
    d.hidden({pl(L4 - L3, yc - L1 / 2), pl(L4 - L3, yc + L1 / 2)});
    d.hidden({pl(T, T), pl(L1 - T, T), pl(L1 - T, H2 - T), pl(T, H2 - T)}, true);
    d.linear_dim(pl(0, 0), pl(0, H2), Side::left, "H2");
    d.linear_dim(pl(T, T), pl(L1 - T, T), Side::above, "b", 0);
    d.linear_dim(pl(L1 - T, T), pl(L1 - T, H2 - T), Side::left, "a", 0);
    d.linear_dim(pl(L4 - L3, yc - L1 / 2), pl(L4, yc - L1 / 2), Side::below, "L3");
    d.linear_dim(pl(0, 0), pl(L4, yc - L1 / 2), Side::below, "L4", 2);

    // The middle piece laid out from its throat edge j: a side plate (g from
    // the first joint, e from the second, split on f), the back plate h high,
    // the other side plate, the throat plate split on i.
    const auto band = flat_plate::levelled(flat_plate::develop({near(y0), far(y0), far(y1), near(y1), near(y0)},
                                       {top(w0), bottom(w0), bottom(w1), top(w1), top(w0)}, {}, 90,
                                       {true, false, false, false}),
                               {-20, py - 110 + std::min(0.0, yc - L1 / 2)});
    flat_plate::draw_band(d, band);
    flat_plate::draw_diagonals(d, band, {0, 2, 3});
    flat_plate::mark_diagonal(d, band, 0, "f");
    flat_plate::mark_diagonal(d, band, 3, "i");
    d.aligned_dim(band.bottom[0], band.bottom[1], "g", 0);
    d.aligned_dim(band.top[1], band.top[0], "e", 0);
    d.aligned_dim(band.bottom[4], band.top[4], "j", 0);
    d.aligned_dim(along(band.bottom[1], band.bottom[2], 0.5), along(band.top[1], band.top[2], 0.5), "h", 0);
    return d;
}

// A trouser tee: the top mouth L1 over two legs L2 wide whose mouths stand
// L3 apart, `whole` high, the crotch `to_crotch` below the top. On the
// plates' inner faces (T in) the crotch stands A over the leg mouths; the
// crotch edge d2 runs there from the gap widened by T (`b_from_top`) or on
// the outer face from the gap L3; d1 is the outer side edge. In
// the left view the depth narrows from a (top, inside) to b (legs, inside),
// c at the crotch level, the side edges d3 above it and d4 below; B is the
// inset at the crotch from the top mouth (`b_from_top`) or from the legs.
void trouser_tee(PartDrawing& d, const char* whole_letter, const char* crotch_letter, bool b_from_top)
{
    const double L1 = 260, L2 = 120, L3 = 100, whole = 300, to_crotch = 170, T = 8;  // T exaggerated
    const double a = L1 - 2 * T, b = L2 - 2 * T, A = (whole - to_crotch) * (L3 + 2 * T) / L3;
    const double B = b_from_top ? (whole - A) * (a - b) / (whole * 2) : (a - b) * (whole - A) / (whole * 2);
    const double c = b_from_top ? a - 2 * B : b + 2 * B;
    const double xo = L3 / 2 + L2, zc = whole - to_crotch;

    // Front view.
    d.outline({{-L1 / 2, whole}, {L1 / 2, whole}, {xo, 0}, {L3 / 2, 0}, {0, zc}, {-L3 / 2, 0}, {-xo, 0}}, true);
    d.hidden({{L3 / 2 + T, 0}, {0, A}, {-L3 / 2 - T, 0}});
    d.centre_line({0, 0}, {0, whole});
    d.linear_dim({-L1 / 2, whole}, {L1 / 2, whole}, Side::above, "L1");
    d.linear_dim({L3 / 2, 0}, {xo, 0}, Side::below, "L2");
    d.linear_dim({-L3 / 2, 0}, {L3 / 2, 0}, Side::below, "L3");
    d.linear_dim({-xo, 0}, {-L1 / 2, whole}, Side::left, whole_letter);
    d.linear_dim({0, zc}, {L1 / 2, whole}, Side::right, crotch_letter, 2).clear_of(xo);
    d.linear_dim({0, 0}, {0, A}, Side::right, "A", 0).row(0.4);
    d.aligned_dim({L1 / 2, whole}, {xo, 0}, "d1", 1, true);
    if (b_from_top)  // the crotch edge d2 on the inner face, else on the outer
        d.aligned_dim({-L3 / 2 - T, 0}, {0, A}, "d2", 1, true);
    else
        d.aligned_dim({-L3 / 2, 0}, {0, zc}, "d2", 1, true);
    d.thickness(along({L1 / 2, whole}, {xo, 0}, 0.3) + Pt{-T * 0.5, 0}, 200, "T");
    d.hidden(std::vector<Pt>{along({L1 / 2, whole}, {xo, 0}, 0.0) + Pt{-T, 0}, Pt{xo - T, 0}});

    // Left view: the depth inside, narrowing from a to b.
    const double sx = xo + 120 + a / 2, zA = A;
    const Pt top_r{sx + a / 2, whole}, crotch_r{sx + c / 2, zA}, leg_r{sx + b / 2, 0};
    d.outline({{sx - a / 2, whole}, top_r, crotch_r, leg_r, {sx - b / 2, 0}, {sx - c / 2, zA}}, true);
    d.thin({{sx - c / 2, zA}, crotch_r});
    d.centre_line({sx, 0}, {sx, whole});
    d.linear_dim({sx - a / 2, whole}, top_r, Side::above, "a");
    d.linear_dim({sx - b / 2, 0}, leg_r, Side::below, "b");
    d.linear_dim({sx - c / 2, zA}, crotch_r, Side::above, "c", 0).row(0.6);
    if (b_from_top)
        d.linear_dim(crotch_r, top_r, Side::above, "B").clear_of(whole);
    else
        d.linear_dim(leg_r, crotch_r, Side::below, "B").clear_of(0);
    d.aligned_dim(crotch_r, top_r, "d3", 1, false);
    d.aligned_dim(leg_r, crotch_r, "d4", 1, false);
}

// The square-mouthed trouser tee: H2 the whole height, H1 down to the crotch.
PartDrawing square_mouth_trouser_tee()
{
    PartDrawing d;
    trouser_tee(d, "H2", "H1", true);
    return d;
}

// The rectangular-mouthed one: H1 the whole height, H2 down to the crotch.
PartDrawing rect_mouth_trouser_tee()
{
    PartDrawing d;
    trouser_tee(d, "H1", "H2", false);
    return d;
}

// A square branch L by L standing on the ridge of a square main duct L1 by
// L1 that lies corner-up, its sides along and across the ridge. The main
// duct's faces fall at 45 degrees, so the branch's faces across the ridge
// are H high at their middle lines and a = H + L/2 at their outer edges;
// the hole runs L along the ridge and L/2 times the square root of 2
// (0.707 L) down each face, c its diagonal on one face. The main duct's
// development, cut along its bottom corner, has the ridge as its centre
// line, L2 from either edge; b runs from the hole's edge to that edge.
PartDrawing square_mouth_right_angle_tee()
{
    const double L = 100, L1 = 120, H = 130, L2 = 2 * L1, length = 320;
    const double k = L1 / std::sqrt(2.0);  // the main duct's corners off its axis
    const double slope = L / std::sqrt(2.0);  // the hole's run down one face
    const double x0 = -length / 2, x1 = length / 2;
    PartDrawing d;

    // Front view: the main duct along x, its ridge at z = 0.
    d.outline({{x0, 0}, {-L / 2, 0}});
    d.outline({{L / 2, 0}, {x1, 0}});
    d.outline({{x0, -2 * k}, {x1, -2 * k}});
    d.outline({{x0, 0}, {x0, -2 * k}});
    d.outline({{x1, 0}, {x1, -2 * k}});
    d.outline({{x0, -k}, {x1, -k}});  // the near corner, in front of the axis
    d.outline({{-L / 2, -L / 2}, {-L / 2, H}, {L / 2, H}, {L / 2, -L / 2}}, true);
    d.hidden({{-L / 2, 0}, {L / 2, 0}});
    d.centre_line({0, -2 * k}, {0, H});
    d.linear_dim({-L / 2, H}, {L / 2, H}, Side::above, "L");
    d.linear_dim({L / 2, 0}, {L / 2, H}, Side::right, "H");
    d.linear_dim({L / 2, -L / 2}, {L / 2, H}, Side::right, "a", 2);

    // Left view: the main duct's section corner-up, the branch on its ridge.
    const double sx = x1 + 70 + k;
    d.outline({{sx, 0}, {sx + k, -k}, {sx, -2 * k}, {sx - k, -k}}, true);
    d.outline({{sx - L / 2, -L / 2}, {sx - L / 2, H}, {sx + L / 2, H}, {sx + L / 2, -L / 2}});
    d.centre_cross({sx, -k}, k);
    d.aligned_dim({sx, -2 * k}, {sx + k, -k}, "L1", 1, false);

    // The main duct laid out below the front view, from its centre line (the
    // ridge) to one edge: the fold at the side corner thin, the hole's half
    // on the face next to the ridge.
    const double y0 = -2 * k - 90, y1 = y0 - L2;
    d.development({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}});
    d.centre_line({x0, y0}, {x1, y0});
    d.thin({{x0, y0 - L1}, {x1, y0 - L1}});
    d.development({{-L / 2, y0}, {-L / 2, y0 - slope}, {L / 2, y0 - slope}, {L / 2, y0}});
    d.aligned_dim({-L / 2, y0 - slope}, {L / 2, y0}, "c", 0);
    d.linear_dim({L / 2, y0 - slope}, {L / 2, y1}, Side::right, "b", 0.8);
    d.linear_dim({x0, y0}, {x0, y1}, Side::left, "L2");

    // The branch laid out right of it: the faces across the ridge H high at
    // their middle lines and a at their edges, those along it a high throughout.
    const Pt o{x1 + 80, y1};
    d.strip({.origin = o,
             .length = 4 * L,
             .height = [&](double u) {
                 const double f = std::fmod(u * 4, 2.0);  // faces: across, along, across, along
                 return f < 1 ? H + L / 2 - L * (0.5 - std::fabs(f - 0.5)) : H + L / 2;
             },
             .parts = 8,
             .numbers = std::vector<std::string>(9, "")});
    d.linear_dim(o + Pt{L / 2, 0}, o + Pt{L / 2, H}, Side::right, "H", 0.6);
    d.linear_dim(o, o + Pt{0, H + L / 2}, Side::left, "a");
    return d;
}

// A fork tee of rectangular duct: the upright inlet piece from the top mouth
// L1 by L1, H1 high, over two legs that part at the angle α, each spanning
// the whole inlet at the level joint, so that a leg L2 = L1·cos(α/2) wide
// (square to its axis) runs from the inlet's corner on its outer edge; its
// inner edge meets the other leg's on the axis at the crotch. L3 is the
// outer edge from the inlet's corner to the mouth, square to the leg; c the
// inner edge from the crotch to the mouth; a1 and b1 the same edges on the
// plates' inner faces, T in; H2 the legs' height to the lowest corner of
// their mouths, e = H1 + H2 in all. In the left view both plates of the legs
// lean at β, the front one L4 long to the mouth (square to the leg), its
// inner face b2, the back one's inner face d; H3 and H4 are the heights of
// the front and the back plate.
PartDrawing rect_mouth_fork_tee()
{
    const double L1 = 160, alpha = 70, h = alpha / 2, L2 = L1 * cos_deg(h), L3 = 200, H1 = 110, T = 8;  // T exaggerated
    const Pt u{sin_deg(h), -cos_deg(h)}, n{-cos_deg(h), -sin_deg(h)};  // the right leg's axis, and in towards the axis
    const double H2 = L3 * cos_deg(h) + L2 * sin_deg(h);
    const Pt A{L1 / 2, H2}, O = A + u * L3, I = O + n * L2;  // the inlet's corner, the mouth's outer and inner corners
    const Pt C = meet(I, u, {0, 0}, {0, 1});             // the crotch
    const Pt up{0, 1}, level{1, 0};
    // The inner faces: of the outer plate from the level joint, of the inner
    // plate from where it meets the other leg's on the axis, both to the mouth.
    const Pt a1_top = meet(A + n * T, u, {0, H2}, level), a1_end = meet(A + n * T, u, O, n);
    const Pt b1_top = meet(I - n * T, u, {0, 0}, up), b1_end = meet(I - n * T, u, O, n);
    PartDrawing d;

    // Front view, the legs mirrored about the axis; the seam where the legs'
    // front plates meet runs up the axis from the crotch to the joint.
    const auto m = [](Pt p) { return Pt{-p.x, p.y}; };
    d.outline({m(A), {-L1 / 2, H2 + H1}, {L1 / 2, H2 + H1}, A, O, I, C, m(I), m(O)}, true);
    d.outline({m(A), A});
    d.outline({C, {0, H2}});
    d.hidden({{L1 / 2 - T, H2 + H1}, {L1 / 2 - T, H2}});
    d.hidden({a1_top, a1_end});
    d.hidden({b1_top, b1_end});
    d.thickness({L1 / 2 - T / 2, H2 + H1 * 0.55}, 0, "T");
    d.angle_dim(C, -90 - h, alpha, 32, "α");
    d.linear_dim({-L1 / 2, H2 + H1}, {L1 / 2, H2 + H1}, Side::above, "L1");
    d.aligned_dim(O, I, "L2", 1, true);
    d.aligned_dim(A, O, "L3", 1, true);
    d.aligned_dim(C, I, "c", 1, false);
    d.aligned_dim(a1_top, a1_end, "a1", 0);
    d.aligned_dim(b1_top, b1_end, "b1", 0);
    d.aligned_dim(b1_end, a1_end, "b", 0);  // the leg inside, L2 - 2T
    d.linear_dim(m(I), m(A), Side::left, "H2").clear_of(m(O).x);
    d.linear_dim(m(A), {-L1 / 2, H2 + H1}, Side::left, "H1").clear_of(m(O).x);
    d.linear_dim(m(I), {-L1 / 2, H2 + H1}, Side::left, "e", 2).clear_of(m(O).x);

    // Left view, level with the front view: the inlet L1 deep, a its inside;
    // the legs' plates leaning at β from the level joint, the mouth square to
    // them, the back plate's mouth corner as low as the front view's mouth.
    const double beta = 60, L4 = H2 / sin_deg(beta) - L1 * cos_deg(beta), sx = O.x + 170 + L1 / 2;
    const Pt w{cos_deg(beta), -sin_deg(beta)}, into{-sin_deg(beta), -cos_deg(beta)};  // down the legs; from the front plate in
    const Pt F{sx + L1 / 2, H2}, B{sx - L1 / 2, H2}, MF = F + w * L4, MB = B + w * (L4 + L1 * cos_deg(beta));
    const Pt top_f{sx + L1 / 2, H2 + H1}, top_b{sx - L1 / 2, H2 + H1};
    d.outline({top_b, top_f, F, MF, MB, B}, true);
    d.outline({B, F});
    d.hidden({top_b + Pt{T, 0}, B + Pt{T, 0}});
    d.hidden({top_f - Pt{T, 0}, F - Pt{T, 0}});
    const Pt b2_top = meet(F + into * T, w, F, level), b2_end = meet(F + into * T, w, MF, into);
    const Pt d_top = meet(B - into * T, w, B, level), d_end = meet(B - into * T, w, MF, into);
    d.hidden({b2_top, b2_end});
    d.hidden({d_top, d_end});
    d.thin({F, F + Pt{L4 * 0.55, 0}});
    d.angle_dim(F, -beta, beta, 50, "β");
    d.aligned_dim(F, MF, "L4", 1, true);
    d.aligned_dim(b2_top, b2_end, "b2", 0);
    d.aligned_dim(d_top, d_end, "d", 0);
    d.linear_dim(top_b + Pt{T, 0}, top_f - Pt{T, 0}, Side::above, "a");
    d.linear_dim(MF, F, Side::right, "H3").clear_of(MF.x);
    d.linear_dim(MB, B, Side::left, "H4").clear_of(B.x);
    return d;
}

const DrawingEntry drawings[] = {
    {"two_section_right_angle_rect_elbow", two_section_right_angle_rect_elbow},
    {"square_hopper", square_hopper},
    {"two_section_right_angle_square_elbow", two_section_right_angle_square_elbow},
    {"two_section_rect_mouth_oblique_hopper", two_section_rect_mouth_oblique_hopper},
    {"two_section_square_any_angle_elbow", two_section_square_any_angle_elbow},
    {"three_section_rect_connector", three_section_rect_connector},
    {"three_section_right_angle_turned_rect_elbow", three_section_right_angle_turned_rect_elbow},
    {"three_section_right_angle_rect_mouth_connector", three_section_right_angle_rect_mouth_connector},
    {"three_section_staggered_rect_mouth_connector", three_section_staggered_rect_mouth_connector},
    {"four_section_varying_right_angle_elbow", four_section_varying_right_angle_elbow},
    {"right_angle_turned_three_section_rect_elbow", right_angle_turned_three_section_rect_elbow},
    {"square_mouth_trouser_tee", square_mouth_trouser_tee},
    {"rect_mouth_trouser_tee", rect_mouth_trouser_tee},
    {"square_mouth_right_angle_tee", square_mouth_right_angle_tee},
    {"rect_mouth_fork_tee", rect_mouth_fork_tee},
};

}  // namespace

std::span<const DrawingEntry> flat_plate_fitting_drawings() { return drawings; }

}  // namespace sheet
