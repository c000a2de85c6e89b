// The part drawings of the serpentine pipe window, one function per page,
// each drawn in proportion from one set of dimensions written in it.
#include <cmath>
#include <string>
#include <vector>

#include "core/part_drawing.h"

namespace sheet {

namespace {

// The development of an end section `straight` long at its axis, its joint
// offset by R·cos θ / tan(joint) (θ from the long side, or from the short side
// for a negative joint); `ordinate` names the offset.
void end_section_strip(PartDrawing& d, Pt origin, double D, double straight, double joint, const char* ordinate,
                       bool step, int parts)
{
    const double R = D / 2;
    d.strip({.origin = origin,
             .length = D * 3.1415926535,
             .height = [=](double u) { return straight + R * cos_deg(360 * u) / tan_deg(joint); },
             .parts = parts,
             .symmetric = true,
             .length_letter = "E",
             .datum = straight,
             .ordinate_letter = ordinate,
             .ordinate_at = 11,
             .step_letter = step ? "m" : ""});
}

// The half angle between two sides of the centre line meeting at a corner,
// from the three sides' lengths.
double half_corner(double a, double b, double across)
{
    return std::acos((a * a + b * b - across * across) / (2 * a * b)) * 90 / 3.14159265358979323846;
}

// The direction of the joint line where the centre line turns from `in` to `out`.
double joint(Pt in, Pt out) { return direction_degrees(unit(out) - unit(in)); }

// A serpentine elbow whose centre line runs A → B along the width (W1), B → C
// across (L along the length, W2 along the width, H1 up) and C → D up (H2):
// front view (length and height, AB seen end-on) with the plan (length and
// width, CD seen end-on) below it; the two end sections developed to the
// right, f at the joint at B, l at the joint at C.
PartDrawing three_section_equal_serpentine_elbow()
{
    const double D = 100, W1 = 150, L = 300, W2 = 150, H1 = 200, H2 = 150, R = D / 2;
    const double lBC = std::sqrt(L * L + W2 * W2 + H1 * H1);
    const double alpha = half_corner(W1, lBC, std::sqrt(L * L + (W1 + W2) * (W1 + W2) + H1 * H1));
    const double beta = half_corner(lBC, H2, std::sqrt(L * L + W2 * W2 + (H1 + H2) * (H1 + H2)));
    PartDrawing d;

    // Front view: AB end-on at the origin, BC rising to C, CD upright.
    const Pt B{0, 0}, C{L, H1}, Dp{L, H1 + H2};
    const double up = direction_degrees(C - B);
    d.divided_circle(B, D, {.parts = 8, .start = 180, .clockwise = true, .letter_at = 0.9, .letter_degrees = -150});
    d.diameter_dim(B, D, 315, "D");
    const double at_C = joint(C - B, Dp - C);
    d.mitred_cylinder(B, C, D, up + 90, at_C);
    d.mitred_cylinder(C, Dp, D, at_C, 0);
    d.linear_dim({0, R}, Dp, Side::above, "L");
    d.linear_dim({R, 0}, C, Side::right, "H1").clear_of(L + R);
    d.linear_dim(C, Dp, Side::right, "H2").clear_of(L + R);

    // Plan below: y runs down the page from A.
    const double top = -R - 150;
    const Pt A{0, top}, Bp{0, top - W1}, Cp{L, top - W1 - W2};
    const double across = direction_degrees(Cp - Bp);
    const double at_B = joint(Bp - A, Cp - Bp);
    d.mitred_cylinder(A, Bp, D, 0, at_B);
    d.mitred_cylinder(Bp, Cp, D, at_B, across + 90);
    d.circle(Cp, R);
    d.centre_cross(Cp, R);
    d.linear_dim(A, Bp, Side::left, "W1").clear_of(-R);
    d.linear_dim(Bp, Cp, Side::left, "W2").clear_of(-R);
    d.projector({0, -R}, {0, top});
    d.projector({L, H1 - R * 1.5}, {L, Cp.y + R});

    // The end sections developed: AB with its joint at B, CD with its joint at C.
    const double x0 = L + R + 190;
    end_section_strip(d, {x0, Cp.y - R}, D, W1, alpha, "f", true, 8);
    end_section_strip(d, {x0, H1 - R * 0.5}, D, H2, beta, "l", false, 8);
    return d;
}

// A right-angle serpentine elbow of three sections: the first along the
// length, the second upright, the third across towards the viewer, each
// joint a 45° cut. Front view (L from the free end to the upright's axis, H
// between the first and last sections' axes), side view to its right, and
// the first section developed below.
PartDrawing three_section_equal_right_angle_serpentine_elbow()
{
    const double D = 120, L = 300, H = 260, R = D / 2;
    PartDrawing d;

    // Front view.
    d.mitred_cylinder({0, 0}, {L, 0}, D, 90, 135);
    // The upright runs into the last section, seen end-on.
    d.outline({{L - R, R}, {L - R, H}});
    d.outline({{L + R, -R}, {L + R, H}});
    d.centre_line({L, 0}, {L, H});
    d.circle({L, H}, R);
    d.centre_cross({L, H}, R);
    d.linear_dim({0, -R}, {L, -R}, Side::below, "L").clear_of(-R);
    d.linear_dim({0, 0}, {L - R, H}, Side::left, "H");

    // Side view: the first section end-on, the upright, the last section leaving to the right.
    const double sx = L + R + 190;
    d.divided_circle({sx, 0}, D, {.parts = 12, .start = 270, .clockwise = true, .letter_at = 0.1, .letter_degrees = 200});
    d.outline({{sx - R, 0}, {sx - R, H + R}});
    d.outline({{sx + R, 0}, {sx + R, H - R}});
    d.outline({{sx - R, H + R}, {sx + R, H - R}});
    d.centre_line({sx, 0}, {sx, H});
    d.mitred_cylinder({sx, H}, {sx + 260, H}, D, 135, 90);
    d.linear_dim({sx + 260, H - R}, {sx + 260, H + R}, Side::right, "D").as(Mark::diameter_dim);
    d.projector({L + R, H}, {sx - R, H});

    // The first section's development: its straight length to the upright's axis.
    d.strip({.origin = {-R * 0, -R - 200 - L - R},
             .length = D * 3.1415926535,
             .height = [=](double u) { return L + R * cos_deg(360 * u); },
             .parts = 12,
             .symmetric = true,
             .length_letter = "E",
             .datum = L,
             .ordinate_letter = "f",
             .ordinate_at = 11,
             .step_letter = "m"});
    return d;
}

// A five-piece serpentine tee: the inlet rises to the joint O, where the
// straight run L3 carries on upward and the branch leaves at 45°; the branch
// turns back upright at P, so the centre line runs as an S of two 45° bends.
// Reading: R1 and R2 run from each bend's centre to its joint along the joint
// line, so each bend's two legs, from the joint to where a radius from the
// centre meets them square, are L1 = R1·sin 22.5° and L2 = R2·sin 22.5°; the
// bends' legs meet square at M. Five pieces: inlet L1, run L3, branch L1 and
// L2, outlet L2. f is the cut of a 45° turn (at O below the branch, at P), l
// the crotch between the branch and the run. Front view, plan below it, the
// branch's first piece (f on its inside, l towards the run) and the upright
// outlet developed to the right.
PartDrawing five_section_equal_serpentine_tee()
{
    const double D = 80, R1 = 400, R2 = 360, L3 = 260, R = D / 2, half = 22.5;
    const double L1 = R1 * sin_deg(half), L2 = R2 * sin_deg(half);
    const double f = R * tan_deg(half), l = R / tan_deg(half);  // the cuts' reach at the outer generators
    PartDrawing d;

    // Front view: the joint O at the origin, the branch at 45° to the upright.
    const Pt O{0, 0}, u{sin_deg(45), cos_deg(45)}, square{u.y, -u.x};  // square: across the branch, to its inside
    const Pt M = O + u * L1, P = M + u * L2, T2 = P + Pt{0, L2};
    const Pt C1 = polar(O, R1, -half), C2 = polar(P, R2, 180 - half);
    d.outline({{-R, -L1}, {-R, L3}, {R, L3}, {R, l}, M - square * R, M + square * R, {R, -f}, {R, -L1}}, true);
    d.outline({{-R, 0}, O, {R, l}});  // the run's seams: square to the inlet, the crotch to the branch
    d.outline({O, {R, -f}});         // the inlet's seam to the branch
    d.centre_line({0, -L1}, {0, L3});
    d.centre_line(O, M);
    const double at_P = joint(u, {0, 1});
    d.mitred_cylinder(M, P, D, direction_degrees(square), at_P);
    d.mitred_cylinder(P, T2, D, at_P, 0);

    // Each bend's centre and its radius to the joint; the first bend's legs end square on the radii from it.
    for (const Pt c : {C1, C2})
        d.centre_cross(c, 12);
    d.thin({C1, {R, -L1}});
    d.thin({C1, M + square * R});
    d.radius_dim(C1, R1, 180 - half, "R1");
    d.radius_dim(C2, R2, -half, "R2");
    d.linear_dim({-R, -L1}, {-R, 0}, Side::left, "L1");
    d.linear_dim({-R, 0}, {-R, L3}, Side::left, "L3");
    d.aligned_dim(M, P, "L2").clear_of(R);
    d.linear_dim({-R, -L1}, {R, -L1}, Side::below, "D").as(Mark::diameter_dim);

    // Plan below: the run's end divided from the side away from the branch, the outlet's end, the branch between.
    const double py = -L1 - R - 110;
    d.divided_circle({0, py}, D, {.parts = 12, .start = 180, .clockwise = true, .letter_at = 0.9, .letter_degrees = 230});
    d.circle({P.x, py}, R);
    d.centre_cross({P.x, py}, R);
    d.outline({{0, py + R}, {P.x, py + R}});
    d.outline({{0, py - R}, {P.x, py - R}});
    d.projector({-R, -L1}, {-R, py + R});
    d.projector({R, -L1}, {R, py + R});

    // The branch's first piece from its square end at M: l deep towards the run, f on the bend's inside.
    const double x0 = C1.x + 80;
    d.strip({.origin = {x0, -L1},
             .length = D * 3.1415926535,
             .height = [=](double at) {
                 const double c = cos_deg(360 * at);
                 return L1 - (c > 0 ? l : -f) * c;
             },
             .parts = 12,
             .symmetric = true,
             .length_letter = "E",
             .datum = L1,
             .ordinate_letter = "l",
             .ordinate_at = 11});
    // The upright outlet from its square end: f at the joint P, its short side (the bend's inside) first.
    end_section_strip(d, {x0, 90}, D, L2, half - 90, "f", true, 12);
    return d;
}

const DrawingEntry drawings[] = {
    {"three_section_equal_serpentine_elbow", three_section_equal_serpentine_elbow},
    {"three_section_equal_right_angle_serpentine_elbow", three_section_equal_right_angle_serpentine_elbow},
    {"five_section_equal_serpentine_tee", five_section_equal_serpentine_tee},
};

}  // namespace

std::span<const DrawingEntry> serpentine_pipe_drawings() { return drawings; }

}  // namespace sheet
