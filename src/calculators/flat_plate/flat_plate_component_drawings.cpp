// The part drawings of the flat-plate component window, one function per
// page, each drawn in proportion from one set of dimensions written in it:
// front view with the plan below it, and the development laid out from the
// true lengths the page computes.
#include <algorithm>
#include <cmath>

#include "calculators/flat_plate/flat_plate_drawing_parts.h"
#include "core/part_drawing.h"

namespace sheet {

namespace {

using flat_plate::P3;
using flat_plate::develop;
using flat_plate::draw_diagonals;
using flat_plate::mark_diagonal;
using flat_plate::levelled;
using flat_plate::levelled_centred;
using flat_plate::pyramid_fan;
using flat_plate::draw_band;
using flat_plate::front;
using flat_plate::plan;

// The corners of a regular polygon of `sides` corners on radius r at height
// z, the first at `start` degrees, closed (the first repeated at the end).
std::vector<P3> ring(int sides, double r, double z, double start = 0)
{
    std::vector<P3> out;
    for (int k = 0; k <= sides; ++k)
        out.push_back({r * cos_deg(start + 360.0 * k / sides), r * sin_deg(start + 360.0 * k / sides), z});
    return out;
}

// A regular triangular pyramid, one corner to the right so that its corner
// edge lies in the front view's plane. R is the corner radius; the wall's
// inner face meets that section in the line from H1 on the axis to L on the
// base, which is laid out as b; a is the side of the inner base triangle.
PartDrawing regular_triangular_pyramid()
{
    const double W = 300, H = 300, t = 14;  // t exaggerated to show the wall
    const double R = W / 2 / cos_deg(30), theta = atan2_deg(R, H);
    const double H1 = H - t / sin_deg(theta), L1 = t / cos_deg(theta), L = R - L1;
    PartDrawing d;

    // Front view.
    d.outline({{-R / 2, 0}, {R, 0}, {0, H}}, true);
    d.hidden({{0, H1}, {L, 0}});
    d.centre_line({0, 0}, {0, H});
    d.angle_dim({0, H}, -90, theta, 110, "θ");
    d.linear_dim({-R / 2, 0}, {0, H}, Side::left, "H");
    d.linear_dim({0, H1}, {R, 0}, Side::right, "H1");
    d.linear_dim({0, 0}, {L, 0}, Side::below, "L");
    d.linear_dim({L, 0}, {R, 0}, Side::below, "L1");
    d.thickness(along(Pt{0, H}, Pt{R, 0}, 0.55) + Pt{-t * 0.45, -t * 0.3}, 60);

    // Plan: the base triangle, the inner face's one hidden.
    const double py = -W / 2 - 90;
    std::vector<Pt> outer, inner;
    for (int k = 0; k < 3; ++k) {
        outer.push_back(plan({R * cos_deg(120 * k), R * sin_deg(120 * k), 0}, py));
        inner.push_back(plan({L * cos_deg(120 * k), L * sin_deg(120 * k), 0}, py));
    }
    d.outline(outer, true);
    d.hidden(inner, true);
    for (const Pt& c : outer)
        d.outline({{0, py}, c});
    d.centre_cross({0, py}, R * 0.35);
    d.linear_dim(outer[2], outer[1], Side::left, "W");
    d.linear_dim({0, py}, outer[0], Side::below, "R").clear_of(py - W / 2);

    // Development of the inner faces: three triangles b, b, a about the apex.
    const auto band = pyramid_fan(ring(3, L, 0), {0, 0, H1}, {R + 350, H + 20});
    draw_band(d, band);
    d.aligned_dim(band.bottom[0], band.top[0], "b", 1, true);
    d.aligned_dim(band.bottom[1], band.bottom[2], "a", 1, false);
    return d;
}

// A regular square pyramid seen square to a side, so that the side faces
// show in section at θ to the axis. The faces are laid out on the inner
// skin, t in from the outer along their normal: the inner base square has
// the side a, the inner corner edge is b.
PartDrawing regular_square_pyramid()
{
    const double W = 300, H = 280, t = 14;  // t exaggerated to show the wall
    const double theta = atan2_deg(W / 2, H);
    const double H1 = H - t / sin_deg(theta), L = W / 2 - t / cos_deg(theta);
    PartDrawing d;

    // Front view: the side faces in section, their inner skins hidden.
    d.outline({{-W / 2, 0}, {W / 2, 0}, {0, H}}, true);
    d.hidden({{-L, 0}, {0, H1}, {L, 0}});
    d.centre_line({0, 0}, {0, H});
    d.linear_dim({-W / 2, 0}, {0, H}, Side::left, "H");
    d.thickness(along(Pt{0, H}, Pt{W / 2, 0}, 0.5) + Pt{-t * 0.5, -t * 0.3}, 45);

    // Plan: the base square, the corner edges, the inner square a hidden.
    const double py = -W / 2 - 80;
    const auto outer = ring(4, W / std::sqrt(2.0), 0, 45), inner = ring(4, L * std::sqrt(2.0), 0, 45);
    std::vector<Pt> o, i;
    for (int k = 0; k < 4; ++k) {
        o.push_back(plan(outer[k], py));
        i.push_back(plan(inner[k], py));
    }
    d.outline(o, true);
    d.hidden(i, true);
    d.outline({o[0], o[2]});
    d.outline({o[1], o[3]});
    d.linear_dim(o[2], o[3], Side::below, "W");
    d.linear_dim(i[0], i[3], Side::right, "a").clear_of(W / 2);

    // Development of the inner faces: four triangles b, b, a about the apex.
    const auto band = pyramid_fan(inner, {0, 0, H1}, {W / 2 + 330, H});
    draw_band(d, band);
    d.aligned_dim(band.bottom[0], band.top[0], "b", 1, true);
    d.aligned_dim(band.bottom[2], band.bottom[3], "a", 1, false);
    return d;
}

// A regular hexagonal pyramid, two corners to the left and right. The base
// side W is also the corner radius, so a = W is each face's base in the
// development and the horizontal run of the corner edge b.
PartDrawing regular_hexagonal_pyramid()
{
    const double W = 160, H = 300;
    PartDrawing d;

    // Front view: the corner edges to the six corners.
    d.outline({{-W, 0}, {W, 0}, {0, H}}, true);
    d.outline({{-W / 2, 0}, {0, H}, {W / 2, 0}});
    d.centre_line({0, 0}, {0, H});
    d.linear_dim({-W, 0}, {0, H}, Side::left, "H");

    // Plan: the hexagon and its corner edges.
    const double py = -W - 80;
    const auto base = ring(6, W, 0);
    std::vector<Pt> o;
    for (int k = 0; k < 6; ++k) {
        o.push_back(plan(base[k], py));
        d.outline({{0, py}, o.back()});
    }
    d.outline(o, true);
    d.linear_dim(o[4], o[5], Side::below, "W");

    // Development: six triangles b, b, a about the apex.
    const auto band = pyramid_fan(base, {0, 0, H}, {W + 340, H});
    draw_band(d, band);
    d.aligned_dim(band.bottom[0], band.top[0], "b", 1, true);
    d.aligned_dim(band.bottom[3], band.bottom[4], "a", 1, false);
    return d;
}

// Points of a view of a list of part points.
std::vector<Pt> plan_of(const std::vector<P3>& points, double y0)
{
    return projected(points, [&](P3 p) { return plan(p, y0); });
}

// A square frustum seen square to a side. The laid-out faces stand t·cos θ
// in from the outer corners on both mouths and H − t·sin θ high, as the
// page's formulas put them: bottom a, top b, corner edge c, face diagonal d.
PartDrawing square_frustum()
{
    const double W = 180, L = 340, H = 240, t = 12;  // t exaggerated to show the wall
    const double theta = atan2_deg((L - W) / 2, H);
    const double a = L - t * cos_deg(theta) * 2, b = W - t * cos_deg(theta) * 2, h = H - t * sin_deg(theta);
    PartDrawing d;

    // Front view: the side faces in section, the laid-out line hidden.
    d.outline({{-L / 2, 0}, {L / 2, 0}, {W / 2, H}, {-W / 2, H}}, true);
    d.hidden({{-a / 2, 0}, {-b / 2, h}, {b / 2, h}, {a / 2, 0}});
    d.centre_line({0, 0}, {0, H});
    d.linear_dim({-W / 2, H}, {W / 2, H}, Side::above, "W");
    d.linear_dim({-L / 2, 0}, {-W / 2, H}, Side::left, "H");
    d.thickness(along(Pt{-W / 2, H}, Pt{-L / 2, 0}, 0.6) + Pt{t * 0.5, 0}, 20);
    d.thin({{W / 2, H}, {W / 2, H * 0.45}});  // the axis's direction at the top corner, for θ
    d.angle_dim({W / 2, H}, -90, theta, H * 0.42, "θ");

    // Plan: both mouths, the corner edges.
    const double py = -L / 2 - 70;
    const auto bottom = ring(4, L / std::sqrt(2.0), 0, 45), top = ring(4, W / std::sqrt(2.0), H, 45);
    const auto ob = plan_of(bottom, py), ot = plan_of(top, py);
    d.outline(ob, true);
    d.outline(ot, true);
    for (int k = 0; k < 4; ++k)
        d.outline({ob[k], ot[k]});
    d.linear_dim(ob[2], ob[3], Side::below, "L");

    // Development of the laid-out faces, each split on its diagonal d.
    const auto band = levelled(develop(ring(4, a / std::sqrt(2.0), 0, 225), ring(4, b / std::sqrt(2.0), h, 225), {}, 90),
                               {L / 2 + 90, H + 20});
    draw_band(d, band);
    d.thin({band.bottom[1], band.top[2]});
    d.aligned_dim(band.bottom[1], band.top[2], "d", 0);
    d.aligned_dim(band.bottom[0], band.top[0], "c", 1, true);
    d.aligned_dim(band.bottom[1], band.bottom[2], "a", 1, false);
    d.aligned_dim(band.top[3], band.top[2], "b", 1, false);
    return d;
}

// The three views of a duct between two concentric rectangular mouths, top
// L1 by W1 at H over the bottom L2 by W2: the front view shows the faces on
// the W edges in section (their slant height on `front_slant`), the side
// view those on the L edges (on `side_slant`), the plan both mouths.
void rect_mouth_views(PartDrawing& d, double L1, double W1, double L2, double W2, double H,
                      const char* front_slant, const char* side_slant)
{
    const auto trapezoid = [&](double x0, double bottom, double top) {
        d.outline({{x0 - bottom / 2, 0}, {x0 + bottom / 2, 0}, {x0 + top / 2, H}, {x0 - top / 2, H}}, true);
        d.centre_line({x0, 0}, {x0, H});
    };
    const double wide = std::max(L1, L2) / 2;
    trapezoid(0, L2, L1);
    d.linear_dim({-L1 / 2, H}, {L1 / 2, H}, Side::above, "L1");
    d.linear_dim({-L2 / 2, 0}, {L2 / 2, 0}, Side::below, "L2");
    d.linear_dim({-L2 / 2, 0}, {-L1 / 2, H}, Side::left, "H").clear_of(-wide);
    d.aligned_dim({L2 / 2, 0}, {L1 / 2, H}, front_slant, 1, false);

    // Side view to the right, level with the front view.
    const double sx = wide + 90 + std::max(W1, W2) / 2;
    trapezoid(sx, W2, W1);
    d.linear_dim({sx - W1 / 2, H}, {sx + W1 / 2, H}, Side::above, "W1");
    d.linear_dim({sx - W2 / 2, 0}, {sx + W2 / 2, 0}, Side::below, "W2");
    d.aligned_dim({sx + W2 / 2, 0}, {sx + W1 / 2, H}, side_slant, 1, false);
    for (const double y : {0.0, H})
        d.projector({wide + 20, y}, {sx - std::max(W1, W2) / 2 - 20, y});

    // Plan below the front view.
    const double deep = std::max(W1, W2) / 2, py = -deep - 70;
    const auto rectangle = [&](double l, double w) {
        d.outline({{-l / 2, py - w / 2}, {l / 2, py - w / 2}, {l / 2, py + w / 2}, {-l / 2, py + w / 2}}, true);
    };
    rectangle(L2, W2);
    rectangle(L1, W1);
    for (const double x : {-1.0, 1.0})
        for (const double y : {-1.0, 1.0})
            d.outline({{x * L2 / 2, py + y * W2 / 2}, {x * L1 / 2, py + y * W1 / 2}});
    d.centre_line({-wide, py}, {wide, py});
    d.centre_line({0, py - deep}, {0, py + deep});
}

// A rectangular frustum: slant heights b of the faces on the W edges and a
// of those on the L edges.
PartDrawing rect_frustum()
{
    PartDrawing d;
    rect_mouth_views(d, 200, 120, 340, 240, 220, "b", "a");
    return d;
}

// A rectangular duct with an oblique top rising from H1 to H2 along L. The
// plates' inner faces stand t in: the inner length a and width b, the inner
// heights c on the low end and d on the high end (the top rises t·tan θ
// across each wall); e is the outer height H1 of the low end.
PartDrawing oblique_top_rect_prism()
{
    const double L = 300, W = 160, H1 = 150, H2 = 260, t = 12;  // t exaggerated to show the wall
    const double theta = atan2_deg(H2 - H1, L), c = H1 + t * tan_deg(theta), dd = H2 - t * tan_deg(theta);
    PartDrawing d;

    // Front view: the side plate, the end walls' inner faces hidden.
    d.outline({{0, 0}, {L, 0}, {L, H2}, {0, H1}}, true);
    d.hidden({{t, 0}, {t, c}});
    d.hidden({{L - t, 0}, {L - t, dd}});
    d.thin({{0, H1}, {L * 0.45, H1}});
    d.angle_dim({0, H1}, 0, theta, L * 0.38, "θ");
    d.linear_dim({0, 0}, {L, 0}, Side::below, "L", 2);
    d.linear_dim({t, 0}, {L - t, 0}, Side::below, "a");
    d.linear_dim({0, 0}, {0, H1}, Side::left, "H1");
    d.linear_dim({L, 0}, {L, H2}, Side::right, "H2", 2);
    d.linear_dim({L - t, 0}, {L - t, dd}, Side::right, "d").clear_of(L);
    d.linear_dim({t, 0}, {t, c}, Side::right, "c");
    d.thickness({L - t / 2, H2 * 0.3}, 160);

    // Side view from the left: the low end in front, the top rising behind it.
    const double sx = L + 150;
    d.outline({{sx, 0}, {sx + W, 0}, {sx + W, H2}, {sx, H2}}, true);
    d.outline({{sx, H1}, {sx + W, H1}});
    d.hidden({{sx + t, 0}, {sx + t, H2 - t * tan_deg(theta)}});
    d.hidden({{sx + W - t, 0}, {sx + W - t, H2 - t * tan_deg(theta)}});
    d.centre_line({sx + W / 2, 0}, {sx + W / 2, H2});
    d.linear_dim({sx, H2}, {sx + W, H2}, Side::above, "W");
    d.linear_dim({sx + t, 0}, {sx + W - t, 0}, Side::below, "b");
    d.linear_dim({sx + W, 0}, {sx + W, H1}, Side::right, "e");
    for (const double y : {0.0, H1, H2})
        d.projector({L + 60, y}, {sx - 20, y});
    return d;
}

// A connector between concentric rectangular mouths turned against each
// other, the top long across the front view, the bottom long across the
// side view. Each face is a trapezoid between two parallel edges: h1 is the
// height of those on the L edges, h2 of those on the W edges.
PartDrawing rect_turned_connector()
{
    PartDrawing d;
    rect_mouth_views(d, 300, 140, 180, 280, 220, "h2", "h1");
    return d;
}

// The development's apex: the fold line bottom[i] - top[i] produced past the
// top by the length r.
Pt produced(const flat_plate::Band& band, std::size_t i, double r)
{
    return band.top[i] + unit(band.top[i] - band.bottom[i]) * r;
}

// A square frustum cut by a plane through its bottom edge on the left, at
// the angle a to the top mouth, that leaves the right face at X, F along
// the cut; there the section is d wide. Its sides produced meet at H1 over
// the base W, the top corners R below that apex; b is the whole corner
// edge on the left, c the edge of the oblique mouth from the left corner
// to the right one. The development fans about the produced apex.
PartDrawing oblique_bottom_square_frustum()
{
    const double L = 160, W = 320, H = 260, a = 25;
    const double H1 = H * W / (W - L), theta = atan2_deg(H1 * 2, W);
    const double F = W * sin_deg(theta) / sin_deg(180 - a - theta);
    const double zx = F * sin_deg(a), xx = -W / 2 + F * cos_deg(a);
    const double R = std::sqrt(L * L / 2 + (H1 - H) * (H1 - H));
    PartDrawing d;

    // Front view: the section of the side faces, the cut P-X; the sides
    // produced to the apex and to the base thin.
    const Pt P{-W / 2, 0}, X{xx, zx}, Q{W / 2, 0}, apex{0, H1};
    d.outline({P, X, {L / 2, H}, {-L / 2, H}}, true);
    d.thin({{-L / 2, H}, apex, {L / 2, H}});
    d.thin({X, Q, P});
    d.centre_line({0, 0}, apex);
    d.angle_dim(P, 0, a, 95, "a");
    d.angle_dim(Q, 180 - theta, theta, 60, "θ");
    d.aligned_dim(P, X, "F", 1, true);
    d.linear_dim(P, {-L / 2, H}, Side::left, "H");
    d.linear_dim(Q, apex, Side::right, "H1");
    d.linear_dim({-L / 2, H}, {L / 2, H}, Side::above, "L");

    // Plan: the oblique mouth W by d, the top mouth, the corner edges.
    const double py = -W / 2 - 80;
    const std::vector<P3> mouth{{xx, xx, zx}, {-W / 2, W / 2, 0}, {-W / 2, -W / 2, 0}, {xx, -xx, zx}, {xx, xx, zx}};
    const std::vector<P3> top{{L / 2, L / 2, H}, {-L / 2, L / 2, H}, {-L / 2, -L / 2, H}, {L / 2, -L / 2, H},
                              {L / 2, L / 2, H}};
    const auto om = plan_of(mouth, py), ot = plan_of(top, py);
    d.outline(om, true);
    d.outline(ot, true);
    for (std::size_t k = 0; k < 4; ++k)
        d.outline({om[k], ot[k]});
    d.centre_line({-W / 2, py}, {W / 2, py});
    d.linear_dim(om[1], om[2], Side::left, "W");
    d.linear_dim(om[3], om[0], Side::right, "d").clear_of(W / 2);

    // Development about the produced apex.
    const auto band = levelled(develop(mouth, top, {}, 90), {W / 2 + 110, H1 - 20});
    draw_band(d, band);
    const Pt A = produced(band, 0, R);
    for (std::size_t k = 0; k < band.top.size(); ++k)
        d.thin({band.top[k], A});
    d.aligned_dim(band.top[2], A, "R", 1, false);
    d.aligned_dim(band.bottom[2], band.top[2], "b", 0);
    d.aligned_dim(band.bottom[2], band.bottom[3], "c", 1, false);
    d.aligned_dim(band.bottom[3], band.bottom[4], "d", 1, false);
    return d;
}

// A square duct whose bottom mouth is oblique: the low edge W of the mouth
// sits (W − L1)/2 outside the top square L1 on the left, the mouth rises
// at the angle a over the horizontal run L2 to its far edge W1, V below the
// top. The side faces split on d1 and are laid out in one band with the
// left face; the right face is halved on its middle line c3 (halves a2 over
// b2, diagonal d2), where the band begins and ends.
PartDrawing oblique_bottom_square_frustum_by_face_angle()
{
    const double L1 = 160, H = 300, L2 = 260, a = 20, W = 300, W1 = 220;
    const double xl = -W / 2, xf = xl + L2, zf = L2 * tan_deg(a);
    PartDrawing d;

    // Front view.
    d.outline({{xl, 0}, {xf, zf}, {L1 / 2, H}, {-L1 / 2, H}}, true);
    d.thin({{xl, 0}, {xl + L2 * 0.6, 0}});
    d.angle_dim({xl, 0}, 0, a, L2 * 0.45, "a");
    d.centre_line({0, 0}, {0, H});
    d.linear_dim({-L1 / 2, H}, {L1 / 2, H}, Side::above, "L1");
    d.linear_dim({xl, 0}, {-L1 / 2, H}, Side::left, "H");
    d.linear_dim({xl, 0}, {xf, zf}, Side::below, "L2").clear_of(0);

    // Plan: the oblique mouth W to W1, the top square, the corner edges.
    const double py = -W / 2 - 90;
    const std::vector<P3> mouth{{xf, 0, zf}, {xf, W1 / 2, zf}, {xl, W / 2, 0}, {xl, -W / 2, 0}, {xf, -W1 / 2, zf},
                                {xf, 0, zf}};
    const std::vector<P3> top{{L1 / 2, 0, H}, {L1 / 2, L1 / 2, H}, {-L1 / 2, L1 / 2, H}, {-L1 / 2, -L1 / 2, H},
                              {L1 / 2, -L1 / 2, H}, {L1 / 2, 0, H}};
    const auto om = plan_of(mouth, py), ot = plan_of(top, py);
    d.outline({om[1], om[2], om[3], om[4]}, true);
    d.outline({ot[1], ot[2], ot[3], ot[4]}, true);
    for (std::size_t k = 1; k <= 4; ++k)
        d.outline({om[k], ot[k]});
    d.centre_line({xl, py}, {xf, py});
    d.linear_dim(om[2], om[3], Side::left, "W");
    d.linear_dim(om[4], om[1], Side::right, "W1").clear_of(xf);

    // Development, from the right face's middle line round to it again.
    // The side faces split on d1, far corner to the top's near corner; the
    // right face's halves on d2, its middle to the top corners.
    const auto band =
        levelled(develop(mouth, top, {}, 90, {false, false, false, true, true}), {xf + 170, H + 40});
    draw_band(d, band);
    draw_diagonals(d, band, {0, 1, 3, 4});  // the left face is a plane trapezoid
    d.aligned_dim(band.bottom[3], band.bottom[4], "b1", 1, false);
    d.aligned_dim(band.top[4], band.top[3], "a1", 1, false);
    mark_diagonal(d, band, 3, "d1");
    d.aligned_dim(band.bottom[3], band.top[3], "c1", 0);
    d.aligned_dim(band.bottom[1], band.top[1], "c2", 0);
    mark_diagonal(d, band, 0, "d2");
    d.aligned_dim(band.bottom[0], band.bottom[1], "b2", 1, false);
    d.aligned_dim(band.top[0], band.top[1], "a2", 1, true);
    d.aligned_dim(band.bottom[0], band.top[0], "c3", 1, true);
    return d;
}

// A square duct on the bottom square L2 whose top mouth is oblique: square
// L1 in plan, its low edge at H1 on the left, its high edge at H2 on the
// right. c2 and c1 are the corner edges to the low and the high edge, d1
// the side faces' diagonals, L3 their top edges; the low face is halved on
// its middle line c3 (halves a2 over b2, diagonal d2), where the band of
// the development begins and ends.
PartDrawing oblique_top_square_frustum()
{
    const double L1 = 180, L2 = 300, H1 = 200, H2 = 300;
    PartDrawing d;

    // Front view.
    d.outline({{-L2 / 2, 0}, {L2 / 2, 0}, {L1 / 2, H2}, {-L1 / 2, H1}}, true);
    d.centre_line({0, 0}, {0, H2});
    d.linear_dim({-L1 / 2, H1}, {L1 / 2, H2}, Side::above, "L1");
    d.linear_dim({-L2 / 2, 0}, {-L1 / 2, H1}, Side::left, "H1");
    d.linear_dim({-L2 / 2, 0}, {L1 / 2, H2}, Side::left, "H2", 2);

    // Plan.
    const double py = -L2 / 2 - 80;
    const std::vector<P3> bottom{{-L2 / 2, 0, 0},      {-L2 / 2, -L2 / 2, 0}, {L2 / 2, -L2 / 2, 0},
                                 {L2 / 2, L2 / 2, 0},  {-L2 / 2, L2 / 2, 0},  {-L2 / 2, 0, 0}};
    const std::vector<P3> top{{-L1 / 2, 0, H1},      {-L1 / 2, -L1 / 2, H1}, {L1 / 2, -L1 / 2, H2},
                              {L1 / 2, L1 / 2, H2},  {-L1 / 2, L1 / 2, H1},  {-L1 / 2, 0, H1}};
    const auto ob = plan_of(bottom, py), ot = plan_of(top, py);
    d.outline({ob[1], ob[2], ob[3], ob[4]}, true);
    d.outline({ot[1], ot[2], ot[3], ot[4]}, true);
    for (std::size_t k = 1; k <= 4; ++k)
        d.outline({ob[k], ot[k]});
    d.centre_line({-L2 / 2, py}, {L2 / 2, py});
    d.centre_line({0, py - L2 / 2}, {0, py + L2 / 2});
    d.linear_dim(ob[1], ob[2], Side::below, "L2");

    // Development: the low face's halves split on d2, the side faces on d1.
    const auto band = levelled(develop(bottom, top, {}, 90, {true, true, false, false, false}), {L2 / 2 + 150, H2 + 30});
    draw_band(d, band);
    draw_diagonals(d, band, {0, 1, 3, 4});
    d.aligned_dim(band.bottom[0], band.top[0], "c3", 1, true);
    d.aligned_dim(band.top[0], band.top[1], "a2", 1, true);
    d.aligned_dim(band.bottom[0], band.bottom[1], "b2", 1, false);
    mark_diagonal(d, band, 0, "d2");
    d.aligned_dim(band.bottom[4], band.top[4], "c2", 0);
    mark_diagonal(d, band, 3, "d1");
    d.aligned_dim(band.top[3], band.top[4], "L3", 1, true);
    d.aligned_dim(band.bottom[3], band.top[3], "c1", 0);
    return d;
}

// The twist of 45 degrees between the mouths, marked at the top square's
// corner on +x between its side and the centre line (parallel to the
// bottom's sides); r, the arc's radius.
void twist_45(PartDrawing& d, Pt corner, double r)
{
    d.angle_dim(corner, 135, 45, r, "");
    d.number(polar(corner, r, 157.5), 157.5, "45°", 4);
}

// A square duct whose top square A is turned 45 degrees over the bottom
// square L, both centred: four triangles on the bottom edges, their apexes
// at the top corners (height b from the edge's middle, a = L/2 its halves),
// and four on the top edges, their apexes at the bottom corners (edges c).
PartDrawing top_twisted_45_square_frustum()
{
    const double A = 170, L = 300, H = 260, r = A / std::sqrt(2.0);
    PartDrawing d;

    // Front view.
    d.outline({{-L / 2, 0}, {L / 2, 0}, {r, H}, {-r, H}}, true);
    d.outline({{-L / 2, 0}, {0, H}, {L / 2, 0}});
    d.centre_line({0, 0}, {0, H});
    d.linear_dim({-L / 2, 0}, {-r, H}, Side::left, "H");

    // Plan.
    const double py = -L / 2 - 80;
    const P3 m{L / 2, 0, 0};
    std::vector<P3> bottom{m}, top{{r, 0, H}};
    for (int k = 0; k < 4; ++k) {
        const P3 corner{L / 2 * std::sqrt(2.0) * cos_deg(45 + 90 * k), L / 2 * std::sqrt(2.0) * sin_deg(45 + 90 * k), 0};
        const P3 next_top{r * cos_deg(90 * (k + 1)), r * sin_deg(90 * (k + 1)), H};
        bottom.insert(bottom.end(), {corner, corner});
        top.insert(top.end(), {top.back(), next_top});
    }
    bottom.push_back(m);
    top.push_back(top.back());
    const auto ob = plan_of(bottom, py), ot = plan_of(top, py);
    d.outline({ob[1], ob[3], ob[5], ob[7]}, true);
    d.outline({ot[0], ot[2], ot[4], ot[6]}, true);
    for (std::size_t k = 1; k + 1 < bottom.size(); ++k)  // the first and last pairs: the seam b
        d.outline({ob[k], ot[k]});
    d.centre_line({-L / 2, py}, {L / 2, py});
    d.centre_line({0, py - L / 2}, {0, py + L / 2});
    twist_45(d, ot[0], r * 0.4);
    d.linear_dim(ob[5], ob[7], Side::below, "L");

    // Development from the middle of a bottom edge, below the plan.
    const auto band = levelled_centred(develop(bottom, top, {}, 90), {0, py - L / 2 - 70});
    draw_band(d, band);
    d.aligned_dim(band.top[1], band.top[2], "A", 1, true);
    d.aligned_dim(band.bottom[0], band.top[0], "b", 1, true);
    d.aligned_dim(band.bottom[0], band.bottom[1], "a", 1, false);
    d.aligned_dim(band.bottom[2], band.top[2], "c", 0);
    return d;
}

// The twisted duct with the top square A's centre offset by E in both plan
// directions from the bottom square L's. Each bottom edge's triangle rises
// to the top corner over it; a and b are the edges of the left one (from the
// bottom corner farthest from the top and from the next), c and d those of
// the right one; the band begins at a.
PartDrawing top_twisted_45_connector()
{
    const double A = 130, L = 300, E = 45, H = 240, r = A / std::sqrt(2.0);
    PartDrawing d;
    const P3 bll{-L / 2, -L / 2, 0}, brl{L / 2, -L / 2, 0}, brr{L / 2, L / 2, 0}, blr{-L / 2, L / 2, 0};
    const P3 tl{E - r, E, H}, tf{E, E - r, H}, tr{E + r, E, H}, tb{E, E + r, H};

    // Front view.
    d.outline({{-L / 2, 0}, {L / 2, 0}, {E + r, H}, {E - r, H}}, true);
    d.outline({{-L / 2, 0}, {E, H}, {L / 2, 0}});
    d.linear_dim({-L / 2, 0}, {E - r, H}, Side::left, "H");
    d.linear_dim({-L / 2, 0}, {L / 2, 0}, Side::below, "L");

    // Plan.
    const double py = -L / 2 - 90;
    const std::vector<P3> bottom{bll, bll, brl, brl, brr, brr, blr, blr, bll};
    const std::vector<P3> top{tl, tf, tf, tr, tr, tb, tb, tl, tl};
    const auto ob = plan_of(bottom, py), ot = plan_of(top, py);
    d.outline({ob[0], ob[2], ob[4], ob[6]}, true);
    d.outline({ot[0], ot[1], ot[3], ot[5]}, true);
    for (std::size_t k = 0; k < bottom.size(); ++k)
        d.outline({ob[k], ot[k]});
    d.centre_line({-L / 2, py}, {L / 2, py});
    d.centre_line({0, py - L / 2}, {0, py + L / 2});
    d.centre_line({E - r, py + E}, {E + r, py + E});
    d.centre_line({E, py + E - r}, {E, py + E + r});
    twist_45(d, ot[3], r * 0.4);
    d.linear_dim({0, py - L / 2}, {E, py + E - r}, Side::below, "E").clear_of(py - L / 2);
    d.linear_dim({-L / 2, py}, {E - r, py + E}, Side::left, "E").clear_of(-L / 2);

    // Development.
    const auto band = levelled(develop(bottom, top, {}, 90), {L / 2 + 100, H + 60});
    draw_band(d, band);
    d.aligned_dim(band.top[0], band.top[1], "A", 1, true);
    d.aligned_dim(band.bottom[0], band.top[0], "a", 1, true);
    d.aligned_dim(band.bottom[7], band.top[7], "b", 0);
    d.aligned_dim(band.bottom[3], band.top[3], "c", 0);
    d.aligned_dim(band.bottom[4], band.top[4], "d", 0);
    return d;
}

// A right-angle connector from the level top mouth L by L (its near edge
// over x = 0, H + W up) to the upright mouth W by W standing at the
// distance A, its top edge H below the top mouth. The near face and the
// far face are trapezoids between parallel edges, the far one halved on its
// middle line e (halves g over f, diagonal d); the side faces split on b,
// their edges a (to the upright mouth's lower corner) and c.
PartDrawing square_mouth_right_angle_connector()
{
    const double L = 200, W = 140, H = 150, A = 320, z = H + W;
    PartDrawing d;

    // Front view.
    d.outline({{0, z}, {L, z}, {A, W}, {A, 0}}, true);
    d.centre_line({A + 40, W / 2}, {A - 40, W / 2});
    d.linear_dim({0, z}, {L, z}, Side::above, "L");
    d.linear_dim({A, 0}, {A, W}, Side::right, "W");
    d.linear_dim({A, W}, {L, z}, Side::right, "H").clear_of(A);
    d.linear_dim({0, z}, {A, 0}, Side::below, "A").clear_of(0);

    // Plan: the top mouth, the upright mouth seen edge on.
    const double py = -L / 2 - 80;
    const std::vector<P3> top{{0, L / 2, z}, {0, -L / 2, z}, {L, -L / 2, z}, {L, 0, z}, {L, L / 2, z}, {0, L / 2, z}};
    const std::vector<P3> mouth{{A, W / 2, 0}, {A, -W / 2, 0}, {A, -W / 2, W}, {A, 0, W}, {A, W / 2, W}, {A, W / 2, 0}};
    const auto ot = plan_of(top, py), om = plan_of(mouth, py);
    d.outline({ot[0], ot[1], ot[2], ot[4]}, true);
    d.outline({om[1], om[4]});
    for (const std::size_t k : {0, 1, 2, 4})
        d.outline({ot[k], om[k]});
    d.centre_line({0, py}, {A, py});

    // Development from the edge a of the near face, the far face halved on
    // its middle line e.
    const auto band = levelled(develop(top, mouth, {}, -90, {false, false, true, false, true}), {A + 110, z + 20});
    draw_band(d, band);
    d.thin({band.bottom[3], band.top[3]});
    draw_diagonals(d, band, {1, 2, 3, 4});
    d.aligned_dim(band.bottom[0], band.top[0], "a", 1, true);
    mark_diagonal(d, band, 1, "b");
    d.aligned_dim(band.bottom[2], band.top[2], "c", 0);
    d.aligned_dim(band.bottom[3], band.top[3], "e", 0);
    mark_diagonal(d, band, 3, "d");
    d.aligned_dim(band.bottom[2], band.bottom[3], "g", 1, false);
    d.aligned_dim(band.top[2], band.top[3], "f", 1, true);
    return d;
}

// An oblique hopper from the level top mouth L by W to the square outlet A
// by A, whose low edge lies E across and H below the top's near edge (B the
// slant between them) and whose plane stands square to that slant. Near and
// far faces are trapezoids between parallel edges, the far one split on its
// diagonal d; the side faces on b, their edges a and c.
PartDrawing square_mouth_oblique_hopper()
{
    const double L = 220, W = 240, A = 120, H = 260, B = 330;
    const double E = std::sqrt(B * B - H * H), ux = A * H / B, uz = A * E / B;
    PartDrawing d;

    // Front view.
    d.outline({{0, H}, {L, H}, {E + ux, uz}, {E, 0}}, true);
    d.linear_dim({0, H}, {L, H}, Side::above, "L");
    d.linear_dim({0, H}, {E, 0}, Side::left, "H").clear_of(0);
    d.linear_dim({0, H}, {E, 0}, Side::below, "E").clear_of(0);
    d.aligned_dim({0, H}, {E, 0}, "B", 1, false);
    d.aligned_dim({E, 0}, {E + ux, uz}, "A", 1, false);

    // Plan.
    const double py = -W / 2 - 80;
    const std::vector<P3> top{{0, W / 2, H}, {L, W / 2, H}, {L, -W / 2, H}, {0, -W / 2, H}, {0, W / 2, H}};
    const std::vector<P3> outlet{{E, A / 2, 0}, {E + ux, A / 2, uz}, {E + ux, -A / 2, uz}, {E, -A / 2, 0}, {E, A / 2, 0}};
    const auto ot = plan_of(top, py), oo = plan_of(outlet, py);
    d.outline(ot, true);
    d.outline(oo, true);
    for (std::size_t k = 0; k < 4; ++k)
        d.outline({ot[k], oo[k]});
    d.centre_line({-20, py}, {E + ux + 20, py});
    d.linear_dim(ot[3], ot[0], Side::left, "W");

    // Development.
    const auto band = levelled(develop(top, outlet, {}, -90, {true, true, false, false}), {E + ux + 110, H + 40});
    draw_band(d, band);
    draw_diagonals(d, band, {0, 1, 2});
    d.aligned_dim(band.bottom[0], band.top[0], "a", 1, true);
    mark_diagonal(d, band, 2, "b");
    d.aligned_dim(band.bottom[1], band.top[1], "c", 0);
    mark_diagonal(d, band, 1, "d");
    return d;
}

// A right-angle connector from the level top mouth L by L to the upright
// mouth W by W below it, flush with the top's left and front sides. The
// left face, in the upright mouth's plane, has the edges b over the mouth
// and a; the front face is a right triangle with the hypotenuse c; the
// bottom face is a trapezoid between the mouth's lower edge and the top's
// right edge (diagonal d), the rest two triangles on e.
PartDrawing square_mouth_right_angle_eccentric_connector()
{
    const double L = 240, W = 140, H = 150, z = H + W;
    PartDrawing d;
    const P3 m0{0, 0, W}, m1{0, W, W}, m2{0, W, 0}, m3{0, 0, 0};
    const P3 t0{0, 0, z}, t1{0, L, z}, t2{L, L, z}, t3{L, 0, z};

    // Front view: the front triangle, the edge e behind it.
    d.outline({front(m3), front(t0), front(t3)}, true);
    d.hidden({front(m1), front(t2)});
    d.linear_dim(front(t0), front(t3), Side::above, "L");
    d.aligned_dim(front(m3), front(t3), "c", 1, false);

    // Side view from the left: the upright mouth and the left face.
    const double sx = L + 120 + L;
    const auto sv = [&](P3 p) { return flat_plate::side(p, sx); };
    d.outline({sv(m3), sv(t0), sv(t1), sv(m1), sv(m2)}, true);
    d.outline({sv(m0), sv(m1)});
    d.outline({sv(m2), sv(t1)});
    d.linear_dim(sv(m2), sv(m3), Side::below, "W");
    d.linear_dim(sv(m0), sv(t0), Side::right, "H");
    d.aligned_dim(sv(m1), sv(t1), "a", 1, false);
    for (const double y : {0.0, z})
        d.projector({L + 20, y}, {sx - L - 20, y});

    // Development, from the edge b over the upright mouth round to the
    // mouth's near edge.
    const std::vector<P3> mouth{m0, m1, m1, m2, m3, m3}, top{t0, t1, t2, t2, t3, t0};
    const auto band = levelled_centred(develop(mouth, top, {}, 90), {sx / 2, -60});
    draw_band(d, band);
    d.aligned_dim(band.bottom[0], band.top[0], "b", 1, true);
    d.aligned_dim(band.bottom[2], band.top[2], "e", 0);
    d.aligned_dim(band.bottom[3], band.top[3], "d", 0);
    return d;
}

const DrawingEntry drawings[] = {
    {"regular_triangular_pyramid", regular_triangular_pyramid},
    {"regular_square_pyramid", regular_square_pyramid},
    {"regular_hexagonal_pyramid", regular_hexagonal_pyramid},
    {"square_frustum", square_frustum},
    {"rect_frustum", rect_frustum},
    {"oblique_bottom_square_frustum", oblique_bottom_square_frustum},
    {"oblique_top_rect_prism", oblique_top_rect_prism},
    {"rect_turned_connector", rect_turned_connector},
    {"oblique_bottom_square_frustum_by_face_angle", oblique_bottom_square_frustum_by_face_angle},
    {"oblique_top_square_frustum", oblique_top_square_frustum},
    {"top_twisted_45_square_frustum", top_twisted_45_square_frustum},
    {"top_twisted_45_connector", top_twisted_45_connector},
    {"square_mouth_right_angle_connector", square_mouth_right_angle_connector},
    {"square_mouth_oblique_hopper", square_mouth_oblique_hopper},
    {"square_mouth_right_angle_eccentric_connector", square_mouth_right_angle_eccentric_connector},
};

}  // namespace

std::span<const DrawingEntry> flat_plate_component_drawings() { return drawings; }

}  // namespace sheet
