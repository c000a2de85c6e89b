// The part drawings of the plane and curved intersection window, one function
// per page, each drawn in proportion from one set of dimensions written in it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/part_drawing.h"

namespace sheet {

namespace {

constexpr double pi = 3.14159265358979;

// The numbers of a full circle of twelve whose table runs 0 ... 6 and back.
std::vector<std::string> circle_numbers()
{
    auto numbers = symmetric_numbers(12);
    numbers.pop_back();
    return numbers;
}

// A round pipe's development in twelve parts, numbered 0 ... 6 ... 0: E
// along the baseline, m one step, f from the datum at the first ordinate.
void pipe_strip(PartDrawing& d, Pt origin, double E, double datum, const std::function<double(double)>& height,
                std::vector<std::string> numbers = {}, const std::string& E_letter = "E",
                const std::string& m_letter = "m", const std::string& f_letter = "f")
{
    d.strip({.origin = origin,
             .length = E,
             .height = height,
             .parts = 12,
             .numbers = std::move(numbers),
             .symmetric = true,
             .length_letter = E_letter,
             .datum = datum});
    const double h0 = height(0), h1 = height(1 / 12.0);
    d.linear_dim(origin + Pt{0, h0}, origin + Pt{E / 12, h1}, Side::above, m_letter)
        .clear_of(origin.y + std::max({datum, h0, h1}))
        .as(Mark::strip);
    if (!f_letter.empty())
        d.linear_dim(origin + Pt{0, datum}, origin + Pt{0, h0}, Side::left, f_letter);
}

// Equal divisions of an arc about c, from `from` through `sweep` degrees,
// ticked and numbered as a divided circle is, with the leader letter n.
void divided_arc(PartDrawing& d, Pt c, double r, double from, double sweep, int parts,
                 const std::vector<std::string>& numbers, double letter_degrees)
{
    for (int k = 0; k <= parts; ++k) {
        const double a = from + sweep * k / parts;
        d.tick(polar(c, r, a), a);
        if (static_cast<std::size_t>(k) < numbers.size() && !numbers[static_cast<std::size_t>(k)].empty())
            d.number(polar(c, r, a), a, numbers[static_cast<std::size_t>(k)], 8);
    }
    d.leader(polar(c, r, from + sweep * 0.75 + sweep / parts / 2), letter_degrees, "n", true, Mark::divided_circle);
}

// A flat plate developed from its mouth along +x from origin, its far edge
// `length` (of the distance) away: ordinates at the given distances,
// numbered at their feet.
void ordinate_plate(PartDrawing& d, Pt origin, const std::vector<double>& at,
                    const std::function<double(double)>& length, const std::vector<std::string>& numbers)
{
    std::vector<Pt> shape{origin + Pt{at.front(), 0}};
    for (int i = 0; i <= 24; ++i) {
        const double x = at.front() + (at.back() - at.front()) * i / 24;
        shape.push_back(origin + Pt{x, length(x)});
    }
    std::vector<std::pair<Pt, Pt>> lines;
    for (const double x : at)
        lines.push_back({origin + Pt{x, 0}, origin + Pt{x, length(x)}});
    shape.push_back(origin + Pt{at.back(), 0});
    d.development(shape, true);
    d.generators(lines, numbers);
}

// A round pipe meeting the joint plate of a two-section rectangular elbow:
// the lower arm H1 by W, its heel edge L, the arms at B to each other, the
// pipe D rising from the joint to its mouth H above the lower mouth. Front
// view, the side view to the right, the pipe's strip below.
PartDrawing cylinder_orthogonal_two_section_rect_elbow()
{
    const double D = 180, H1 = 220, W = 200, B = 135, L = 240, H = 420, t = 10;
    const double cot = 1 / tan_deg(B / 2), turn = 180 - B;
    PartDrawing d;

    // Front view: the lower arm, its joint plate at B/2 to it, the pipe.
    const Pt throat{0, L - H1 * cot}, heel{H1, L};
    d.outline({{0, 0}, {H1, 0}, heel, throat}, true);
    d.hidden({{t, 0}, {t, throat.y + t * cot}});
    d.hidden({{H1 - t, 0}, {H1 - t, L - t * cot}});
    const Pt J = along(throat, heel, 0.5), axis{-sin_deg(turn), cos_deg(turn)};
    const double len = (H - J.y) / axis.y;
    const Pt mouth = J + axis * len;
    d.cylinder(J, mouth, D, (90 - B / 2) - (90 + turn - 90));
    d.centre_line({H1 / 2, 0}, J);
    d.angle_dim(J, 90 + turn, B, 150, "B");
    d.linear_dim({H1, 0}, heel, Side::right, "L");
    d.linear_dim({0, 0}, {H1, 0}, Side::below, "H1");
    d.linear_dim({0, 0}, mouth, Side::left, "H").clear_of(mouth.x - D / 2);
    d.thickness({H1 - t / 2, L * 0.2}, -30);

    // Side view: the lower arm W wide, the pipe above it.
    const double sx = H1 + 200;
    d.outline({{sx, 0}, {sx + W, 0}, {sx + W, L}, {sx, L}}, true);
    d.thin({{sx, throat.y}, {sx + W, throat.y}});
    // The pipe leans away: its mouth and its seat on the plate show as ellipses.
    const double ry_mouth = D / 2 * sin_deg(turn), ry_seat = D / 2 * cot;
    d.outline({{sx + W / 2 - D / 2, J.y}, {sx + W / 2 - D / 2, mouth.y}});
    d.outline({{sx + W / 2 + D / 2, J.y}, {sx + W / 2 + D / 2, mouth.y}});
    d.ellipse({sx + W / 2, mouth.y}, D / 2, ry_mouth);
    d.ellipse({sx + W / 2, J.y}, D / 2, ry_seat, 0, Line::outline, 180, 180);
    d.centre_line({sx + W / 2, 0}, {sx + W / 2, mouth.y + ry_mouth});
    d.linear_dim({sx, 0}, {sx + W, 0}, Side::below, "W");

    // The pipe's mouth divided, and its strip below: f from the length at the axis.
    d.aligned_dim(polar(mouth, D / 2, 180 + turn), polar(mouth, D / 2, turn), "D").as(Mark::diameter_dim);
    const Pt c = mouth + axis * (D * 1.45);
    d.divided_circle(c, D, {.parts = 12, .start = turn, .numbers = circle_numbers(), .letter_at = 0.4545,
                            .letter_degrees = 210});
    const double T = cot * (D - 2 * t) / 2;
    pipe_strip(d, {-40, -len - T - 140}, pi * (D - t), len, [&](double u) { return len + T * cos_deg(360 * u); });
    return d;
}

// A small pipe d on the axis of a large pipe D whose top is two planes
// meeting in a level ridge H3 high, their eaves H2 high at the wall; the
// small pipe's mouth H1 high. Front view along the ridge, the two strips.
PartDrawing small_cylinder_into_v_shaped_top_large_cylinder()
{
    const double D = 360, d0 = 160, H1 = 560, H2 = 260, H3 = 380, R = D / 2, r = d0 / 2;
    const double slope = (H3 - H2) / R;
    PartDrawing d;

    d.outline({{-R, 0}, {R, 0}, {R, H2}, {r, H3 - r * slope}, {r, H1}, {-r, H1}, {-r, H3 - r * slope}, {-R, H2}},
              true);
    d.outline({{-r, H3 - r * slope}, {0, H3}, {r, H3 - r * slope}});  // the roof inside the small pipe
    d.centre_line({0, 0}, {0, H1});
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({-r, H1}, {r, H1}, Side::above, "d").as(Mark::diameter_dim);
    d.linear_dim({R, 0}, {R, H2}, Side::right, "H2");
    d.linear_dim({R, 0}, {0, H3}, Side::right, "H3", 2).clear_of(R);
    d.linear_dim({-R, 0}, {-r, H1}, Side::left, "H1").clear_of(-R);

    // Plan of both pipes below, each divided from the eaves' direction.
    const Pt c{0, -R - 170};
    d.divided_circle(c, D, {.parts = 12, .numbers = circle_numbers(), .letter = "n2", .letter_at = 0.4,
                            .letter_degrees = 150});
    d.divided_circle(c, d0, {.parts = 12, .numbers = {"0", "", "", "3", "", "", "6", "", "", "3"}, .letter = "n1",
                             .letter_at = 0.1, .letter_degrees = -20, .centre_lines = false});

    // The small pipe's strip (f below its length at the ridge) right of the
    // front view, the large pipe's (l above the eaves) right of the plan.
    const double E1 = pi * d0, E2 = pi * D, len = H1 - H3;
    const double x0 = R + 190;
    pipe_strip(d, {x0, H3}, E1, len, [&](double u) { return len + r * slope * std::fabs(cos_deg(360 * u)); }, {},
               "E1", "m1", "f");
    const Pt o2{x0, c.y - R};
    d.strip({.origin = o2,
             .length = E2,
             .height = [&](double u) { return H2 + (H3 - H2) * std::fabs(sin_deg(360 * u)); },
             .parts = 12,
             .symmetric = true,
             .length_letter = "E2",
             .datum = H2,
             .step_letter = "m2"});
    d.linear_dim(o2 + Pt{E2 / 4, H2}, o2 + Pt{E2 / 4, H3}, Side::right, "l", 0.5);
    return d;
}

// A square duct L wide standing on a level cylinder D, its mouth H above the
// cylinder's axis. Front view and the side view along the axis, where the
// hole's half angle β, its arc b and the duct's edge d show.
PartDrawing square_pipe_orthogonal_cylinder_tee()
{
    const double D = 400, L = 240, L1 = 620, H = 420, t = 10, R = D / 2;
    const double beta = std::asin((L - 2 * t) / D) * 180 / pi, foot = R * cos_deg(beta);
    PartDrawing d;

    // Front view: the cylinder level, the duct upright on it.
    // The duct's front face meets the cylinder `foot` above the axis; the
    // cylinder's top is cut away inside the duct.
    d.outline({{-L1 / 2, -R}, {L1 / 2, -R}, {L1 / 2, R}, {L / 2, R}}, false);
    d.outline({{-L1 / 2, R}, {-L1 / 2, -R}});
    d.outline({{-L1 / 2, R}, {-L / 2, R}});
    d.outline({{-L / 2, foot}, {-L / 2, H}, {L / 2, H}, {L / 2, foot}}, true);
    d.centre_line({-L1 / 2, 0}, {L1 / 2, 0});
    d.centre_line({0, -R}, {0, H});
    d.linear_dim({-L1 / 2, -R}, {L1 / 2, -R}, Side::below, "L1");
    d.linear_dim({-L / 2, H}, {L / 2, H}, Side::above, "L");
    d.thickness({-L / 2 + t / 2, H - 60}, 160);
    d.hidden({{-L / 2 + t, foot}, {-L / 2 + t, H}});
    d.hidden({{L / 2 - t, foot}, {L / 2 - t, H}});

    // Side view along the axis.
    const Pt c{L1 / 2 + 150 + R, 0};
    d.circle(c, R);
    d.centre_cross(c, R);
    d.outline({c + Pt{-L / 2, foot}, c + Pt{-L / 2, H}, c + Pt{L / 2, H}, c + Pt{L / 2, foot}});
    d.diameter_dim(c, D, 225, "D");
    d.linear_dim(c + Pt{L / 2, 0}, c + Pt{L / 2, H}, Side::right, "H").clear_of(c.x + R);
    d.linear_dim(c + Pt{-L / 2, foot}, c + Pt{-L / 2, H}, Side::left, "d");
    d.angle_dim(c, 90, beta, R * 0.55, "β");
    d.thin({c, polar(c, R, 90 + beta)});
    d.leader(polar(c, R, 90 - beta / 2), 20, "b", true);
    d.thin({c, polar(c, R, 90 - beta)});

    // The hole in the cylinder developed below the side view: the arc b
    // round, the duct's inner width a along the axis.
    const double a = L - 2 * t, b = D * beta * pi / 180;
    const Pt o{c.x - b / 2, -R - 120 - a};
    d.development({o, o + Pt{b, 0}, o + Pt{b, a}, o + Pt{0, a}}, true);
    d.centre_line(o + Pt{b / 2, -20}, o + Pt{b / 2, a + 20});
    d.linear_dim(o, o + Pt{b, 0}, Side::below, "b");
    d.linear_dim(o + Pt{b, 0}, o + Pt{b, a}, Side::right, "a");
    return d;
}

// A square duct A wide standing on the axis of a cone of base radius R and
// apex height H1, its mouth H above the base; the corners meet the cone
// lowest. Front view, plan below divided in steps of 360/(8n) from a side's
// middle, the cone's development as a fan to the right.
PartDrawing square_pipe_orthogonal_cone()
{
    const double A = 160, H = 420, R = 300, H1 = 380, half = A / 2;
    const auto cone_height = [&](double rho) { return H1 * (1 - rho / R); };
    PartDrawing d;

    // Front view: the duct's front face meets the cone on a hyperbola.
    std::vector<Pt> seam;
    for (int i = 0; i <= 16; ++i) {
        const double x = -half + A * i / 16;
        seam.push_back({x, cone_height(std::hypot(x, half))});
    }
    d.outline(seam);
    d.outline({{-half, seam.front().y}, {-half, H}, {half, H}, {half, seam.back().y}});
    const double side_mid = cone_height(half);
    d.outline({{-half, side_mid}, {-R, 0}, {R, 0}, {half, side_mid}});
    d.phantom({{-half, side_mid}, {0, H1}, {half, side_mid}});  // the cone's apex, inside the duct
    d.centre_line({0, 0}, {0, H + 20});
    d.linear_dim({-half, H}, {half, H}, Side::above, "A");
    d.linear_dim({R, 0}, {half, H}, Side::right, "H").clear_of(R);
    d.linear_dim({-R, 0}, {0, H1}, Side::left, "H1").clear_of(-R);

    // Plan below: the base circle in 8n parts, the first eighth numbered.
    const Pt c{0, -R - 110};
    std::vector<std::string> numbers(24, "");
    numbers[0] = "0", numbers[1] = "1", numbers[2] = "2", numbers[3] = "3";
    const auto pts = d.divided_circle(c, 2 * R, {.parts = 24, .start = 0, .numbers = numbers, .letter_at = 0.5,
                                                 .letter_degrees = 200});
    d.outline({c + Pt{-half, -half}, c + Pt{half, -half}, c + Pt{half, half}, c + Pt{-half, half}}, true);
    for (int k = 1; k <= 3; ++k)
        d.thin({c + Pt{half, half * tan_deg(15.0 * k)}, pts[static_cast<std::size_t>(k)]});
    d.radius_dim(c, R, 225, "R");

    // The cone developed: slant R0, sector α.
    const double R0 = std::hypot(R, H1), alpha = R * 360 / R0;
    const double gap = 360 - alpha, from = 180 + gap / 2;  // the fan's open side faces the views
    // The duct takes the apex away: the square's side point at plan angle ψ
    // lies ρ from the axis, so R0·ρ/R from the apex, the fan's inner edge;
    // f runs from the base to it.
    const auto rho = [&](double psi) { return half / std::max(std::fabs(cos_deg(psi)), std::fabs(sin_deg(psi))); };
    const std::function<double(double)> hole = [&](double u) { return R0 * rho(360 * u) / R; };
    const Pt apex{R + 90 + R0 * cos_deg(gap / 2) + 40, (H + c.y) / 2};
    d.fan({.apex = apex,
           .from = from,
           .sweep = alpha,
           .outer = [&](double) { return R0; },
           .inner = hole,
           .parts = 12,
           .numbers = std::vector<std::string>(13, ""),
           .outer_letter = "R0",
           .angle_letter = "α"});
    d.aligned_dim(polar(apex, R0, from + alpha), polar(apex, hole(1), from + alpha), "f", 1, false);
    return d;
}

// A square duct L wide turned 45° on a level cylinder D, two corners over the
// cylinder's axis, its mouth H above that axis. Front view, the side view
// along the axis with the arc 2β divided in n, the plan below.
PartDrawing twisted_45_square_pipe_orthogonal_cylinder_tee()
{
    const double D = 400, R = D / 2, L = R, H = 430, L1 = 640, diag = L * 0.7071;
    const double beta = std::asin(diag / R) * 180 / pi, low = R * cos_deg(beta);
    PartDrawing d;

    // Front view: the diagonal along the axis; the near corner meets lowest.
    d.outline({{-L1 / 2, -R}, {L1 / 2, -R}, {L1 / 2, R}, {diag, R}}, false);
    d.outline({{-diag, R}, {-L1 / 2, R}, {-L1 / 2, -R}});
    d.outline({{-diag, R}, {-diag, H}, {diag, H}, {diag, R}});
    d.outline({{0, low}, {0, H}});
    std::vector<Pt> seam;
    for (int i = 0; i <= 16; ++i) {
        const double x = -diag + 2 * diag * i / 16, z = diag - std::fabs(x);
        seam.push_back({x, std::sqrt(R * R - z * z)});
    }
    d.outline(seam);
    d.centre_line({-L1 / 2, 0}, {L1 / 2, 0});

    // Side view along the axis: the arc between the side corners divided.
    const Pt c{L1 / 2 + 150 + R, 0};
    std::vector<std::string> numbers(16, "");
    numbers[0] = "0", numbers[1] = "1", numbers[2] = "2", numbers[14] = "2", numbers[15] = "1";
    d.divided_circle(c, D, {.parts = 16, .start = 90, .numbers = numbers, .letter_at = 0.2, .letter_degrees = 150});
    d.outline({c + Pt{-diag, low}, c + Pt{-diag, H}, c + Pt{diag, H}, c + Pt{diag, low}});
    d.outline({c + Pt{0, R}, c + Pt{0, H}});
    d.angle_dim(c, 90, -beta, R * 0.45, "β");
    d.thin({c, polar(c, R, 90 - beta)});
    d.diameter_dim(c, D, 225, "D").as(Mark::radius_dim);
    d.linear_dim(c + Pt{diag, 0}, c + Pt{diag, H}, Side::right, "H").clear_of(c.x + R);

    // Plan below the front view: the duct's mouth turned 45°.
    const Pt p{0, -2 * R - 80};
    d.outline({p + Pt{-diag, 0}, p + Pt{0, -diag}, p + Pt{diag, 0}, p + Pt{0, diag}}, true);
    d.outline({p + Pt{-L1 / 2, -R}, p + Pt{L1 / 2, -R}, p + Pt{L1 / 2, R}, p + Pt{-L1 / 2, R}}, true);
    d.centre_line(p + Pt{-L1 / 2, 0}, p + Pt{L1 / 2, 0});
    d.aligned_dim(p + Pt{0, -diag}, p + Pt{diag, 0}, "L", 1, false);
    d.linear_dim(p + Pt{-L1 / 2, -R}, p + Pt{L1 / 2, -R}, Side::below, "L1");

    // One face developed below the side view, from the corner over the axis
    // to a side corner: at division k the seam lies R·sin δk across the axis,
    // its generator h + f long (h = H - R).
    const double h = H - R;
    // (at x along the face the seam lies z = x / √2 across the axis.)
    const auto length_at = [&](double x) { return h + R - std::sqrt(R * R - x * x / 2); };
    std::vector<double> at;
    for (int k = 0; k <= 2; ++k)
        at.push_back(1.4142 * R * sin_deg(beta * k / 2));
    const Pt o{c.x - L / 2, p.y - length_at(L) / 2};
    ordinate_plate(d, o, at, length_at, {"0", "1", "2"});
    d.thin({o + Pt{0, h}, o + Pt{L, h}});
    d.linear_dim(o, o + Pt{0, h}, Side::left, "h");
    d.linear_dim(o + Pt{L, h}, o + Pt{L, length_at(L)}, Side::right, "f");
    d.linear_dim(o, o + Pt{at[1], 0}, Side::below, "m");
    return d;
}

// A round pipe D standing on a square column laid on edge, its mouth H above
// the column's axis; the faces fall at 45° from the top ridge, so the pipe's
// generator at θ from the ridge is r·sin θ longer than h. Front view, the
// side view with the column's section, the plan divided, the strip.
PartDrawing round_pipe_orthogonal_square_column_tee()
{
    const double D = 200, H = 400, W = 240, L = 620, t = 10, r = D / 2, ridge = W * 0.7071;
    PartDrawing d;

    // Front view: the ridge level at the top, the near edge at the axis.
    std::vector<Pt> seam;
    for (int i = 0; i <= 24; ++i) {
        const double a = 180 + 180.0 * i / 24;
        seam.push_back({r * cos_deg(a), ridge + r * sin_deg(a)});
    }
    d.outline({{-L / 2, ridge}, {-r, ridge}});
    d.outline({{r, ridge}, {L / 2, ridge}, {L / 2, -ridge}, {-L / 2, -ridge}, {-L / 2, ridge}});
    d.hidden({{-r, ridge}, {r, ridge}});
    d.thin({{-L / 2, 0}, {L / 2, 0}});  // the near edge
    d.outline(seam);
    d.outline({{-r, ridge}, {-r, H}, {r, H}, {r, ridge}});
    d.hidden({{-r + t, ridge}, {-r + t, H}});
    d.centre_line({0, -ridge}, {0, H});
    d.linear_dim({-r, H}, {r, H}, Side::above, "D").as(Mark::diameter_dim);
    d.thickness({-r + t / 2, H - 60}, 160);

    // Side view: the column's square on edge, the pipe seated in the V.
    const Pt c{L / 2 + 130 + ridge, 0};
    d.outline({c + Pt{-ridge, 0}, c + Pt{0, -ridge}, c + Pt{ridge, 0}, c + Pt{0, ridge}}, true);
    d.outline({c + Pt{-r, ridge - r}, c + Pt{-r, H}, c + Pt{r, H}, c + Pt{r, ridge - r}});
    d.outline({c + Pt{-r, ridge - r}, c + Pt{0, ridge}, c + Pt{r, ridge - r}});
    d.centre_line(c + Pt{0, -ridge}, c + Pt{0, H});
    d.centre_line(c + Pt{-ridge, 0}, c + Pt{ridge, 0});
    d.aligned_dim(c + Pt{0, -ridge}, c + Pt{ridge, 0}, "W", 1, false);
    d.linear_dim(c + Pt{r, 0}, c + Pt{r, H}, Side::right, "H").clear_of(c.x + ridge);

    // Plan below the front view, divided from the ridge direction.
    const Pt p{0, -2 * ridge - 90};
    d.divided_circle(p, D, {.parts = 12, .numbers = circle_numbers(), .letter_at = 0.4, .letter_degrees = 150});
    d.outline({p + Pt{-L / 2, -ridge}, p + Pt{L / 2, -ridge}, p + Pt{L / 2, ridge}, p + Pt{-L / 2, ridge}}, true);
    d.thin({p + Pt{-L / 2, 0}, p + Pt{-r - 20, 0}});
    d.thin({p + Pt{r + 20, 0}, p + Pt{L / 2, 0}});
    d.linear_dim(p + Pt{-L / 2, -ridge}, p + Pt{L / 2, -ridge}, Side::below, "L");

    // The pipe's strip: h at the ridge, h + f at each division.
    const double h = H - ridge, rm = r - t;
    // It starts at division 3, where f is longest.
    pipe_strip(d, {c.x - ridge, -ridge - 150 - h - rm}, pi * (D - t), h,
               [&](double u) { return h + rm * std::fabs(cos_deg(360 * u)); },
               {"3", "4", "5", "6", "5", "4", "3", "2", "1", "0", "1", "2", "3"});
    return d;
}

// A round pipe D standing on the axis of a square pyramid of base L whose
// faces slope at β; its mouth H above the base. Front view facing a face,
// the plan divided in sixteen (k runs from a face's middle to an edge), the
// strip: H1 at the edges, H1 + f towards the faces' middles.
PartDrawing cylinder_orthogonal_square_pyramid()
{
    const double D = 200, t = 10, H = 460, L = 520, beta = 50, R = D / 2;
    const double T = tan_deg(beta), h = L / 2 * T;
    const auto seat = [&](double x, double z) { return h - std::max(std::fabs(x), std::fabs(z)) * T; };
    PartDrawing d;

    // Front view: the side faces edge on, the front face carrying the seam.
    d.outline({{-L / 2, 0}, {L / 2, 0}, {R, seat(R, 0)}});
    d.outline({{-R, seat(R, 0)}, {-L / 2, 0}});
    std::vector<Pt> seam;
    for (int i = 0; i <= 32; ++i) {
        const double a = 180 + 180.0 * i / 32;
        seam.push_back({R * cos_deg(a), seat(R * cos_deg(a), R * sin_deg(a))});
    }
    d.outline(seam);
    d.outline({{-R, seat(R, 0)}, {-R, H}, {R, H}, {R, seat(R, 0)}});
    d.hidden({{R - t, seat(R - t, 0)}, {R - t, H}});
    d.phantom({{-R, seat(R, 0)}, {0, h}, {R, seat(R, 0)}});  // the apex, inside the pipe
    d.centre_line({0, 0}, {0, H});
    d.linear_dim({-L / 2, 0}, {L / 2, 0}, Side::below, "L");
    d.linear_dim({R, H}, {L / 2, 0}, Side::right, "H").clear_of(L / 2);
    d.angle_dim({-L / 2, 0}, 0, beta, 90, "β");
    d.linear_dim({-R, H}, {R, H}, Side::above, "D").as(Mark::diameter_dim);
    d.thickness({R - t / 2, H - 60}, 20);

    // Plan below: the base square, its edges, the pipe divided from a face's middle.
    const Pt p{0, -L / 2 - 90};
    d.outline({p + Pt{-L / 2, -L / 2}, p + Pt{L / 2, -L / 2}, p + Pt{L / 2, L / 2}, p + Pt{-L / 2, L / 2}}, true);
    for (const double a : {45.0, 135.0, 225.0, 315.0})
        d.thin({polar(p, R * 1.414, a), polar(p, L / 2 * 1.414, a)});
    std::vector<std::string> numbers(16, "");
    numbers[0] = "0", numbers[1] = "1", numbers[2] = "2", numbers[3] = "1", numbers[4] = "0";
    d.divided_circle(p, D, {.parts = 16, .start = -90, .numbers = numbers, .letter_at = 0.6, .letter_degrees = 160});

    // The pipe's strip from a face's middle: H1 at the edges.
    const double H1 = H - h + R * T * 0.707;
    std::vector<std::string> strip_numbers;
    for (int k = 0; k <= 16; ++k)
        strip_numbers.push_back(std::to_string(k % 4 <= 2 ? k % 4 : 1));
    d.strip({.origin = {L / 2 + 190, -120},
             .length = pi * (D + t),
             .height = [&](double u) {
                 const double a = 360 * u;
                 return H - h + R * T * std::max(std::fabs(cos_deg(a)), std::fabs(sin_deg(a)));
             },
             .parts = 16,
             .numbers = strip_numbers,
             .length_letter = "E",
             .datum = H1,
             .step_letter = "m"});
    d.linear_dim({L / 2 + 190, -120 + H1}, {L / 2 + 190, -120 + H - h + R * T}, Side::left, "f");
    d.linear_dim({L / 2 + 190 + pi * (D + t) / 8, -120}, {L / 2 + 190 + pi * (D + t) / 8, -120 + H1}, Side::right,
                 "H1", 0.6);
    return d;
}

// A level round pipe D, its axis H1 high in a diagonal plane of a square
// pyramid (base W, height H), entering at a lateral edge. Front view of the
// diagonal plane, the pipe's end view beside it divided, the plan below.
// f: how far from the pyramid's axis the pipe's top generator meets the edge.
PartDrawing cylinder_level_square_pyramid()
{
    const double D = 160, W = 460, H = 480, H1 = 170, L = 520, R = D / 2, half = W * 0.7071;
    // How far from the axis generator φ (0 at the top) meets the faces.
    const auto seat = [&](double phi) { return half / H * (H - H1 - R * cos_deg(phi)) - R * std::fabs(sin_deg(phi)); };
    PartDrawing d;

    d.outline({{-half, 0}, {half, 0}, {0, H}}, true);
    std::vector<Pt> seam;
    for (int i = 0; i <= 24; ++i) {
        const double a = 180.0 * i / 24;
        seam.push_back({seat(a), H1 + R * cos_deg(a)});
    }
    d.outline(seam);
    d.outline({seam.front(), {L, H1 + R}, {L, H1 - R}, seam.back()});
    d.centre_line({0, 0}, {0, H});
    d.centre_line({seat(90) - 20, H1}, {L, H1});
    d.linear_dim({-half, 0}, {0, H}, Side::left, "H").clear_of(-half);
    d.linear_dim({L, 0}, {L, H1}, Side::right, "H1");
    d.linear_dim({0, H}, {L, H1 + R}, Side::above, "L").clear_of(H);
    d.linear_dim({0, H1 + R}, seam.front(), Side::above, "f", 0.6);

    // The pipe's end view beside it, level with its axis.
    const Pt c{L + 150 + R, H1};
    d.divided_circle(c, D, {.parts = 12, .start = 90, .clockwise = true,
                            .numbers = {"0", "", "", "3", "", "", "6", "", "", "3", "", ""}, .letter_at = 0.3,
                            .letter_degrees = -20});
    d.diameter_dim(c, D, 45, "D");

    // Plan below: the base square seen on its diagonal, the pipe on it.
    const Pt p{0, -half - 80};
    d.outline({p + Pt{-half, 0}, p + Pt{0, -half}, p + Pt{half, 0}, p + Pt{0, half}}, true);
    d.thin({p + Pt{-half, 0}, p + Pt{half, 0}});
    d.thin({p + Pt{0, -half}, p + Pt{0, half}});
    d.outline({p + Pt{seat(90), R}, p + Pt{L, R}, p + Pt{L, -R}, p + Pt{seat(90), -R}});
    std::vector<Pt> plan_seam;  // the upper half's seam, seen from above
    for (int i = 0; i <= 24; ++i) {
        const double a = -90 + 180.0 * i / 24;
        plan_seam.push_back(p + Pt{seat(a), R * sin_deg(a)});
    }
    d.outline(plan_seam);
    d.aligned_dim(p + Pt{-half, 0}, p + Pt{0, -half}, "W", 1, true);

    // The pipe's strip: its generators from the end to the seam.
    pipe_strip(d, {L + 60, -half - 80 - (L - seat(90)) / 2}, pi * D, 0,
               [&](double u) { return L - seat(360 * u <= 180 ? 360 * u : 360 - 360 * u); }, {}, "E", "m", "");
    return d;
}

// A vertical round pipe D whose axis lies L from a square pyramid's axis on
// a diagonal (base W, height H1), its mouth H above the base. Front view of
// the diagonal plane, the plan below divided, the strip of the pipe.
PartDrawing cylinder_offset_square_pyramid()
{
    const double W = 560, H1 = 420, D = 140, L = 180, H = 470, R = D / 2, half = W * 0.7071;
    // The height at which generator φ (0 nearest the axis) meets the faces.
    const auto seat = [&](double phi) {
        return H1 * (half - L + R * cos_deg(phi) - R * std::fabs(sin_deg(phi))) / half;
    };
    PartDrawing d;

    std::vector<Pt> seam;
    for (int i = 0; i <= 24; ++i) {
        const double a = 180.0 * i / 24;
        seam.push_back({L - R * cos_deg(a), seat(a)});
    }
    // The lateral edge runs under the pipe between its outer generators.
    d.outline({seam.back(), {half, 0}, {-half, 0}, {0, H1}, seam.front()});
    d.outline(seam);
    d.outline({seam.front(), {L - R, H}, {L + R, H}, seam.back()});
    d.centre_line({0, 0}, {0, H1});
    d.centre_line({L, 0}, {L, H});
    d.linear_dim({0, H1}, {L, H}, Side::above, "L", 2).clear_of(H);
    d.linear_dim({L - R, H}, {L + R, H}, Side::above, "D").as(Mark::diameter_dim);
    d.linear_dim({-half, 0}, {0, H1}, Side::left, "H1").clear_of(-half);
    d.linear_dim({L + R, H}, {half, 0}, Side::right, "H").clear_of(half);
    d.aligned_dim({0, H1}, {-half, 0}, "R0", 1, true);

    const Pt p{0, -half - 80};
    d.outline({p + Pt{-half, 0}, p + Pt{0, -half}, p + Pt{half, 0}, p + Pt{0, half}}, true);
    d.thin({p + Pt{-half, 0}, p + Pt{half, 0}});
    d.thin({p + Pt{0, -half}, p + Pt{0, half}});
    d.divided_circle(p + Pt{L, 0}, D, {.parts = 12, .start = 180, .clockwise = true, .numbers = circle_numbers(),
                                       .letter = "n", .letter_at = 0.4, .letter_degrees = 60});
    d.aligned_dim(p + Pt{-half, 0}, p + Pt{0, -half}, "W", 1, true);
    d.linear_dim({L - R, 0}, {L - R, seat(0)}, Side::right, "f", 0);

    // The strip of the pipe: generators from the mouth down to the seam.
    pipe_strip(d, {half + 150, -half - 80}, pi * D, 0,
               [&](double u) { return H - seat(360 * u <= 180 ? 360 * u : 360 - 360 * u); }, {}, "E", "m", "");
    return d;
}

// A round pipe D whose axis runs at β to the base of a square pyramid (base
// L, height H) and crosses its axis H2 high, entering a face; its mouth's
// centre H1 high. Front view with the faces edge on, the pipe's end view
// divided, the strip: L2 along the axis to the face, L2 + f.
PartDrawing cylinder_oblique_square_pyramid()
{
    const double L = 520, H = 460, D = 140, beta = 55, H1 = 560, H2 = 200, R = D / 2;
    const double theta = atan2_deg(2 * H, L), phi = beta - 90 + theta;
    const Pt X{0, H2}, dir{cos_deg(beta), sin_deg(beta)}, perp{-sin_deg(beta), cos_deg(beta)};
    // Where the line from p along dir meets the right face.
    const auto on_face = [&](Pt p) {
        const double s = (H * (1 - 2 * p.x / L) - p.y) / (dir.y + 2 * H / L * dir.x);
        return p + dir * s;
    };
    const Pt mouth = X + dir * ((H1 - H2) / dir.y);
    PartDrawing d;

    d.outline({{-L / 2, 0}, {L / 2, 0}, {0, H}}, true);
    const Pt a0 = on_face(X + perp * R), a1 = on_face(X - perp * R);
    d.outline({a0, mouth + perp * R, mouth - perp * R, a1});
    d.centre_line(on_face(X), mouth + dir * 30);
    d.phantom({X, on_face(X)});  // the axis inside the pyramid, to where it crosses the pyramid's
    d.centre_line({0, 0}, {0, H});
    d.linear_dim({-L / 2, 0}, {L / 2, 0}, Side::below, "L");
    d.linear_dim({-L / 2, 0}, {0, H}, Side::left, "H", 2).clear_of(-L / 2);
    d.linear_dim({-L / 2, 0}, X, Side::left, "H2").clear_of(-L / 2);
    d.linear_dim({L / 2, 0}, mouth, Side::right, "H1").clear_of(mouth.x + R);
    d.thin({X, X + Pt{130, 0}});
    d.angle_dim(X, 0, beta, 95, "β");
    d.aligned_dim(on_face(X), mouth, "L2", 2.2, true);

    // The pipe's end view on its axis beyond the mouth, divided.
    d.aligned_dim(mouth - perp * R, mouth + perp * R, "D", 1, false).as(Mark::diameter_dim);
    const Pt c = mouth + dir * (R + 130);
    d.divided_circle(c, D, {.parts = 12, .start = 90 + beta, .numbers = circle_numbers(), .letter_at = 0.5,
                            .letter_degrees = -30});

    // The strip: L2 along the axis, L2 + f at each division.
    const double L2 = length(mouth - on_face(X)), T = tan_deg(phi);
    pipe_strip(d, {L / 2 + 60, -L2 - R * T - 150}, pi * D, L2,
               [&](double u) { return L2 + R * cos_deg(360 * u) * T; });
    return d;
}

// A rectangular duct (H2 high, L wide) passing level through a right cone
// frustum from D at its base up to d, H1 + H2 + H3 high, the duct between
// heights H1 and H1 + H2. Front view, the side view, the frustum's fan with
// its zones c1, c2, c3.
PartDrawing rect_pipe_transverse_right_cone()
{
    const double D = 440, d0 = 200, H1 = 150, H2 = 130, H3 = 160, L = 120, W = 640, t = 10;
    const double Ht = H1 + H2 + H3, R = D / 2, r = d0 / 2;
    const auto radius_at = [&](double y) { return R - (R - r) * y / Ht; };
    PartDrawing d;

    // Front view: the frustum, the duct through it.
    d.outline({{-R, 0}, {R, 0}, {radius_at(H1), H1}});
    d.outline({{-radius_at(H1), H1}, {-R, 0}});
    d.outline({{-radius_at(H1 + H2), H1 + H2}, {-r, Ht}, {r, Ht}, {radius_at(H1 + H2), H1 + H2}});
    // Outside the cone the duct shows; its side faces meet the cone on
    // hyperbolas, between which the cone's surface lies in front of it.
    const auto seam_x = [&](double y) { return std::sqrt(radius_at(y) * radius_at(y) - L * L / 4); };
    for (const double s : {-1.0, 1.0}) {
        std::vector<Pt> part{{s * W / 2, H1}};
        for (int i = 0; i <= 8; ++i) {
            const double y = H1 + H2 * i / 8;
            part.push_back({s * seam_x(y), y});
        }
        part.push_back({s * W / 2, H1 + H2});
        d.outline(part, true);
    }
    d.centre_line({0, -20}, {0, Ht + 20});
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({-r, Ht}, {r, Ht}, Side::above, "d").as(Mark::diameter_dim);
    d.linear_dim({-W / 2, H1 + H2}, {W / 2, H1 + H2}, Side::above, "W", 2).clear_of(Ht);
    d.linear_dim({R, 0}, {W / 2, H1}, Side::right, "H1").clear_of(W / 2);
    d.linear_dim({W / 2, H1}, {W / 2, H1 + H2}, Side::right, "H2").clear_of(W / 2);
    d.linear_dim({W / 2, H1 + H2}, {r, Ht}, Side::right, "H3").clear_of(W / 2);
    d.thickness({-W / 2 + 40, H1 + t / 2}, 200);
    d.hidden({{-W / 2, H1 + t}, {-seam_x(H1 + t), H1 + t}});

    // Side view: the duct L wide.
    const double sx = W / 2 + 140 + R;
    d.outline({{sx - R, 0}, {sx + R, 0}, {sx + r, Ht}, {sx - r, Ht}}, true);
    d.outline({{sx - L / 2, H1}, {sx - L / 2, H1 + H2}, {sx + L / 2, H1 + H2}, {sx + L / 2, H1}}, true);
    d.centre_line({sx, -20}, {sx, Ht + 20});
    d.linear_dim({sx - L / 2, H1 + H2}, {sx + L / 2, H1 + H2}, Side::above, "L", 0.6);

    // The frustum developed: slant R0 from the apex, the zones c1, c2, c3.
    const double Hc = R * Ht / (R - r), R0 = std::hypot(Hc, R), phi = D * 180 / R0;
    const double s1 = R0 * (1 - H1 / Hc), s2 = R0 * (1 - (H1 + H2) / Hc), s3 = R0 * (1 - Ht / Hc);
    const Pt apex{0, -120};
    d.fan({.apex = apex,
           .from = 270 - phi / 2,
           .sweep = phi,
           .outer = [&](double) { return R0; },
           .inner = [&](double) { return s3; },
           .parts = 12,
           .numbers = std::vector<std::string>(13, ""),
           .angle_letter = "φ"});
    d.arc(apex, s1, 270 - phi / 2, phi, Line::thin);
    d.arc(apex, s2, 270 - phi / 2, phi, Line::thin);
    // The duct's two holes in zone c2: at height y the duct's side faces cut
    // the cone at plan angle ψ with r(y)·sin ψ = L/2 either side of its
    // axis; the fan's seam lies across the duct, at ψ = 90°.
    const auto fan_angle = [&](double psi) { return 270 - phi / 2 + (psi - 90) * R / R0; };
    const auto slant = [&](double y) { return R0 * (1 - y / Hc); };
    for (const double centre : {180.0, 360.0}) {
        std::vector<Pt> hole;
        const auto side = [&](double sense) {
            for (int i = 0; i <= 8; ++i) {
                const double y = sense > 0 ? H1 + H2 * i / 8 : H1 + H2 - H2 * i / 8;
                const double psi = std::asin(L / 2 / radius_at(y)) * 180 / pi;
                hole.push_back(polar(apex, slant(y), fan_angle(centre + sense * psi)));
            }
        };
        side(1);
        side(-1);
        d.development(hole, true);
    }
    const double edge = 270 + phi / 2;
    d.aligned_dim(polar(apex, R0, edge), polar(apex, s1, edge), "c1", 1, false);
    d.aligned_dim(polar(apex, s1, edge), polar(apex, s2, edge), "c2", 1, false);
    d.aligned_dim(polar(apex, s2, edge), polar(apex, s3, edge), "c3", 1, false);
    return d;
}

// A round pipe D on a square column laid on edge (side W, length L1), its
// axis at θ to the column's axis in the plane through the top ridge; the
// mouth's centre H above the column's axis, the pipe's axis crossing the
// column's L from its far end. Front view, the column's section beside it,
// the pipe's end view divided, its strip: f from the mouth to the faces.
PartDrawing round_pipe_oblique_square_column_tee()
{
    const double D = 160, theta = 60, H = 420, L1 = 720, W = 220, L = 420, R = D / 2, ridge = W * 0.7071;
    const Pt X{L1 - L, 0}, dir{-cos_deg(theta), sin_deg(theta)}, perp{sin_deg(theta), cos_deg(theta)};
    const Pt mouth = X + dir * (H / dir.y);
    // Where generator φ of the pipe (0 on its lower side, in the front plane)
    // meets the column's faces, which fall at 45° from the ridge.
    const auto seat = [&](double phi) {
        const Pt top = mouth - perp * (R * cos_deg(phi));
        const double z = R * sin_deg(phi);
        const double s = (top.y - (ridge - std::fabs(z))) / dir.y;
        return std::pair<Pt, double>{top - dir * s, z};
    };
    PartDrawing d;

    d.outline({{0, -ridge}, {L1, -ridge}, {L1, ridge}, {0, ridge}}, true);
    d.thin({{0, 0}, {L1, 0}});  // the near edge
    std::vector<Pt> seam;
    for (int i = 0; i <= 24; ++i)
        seam.push_back(seat(180.0 * i / 24).first);
    d.outline(seam);
    d.outline({seam.front(), mouth - perp * R, mouth + perp * R, seam.back()});
    d.centre_line(X, mouth + dir * 30);
    d.thin({X, X + Pt{-170, 0}});
    d.angle_dim(X, 180 - theta, theta, 140, "θ");
    d.linear_dim({L1, 0}, mouth, Side::right, "H").clear_of(L1);
    d.linear_dim(X, {L1, -ridge}, Side::below, "L").clear_of(-ridge);
    d.linear_dim({0, -ridge}, {L1, -ridge}, Side::below, "L1", 2);
    d.aligned_dim(mouth - perp * R, mouth + perp * R, "D", 1, true).as(Mark::diameter_dim);

    // The column's section beside it, the pipe over the ridge.
    const Pt c{L1 + 150 + ridge, 0};
    d.outline({c + Pt{-ridge, 0}, c + Pt{0, -ridge}, c + Pt{ridge, 0}, c + Pt{0, ridge}}, true);
    d.centre_line(c + Pt{-ridge, 0}, c + Pt{ridge, 0});
    d.centre_line(c + Pt{0, -ridge}, c + Pt{0, ridge});
    d.aligned_dim(c + Pt{0, -ridge}, c + Pt{ridge, 0}, "W", 1, false);
    // The seam lies on the faces, edge on here; the pipe rises from it to
    // its mouth, seen obliquely.
    d.outline({c + Pt{-R, ridge - R}, c + Pt{-R, mouth.y}});
    d.outline({c + Pt{R, ridge - R}, c + Pt{R, mouth.y}});
    d.ellipse({c.x, mouth.y}, R, R * perp.y);

    // The pipe's end view on its axis beyond the mouth, divided from its lower side.
    const Pt e = mouth + dir * (R + 170);
    d.divided_circle(e, D, {.parts = 12, .start = direction_degrees(perp * -1.0), .numbers = circle_numbers(),
                            .letter_at = 0.364, .letter_degrees = -15});

    // The strip: each generator from the mouth to the faces.
    const auto f = [&](double u) { return length(seat(360 * u).first - (mouth - perp * (R * cos_deg(360 * u)))); };
    double longest = 0;
    for (int i = 0; i <= 24; ++i)
        longest = std::max(longest, f(i / 24.0));
    d.strip({.origin = {L1 / 2 - 120, -ridge - 190 - longest},
             .length = pi * D,
             .height = f,
             .parts = 12,
             .symmetric = true,
             .length_letter = "E",
             .ordinate_letter = "f",
             .ordinate_at = 6,
             .step_letter = "m"});
    return d;
}

// An inverted square pyramid whose L × W mouth lies H1 above a level
// cylinder's axis (L along it), its apex H below the mouth, standing on the
// cylinder D. Front view, the side view along the axis where the faces meet
// the cylinder over the arc φ, divided in n.
PartDrawing inverted_square_pyramid_orthogonal_cylinder_tee()
{
    const double L = 420, D = 360, W = 300, L1 = 760, H = 420, H1 = 360, R = D / 2;
    const double apex = H1 - H;  // the apex's height above the axis (inside the cylinder)
    // Where a face line from the mouth corner (x0, H1) to the apex meets the
    // cylinder, in the plane of that view (x across, y up).
    const auto meet = [&](double x0) {
        for (double s = 0; s <= 1; s += 0.0005) {
            const Pt p{x0 * (1 - s), H1 + (apex - H1) * s};
            if (p.x * p.x + p.y * p.y <= R * R)
                return p;
        }
        return Pt{0, apex};
    };
    PartDrawing d;

    // Front view: the cylinder level, the pyramid's L faces meeting its top.
    const double top_x = L / 2 * (R - apex) / H;  // where the L faces cross the cylinder's top
    d.outline({{-L1 / 2, -R}, {L1 / 2, -R}, {L1 / 2, R}, {top_x, R}});
    d.outline({{-top_x, R}, {-L1 / 2, R}, {-L1 / 2, -R}});
    // The W faces meet the cylinder along a generator, `side` in the side
    // view; the L faces, edge on here, run down to it.
    const Pt side = meet(W / 2);
    const double xs = L / 2 * (side.y - apex) / H;
    d.outline({{-xs, side.y}, {-L / 2, H1}, {L / 2, H1}, {xs, side.y}}, true);
    d.phantom({{-xs, side.y}, {0, apex}, {xs, side.y}});
    d.centre_line({-L1 / 2, 0}, {L1 / 2, 0});
    d.centre_line({0, -R}, {0, H1 + 20});
    d.linear_dim({-L / 2, H1}, {L / 2, H1}, Side::above, "L");
    d.linear_dim({-L1 / 2, -R}, {L1 / 2, -R}, Side::below, "L1");
    d.linear_dim({L / 2, H1}, {L1 / 2, 0}, Side::right, "H1").clear_of(L1 / 2);

    // Side view along the axis: the W faces meet the circle, the arc φ divided.
    const Pt c{L1 / 2 + 160 + R, 0};
    d.circle(c, R);
    d.centre_cross(c, R);
    d.outline({c + side, c + Pt{W / 2, H1}, c + Pt{-W / 2, H1}, c + Pt{-side.x, side.y}});
    d.phantom({c + side, c + Pt{0, apex}, c + Pt{-side.x, side.y}});
    const double half_phi = atan2_deg(side.x, side.y);
    d.angle_dim(c, 90 - half_phi, 2 * half_phi, R * 0.5, "φ");
    d.thin({c, c + side});
    d.thin({c, c + Pt{-side.x, side.y}});
    divided_arc(d, c, R, 90 + half_phi, -2 * half_phi, 6, {"3", "2", "1", "0", "1", "2", "3"}, 20);
    d.linear_dim(c + Pt{-W / 2, H1}, c + Pt{W / 2, H1}, Side::above, "W");
    d.linear_dim(c + Pt{W / 2, H1}, c + Pt{0, apex}, Side::right, "H").clear_of(c.x + R);
    d.diameter_dim(c, D, 225, "D");

    // The hole in the cylinder developed below the side view: along the
    // arc φ·R, at division k (θ from the top) it is twice
    // (H - H1 + R·cos θ)·tan(β1/2) long, L3 at its ends, a beyond L3/2.
    const double arc = 2 * half_phi * pi / 180 * R, T1 = L / 2 / H;
    const auto half_length = [&](double u) { return (H - H1 + R * cos_deg(half_phi * (2 * u - 1))) * T1; };
    const double L3 = 2 * half_length(0);
    const Pt o{c.x - arc / 2, -R - 110 - half_length(0.5)};
    d.strip({.origin = o,
             .length = arc,
             .height = half_length,
             .parts = 6,
             .numbers = {"3", "2", "1", "0", "1", "2", "3"},
             .datum = L3 / 2,
             .step_letter = "b",
             .baseline = false});
    d.leader(o + Pt{arc / 2, (L3 / 2 + half_length(0.5)) / 2}, 60, "a", false, Mark::strip, 40);
    d.strip({.origin = o + Pt{arc, 0},
             .length = arc,
             .height = half_length,
             .parts = 6,
             .direction = {-1, 0},
             .numbers = {"", "", "", "", "", "", ""},
             .baseline = false});
    d.linear_dim(o + Pt{0, -L3 / 2}, o + Pt{0, L3 / 2}, Side::left, "L3");
    return d;
}

// A rectangular duct (L in the plane of the two axes, W across) leaning at O
// on a level cylinder D, L2 long. Its W faces meet the cylinder `foot` above
// the axis; H is the height of the mouth's corner on the short edge, L1 how
// far the long edge's foot lies from the cylinder's end. Front view, the side
// view along the axis with the duct's width divided in n.
PartDrawing rect_pipe_oblique_cylinder_tee()
{
    const double L = 200, D = 400, W = 180, L2 = 820, O = 60, t = 10, H = 440, R = D / 2;
    const double foot = std::sqrt(R * R - W * W / 4), h3 = (H - foot) / sin_deg(O);
    const Pt u{cos_deg(O), sin_deg(O)}, v{-sin_deg(O), cos_deg(O)};
    const Pt A0{140, foot}, Am = A0 + u * h3, Bm = Am + v * L, B0{A0.x - L / sin_deg(O), foot};
    const auto at_top = [&](Pt base) { return base.x + (R - foot) / tan_deg(O); };
    PartDrawing d;

    // Front view: the cylinder's top is cut away between the duct's edges.
    d.outline({{at_top(B0), R}, {-L2 / 2, R}, {-L2 / 2, -R}, {L2 / 2, -R}, {L2 / 2, R}, {at_top(A0), R}});
    d.outline({A0, Am, Bm, B0}, true);
    d.hidden({A0 + v * t, Am + v * t});  // the short side's inner face
    d.centre_line({-L2 / 2, 0}, {L2 / 2, 0});
    d.centre_line(along(A0, B0, 0.5), along(Am, Bm, 0.5) + u * 30);
    d.thin({A0, A0 + Pt{150, 0}});
    d.angle_dim(A0, 0, O, 110, "O");
    d.linear_dim({L2 / 2, 0}, Am, Side::right, "H").clear_of(L2 / 2);
    d.aligned_dim(Am, Bm, "L", 1, false).as(Mark::diameter_dim);
    d.linear_dim({-L2 / 2, R}, B0, Side::above, "L1").clear_of(R);
    d.linear_dim({-L2 / 2, -R}, {L2 / 2, -R}, Side::below, "L2");
    d.thickness(along(A0, Am, 0.6) + v * (t / 2), -20);

    // Side view along the axis: the duct W wide, its width divided.
    const Pt c{L2 / 2 + 140 + R, 0};
    d.circle(c, R);
    d.centre_cross(c, R);
    d.outline({c + Pt{-W / 2, foot}, c + Pt{-W / 2, Bm.y}, c + Pt{W / 2, Bm.y}, c + Pt{W / 2, foot}});
    d.outline({c + Pt{-W / 2, Am.y}, c + Pt{W / 2, Am.y}});
    d.diameter_dim(c, D, 225, "D");
    d.linear_dim(c + Pt{-W / 2, Bm.y}, c + Pt{W / 2, Bm.y}, Side::above, "W");
    const int parts = 4;
    for (int k = 1; k < parts; ++k) {
        const double x = -W / 2 + W * k / parts;
        d.thin({c + Pt{x, std::sqrt(R * R - x * x)}, c + Pt{x, Am.y}});
        d.number(c + Pt{x, std::sqrt(R * R - x * x)}, -90, std::to_string(std::abs(k - parts / 2)), 4);
    }
    d.leader(c + Pt{-W / 2 + W * 3 / parts, (Am.y + std::sqrt(R * R - W * W / 16)) / 2}, 20, "n", false,
             Mark::divided_circle, 40);

    // The short side's plate developed across its inner width d, from the
    // mouth: h3 at the edges, less f towards the middle, where the cylinder
    // stands highest (ρ = R / sin O along the duct).
    const double dw = W - 2 * t, rho = R / sin_deg(O), last = std::asin(dw / D);
    const auto offset = [&](double s) { return rho * (std::cos(std::asin(2 * s / D)) - std::cos(last)); };
    const Pt o{c.x - dw / 2, -R - 140 - h3};
    d.strip({.origin = o,
             .length = dw,
             .height = [&](double u) { return h3 - offset(dw * (u - 0.5)); },
             .parts = parts,
             .numbers = {"2", "1", "0", "1", "2"},
             .length_letter = "d",
             .datum = h3});
    d.leader(o + Pt{dw / 2, h3 - offset(0) / 2}, 60, "f0", false, Mark::strip, 40);
    d.linear_dim(o + Pt{dw, 0}, o + Pt{dw, h3}, Side::right, "h3");
    return d;
}

// A rectangular duct (L1 in the plane of the axes) leaning at θ on a level
// cylinder D, its W faces vertical planes e - W and e from the cylinder's
// centre plane. H runs down the long edge from the mouth to the cylinder,
// l2 from the cylinder's end to where that edge crosses the top line, l3 the
// cylinder's length. Front view, the side view with the arc β0 ... β1 in n.
PartDrawing rect_pipe_offset_oblique_cylinder_tee()
{
    const double L1 = 200, theta = 60, l3 = 820, W = 120, H = 330, D = 400, e = 140, R = D / 2;
    const double y_long = std::sqrt(R * R - (e - W) * (e - W)), y_low = std::sqrt(R * R - e * e);
    const Pt u{cos_deg(theta), sin_deg(theta)}, v{-sin_deg(theta), cos_deg(theta)};
    const Pt B0{-60, y_long}, Bm = B0 + u * H, Am = Bm - v * L1;
    const Pt A0 = Am - u * ((Am.y - y_long) / u.y);
    PartDrawing d;

    // Front view: the duct's edges, the seam of its near W face lower down.
    const Pt B1 = B0 - u * ((y_long - y_low) / u.y), A1 = A0 - u * ((y_long - y_low) / u.y);
    d.outline({{-l3 / 2, R}, {-l3 / 2, -R}, {l3 / 2, -R}, {l3 / 2, R}, {A0.x + (R - y_long) / tan_deg(theta), R}});
    d.outline({{B0.x + (R - y_long) / tan_deg(theta), R}, {-l3 / 2, R}});
    d.outline({B1, Bm, Am, A1}, false);
    d.outline({B1, A1});
    d.thin({B0, A0});  // where the far W face meets the cylinder
    d.centre_line({-l3 / 2, 0}, {l3 / 2, 0});
    d.thin({A1, A1 + Pt{150, 0}});
    d.angle_dim(A1, 0, theta, 110, "θ");
    d.aligned_dim(B0, Bm, "H", 1, true);
    d.aligned_dim(Am, Bm, "L1", 1, false).as(Mark::diameter_dim);
    d.linear_dim({-l3 / 2, R}, {B0.x + (R - y_long) / tan_deg(theta), R}, Side::above, "l2", 1.6);
    d.linear_dim({-l3 / 2, -R}, {l3 / 2, -R}, Side::below, "l3");

    // Side view along the axis: the W faces at e - W and e.
    const Pt c{l3 / 2 + 140 + R, 0};
    d.circle(c, R);
    d.centre_cross(c, R);
    d.outline({c + Pt{e - W, y_long}, c + Pt{e - W, Bm.y}, c + Pt{e, Bm.y}, c + Pt{e, y_low}});
    d.outline({c + Pt{e - W, Am.y}, c + Pt{e, Am.y}});
    d.diameter_dim(c, D, 225, "D");
    d.linear_dim(c + Pt{e - W, Bm.y}, c + Pt{e, Bm.y}, Side::above, "W");
    d.centre_line(c + Pt{0, R}, c + Pt{0, Bm.y});  // the cylinder's centre plane, e measured from it
    d.linear_dim(c + Pt{0, Bm.y}, c + Pt{e, Bm.y}, Side::above, "e", 2);
    const double b0 = atan2_deg(y_long, e - W), b1 = atan2_deg(y_low, e);
    divided_arc(d, c, R, b0, b1 - b0, 4, {"0", "1", "2", "3", "4"}, 20);

    // The long side's plate developed below the side view, across W from the
    // mouth: f at each division, H at the first.
    // (across at x from the far face, the cylinder's section stands
    // √(R² - z²) high, z = e - W + x; f grows as it falls.)
    const auto f = [&](double x) {
        const double z = e - W + x;
        return H + (y_long - std::sqrt(R * R - z * z)) / sin_deg(theta);
    };
    std::vector<double> at;
    const double beta0 = 90 + std::asin((e - W) / R) * 180 / pi, beta1 = 90 + std::asin(e / R) * 180 / pi;
    for (int k = 0; k <= 4; ++k)
        at.push_back(-R * cos_deg(beta0 + (beta1 - beta0) * k / 4) - (e - W));
    const Pt o{c.x + e - W, -R - 130 - f(W)};
    ordinate_plate(d, o, at, f, {"0", "1", "2", "3", "4"});
    d.linear_dim(o + Pt{W, 0}, o + Pt{W, f(W)}, Side::right, "f");
    return d;
}

const DrawingEntry drawings[] = {
    {"cylinder_orthogonal_two_section_rect_elbow", cylinder_orthogonal_two_section_rect_elbow},
    {"small_cylinder_into_v_shaped_top_large_cylinder", small_cylinder_into_v_shaped_top_large_cylinder},
    {"square_pipe_orthogonal_cylinder_tee", square_pipe_orthogonal_cylinder_tee},
    {"rect_pipe_oblique_cylinder_tee", rect_pipe_oblique_cylinder_tee},
    {"rect_pipe_offset_oblique_cylinder_tee", rect_pipe_offset_oblique_cylinder_tee},
    {"square_pipe_orthogonal_cone", square_pipe_orthogonal_cone},
    {"twisted_45_square_pipe_orthogonal_cylinder_tee", twisted_45_square_pipe_orthogonal_cylinder_tee},
    {"round_pipe_orthogonal_square_column_tee", round_pipe_orthogonal_square_column_tee},
    {"round_pipe_oblique_square_column_tee", round_pipe_oblique_square_column_tee},
    {"inverted_square_pyramid_orthogonal_cylinder_tee", inverted_square_pyramid_orthogonal_cylinder_tee},
    {"cylinder_orthogonal_square_pyramid", cylinder_orthogonal_square_pyramid},
    {"cylinder_level_square_pyramid", cylinder_level_square_pyramid},
    {"cylinder_offset_square_pyramid", cylinder_offset_square_pyramid},
    {"cylinder_oblique_square_pyramid", cylinder_oblique_square_pyramid},
    {"rect_pipe_transverse_right_cone", rect_pipe_transverse_right_cone},
};

}  // namespace

std::span<const DrawingEntry> plane_curved_intersection_drawings() { return drawings; }

}  // namespace sheet
