// The part drawings of the serpentine pipe window, one function per page,
// each drawn in proportion from one set of dimensions written in it.
#include <cmath>
#include <string>
#include <vector>

#include "core/part_drawing.h"

namespace sheet {

namespace {

// The development of an end section `straight` long at its axis, its joint
// offset by R·cos θ / tan(joint) (θ from the long side); `ordinate` names the offset.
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

const DrawingEntry drawings[] = {
    {"three_section_equal_serpentine_elbow", three_section_equal_serpentine_elbow},
    {"three_section_equal_right_angle_serpentine_elbow", three_section_equal_right_angle_serpentine_elbow},
};

}  // namespace

std::span<const DrawingEntry> serpentine_pipe_drawings() { return drawings; }

}  // namespace sheet
