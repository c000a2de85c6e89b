/*
 * Computes the true lengths needed to lay out ten transition pieces between two mouths as flat
 * patterns, and describes the window that collects their dimensions. Each page ties its input
 * boxes to one compute procedure, which reads the boxes into shared variables, lists single
 * quantities and runs tables over divisions of a circle. Table bodies take no arguments: the
 * running table advances k in the shared object, and the bodies derive their angles from k and the
 * stored step. Most lengths come out as the square root of squared offsets in space, taken between
 * points on the two mouths or from a cone's apex.
 */
#include "calculators/transitions/round_to_round_connector_window.h"

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "core/angles.h"
#include "core/arc_guard.h"
#include "core/conventions.h"
#include "core/division_table.h"
#include "core/print_table.h"

namespace sheet {

namespace {

// The window's calculation variables, shared by its pages for the whole run:
// like roles on different pages use the same variable.
// No compute procedure reads a value an earlier press left: each sets a variable before reading it.
struct Variables {
    Single D, d, R, r, L, L1, H, H1, E, A, A1, B, W, W1, beta, n, N1;
    Single m, m1, h, R0, R1, e, a, b, c, dd, value;
    Single beta1, beta2, phi, delta;
    DivisionStep step;              // degrees of one division
    Single count;             // the pass count of a table, before truncation
    Single k;                 // division index of a table
    Single lambda;            // the angle of division k, in radians
    Single sk, ck, sk1, ck1;  // sine and cosine of divisions k and k + 1
    Single cb, sb, tb;        // cosine, sine and tangent of the angle between the mouths
    Single s_delta, c_delta;  // sine and cosine along the saddle's arc
};

// Helpers and table bodies exchange values through this object instead of parameters, so a
// procedure must have stored the dimensions a helper reads before calling it. The order of
// statements in a procedure is therefore part of its calculation.
Variables v;

// The angle of division `index` in radians, from the current step.
double point_angle(double index) { return radians(division_angle(v.step, index)); }

// The stored sine and cosine of division k, and of division k + 1.
void store_point()
{
    // Reads v.k and v.step, so it belongs inside a table body, where both are current. It must run
    // again on each pass, since the stored values do not follow k by themselves.
    v.sk = std::sin(point_angle(v.k));
    v.ck = std::cos(point_angle(v.k));
}
void store_next_point()
{
    // The angle is worked out from the index k + 1, leaving k itself alone because the table is
    // counting with it. With 30 degrees per division and k = 2 this is the 90 degree point: sine
    // 1, cosine 0.
    v.sk1 = std::sin(point_angle(v.k + 1.0));
    v.ck1 = std::cos(point_angle(v.k + 1.0));
}
void store_chord_ends()
{
    store_point();
    store_next_point();
}

// Stores a named quantity and writes its line.
void show(ResultList& out, std::string_view label, Single& variable, double value)
{
    // The list gets the stored variable, not the argument, so the printed number is the one later
    // formulas continue with.
    variable = value;
    out.add(label, variable);
}

// Runs a table for the pass count already stored: k from 0, one more after
// each pass. The bodies take their angles from point_angle.
template <class Body>
void run_divisions(ResultList& out, Body&& body)
{
    // The qualified name selects the core routine declared directly in sheet; this unnamed
    // namespace has its own five-argument template of the same name. The step and count must be
    // stored before this call.
    sheet::division_table(out, v.step, v.k, v.count, body);
}

// A point table visits the division points from 0 up to `span` degrees
// (Q/step + 1 of them); a chord table the Q/step chords between them.
enum class Visit { Points, Chords };

// With n = 12 on a full circle the step is 30 degrees, so a span of 90 gives 3 chords (k = 0 to 2)
// or 4 points (k = 0 to 3).
template <class Body>
void division_table(ResultList& out, const DivisionStep& step, double span, Visit visit, Body&& body)
{
    // The step goes in first because both the count below and point_angle in the body work from
    // the stored one. It stays in force until the next table replaces it.
    v.step = step;
    v.count = v.step.steps_in(span);
    // Points include both ends of the span, so there is one more of them than there are chords.
    if (visit == Visit::Points)
        v.count = v.count + 1.0;
    run_divisions(out, body);
}

// Stores a table's value and writes its line: a point table's indexed by k,
// a chord table's by k + 1.
void point_line(ResultList& out, std::string_view stem, Single& variable, double value)
{
    // The first line carries index 0, the point where the angle is zero.
    variable = value;
    out.add_series(stem, v.k, "=", variable);
}
void chord_line(ResultList& out, std::string_view stem, Single& variable, double value)
{
    // A chord is named after its far end: the one from division 0 to division 1 is listed as 1.
    variable = value;
    out.add_series(stem, v.k + 1.0, "=", variable);
}

// The line from a point of the top half circle (division k) to a point of the
// bottom mouth (division k + 1), the mouths E apart across and L/2 along.
double oblong_chord()
{
    // Needs R, L, E and H from the page's boxes, and a running table for k.
    store_chord_ends();
    // With R = 100, L = 200, E = 50, H = 300 and 30 degree divisions, the first line has offsets
    // of 100 - 50 = 50 along, 50 + 13.4 = 63.4 across and 300 down, giving about 310.7.
    return std::sqrt((sq(v.L / 2.0 + v.R * (v.sk - v.sk1)) + sq(v.E + v.R * (v.ck - v.ck1))) + v.H * v.H);
}

// The plane triangle on a straight side of the oblong: its height h is the
// true length from the tangent point of the other mouth, E across and H down,
// to the middle of the straight side; a runs to the side's end, L/2 further.
void oblong_side_triangle(ResultList& out)
{
    // E, H and L must already be read. With E = 30, H = 40 and L = 240, h is 50.
    show(out, "所求的h＝", v.h, std::sqrt(v.E * v.E + v.H * v.H));
    // Builds on the h just stored, so the two lines cannot change places. Continuing the example,
    // half of L is 120 and a = sqrt(2500 + 14400) = 130.
    show(out, "所求的a＝", v.a, std::sqrt(v.h * v.h + v.L * v.L / 4.0));
}

// Labels in two columns, rows 32 apart from 48; each box to its label's right.
constexpr InputGrid page_grid{{{16, 64, 88, 72}, {176, 64, 248, 72}}, 48, 32, 24};

// Boxes whose label is wider than the column's, with the box moved and narrowed.
struct Widened {
    std::string_view box;
    int label_width, box_left, box_width;
};
// Each entry keeps the box's right edge where the grid puts it, at 160 on the left and 320 on the
// right: 96 + 64 = 160 and 264 + 56 = 320. A new entry should keep that sum, so the column edges
// still line up.
constexpr Widened widened[] = {
    {"编辑框28", 72, 96, 64}, {"编辑框36", 72, 96, 64}, {"编辑框49", 72, 96, 64}, {"编辑框30", 88, 264, 56},
    {"编辑框31", 88, 264, 56}, {"编辑框33", 72, 248, 72}, {"编辑框42", 72, 256, 64},
};

std::vector<InputBox> grid(std::initializer_list<Field> fields)
{
    std::vector<InputBox> inputs = grid_inputs(fields, page_grid);
    // Entries are matched by box name, so renaming a box means changing its entry here too. Boxes
    // without an entry keep the rectangles from the grid.
    for (InputBox& in : inputs)
        for (const Widened& w : widened)
            if (in.box == w.box) {
                // The label's left edge and both vertical positions stay as the grid set them;
                // only the split between label and box moves.
                in.label_rect.width = w.label_width;
                in.box_rect.left = w.box_left;
                in.box_rect.width = w.box_width;
            }
    return inputs;
}

// Every page puts its button in the right column of the fourth row (48 + 3 * 32 = 144) and its
// list below that. Fields must therefore leave that spot free.
PageDesc page(std::string_view part_id, PictureDesc picture, std::vector<InputBox> inputs, std::string_view button,
              ComputeProcedure compute, std::string_view list)
{
    return {part_id,
            picture,
            std::move(inputs),
            {{button, "计算", {176, 144, 64, 24}, ButtonRole::Compute, compute}},
            {},
            ListDesc{list, {16, 176, 304, 408}}};
}

}  // namespace

// Each rounded end is treated as part of a slanted cone whose apex lies beyond the smaller mouth.
// The a lines run from the apex to the round mouth and the b lines from the apex to the end arc,
// so a - b is the length on the sheet between the mouths.
void compute_oblong_top_round_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框1");
    v.R = boxes.number("编辑框2");
    v.L = boxes.number("编辑框3");
    v.H = boxes.number("编辑框4");
    v.n = boxes.number("编辑框5");

    // Both apex offsets come from similar triangles with the ratio D / (D - 2R). For D = 400, R =
    // 100, L = 400 and H = 300 the ratio is 2, so L1 = 200 and H1 = 600. D must differ from 2R:
    // with equal radii the edges run parallel and there is no apex.
    show(out, "所求的L1＝", v.L1, (v.L / 2.0) * (v.D / (v.D - 2.0 * v.R) - 1.0));
    // Uses the L1 stored above. The quotient reduces to D / (D - 2R), but as written its divisor
    // also requires L to differ from D - 2R.
    show(out, "所求的H1＝", v.H1, v.H * ((v.L + 2.0 * v.L1) - v.D) / ((v.L - v.D) + 2.0 * v.R));
    show(out, "所求的m＝", v.m, v.D * pi / v.n);
    show(out, "所求的h＝", v.h, std::sqrt(sq(v.D / 2.0 - v.R) + v.H * v.H));
    // N divides the full circle here, and one quarter is listed. N = 16 gives 22.5 degree steps
    // and five points, k = 0 to 4.
    division_table(out, DivisionStep(360.0, v.n), 90.0, Visit::Points, [&] {
        v.lambda = point_angle(v.k);
        point_line(
            out, "所求的a", v.a,
            std::sqrt((sq(v.L1 + v.L / 2.0 - (v.D / 2.0) * std::cos(v.lambda)) + sq((v.D / 2.0) * std::sin(v.lambda)))
                      + v.H1 * v.H1));
    });
    // The same angles as the a table, but measured at the upper mouth: the apex is L1 from the
    // arc's centre and H1 - H above it. In the example above, b at k = 0 is half of a at k = 0,
    // about 316.2 against 632.5.
    division_table(out, DivisionStep(360.0, v.n), 90.0, Visit::Points, [&] {
        v.lambda = point_angle(v.k);
        point_line(out, "所求的b", v.b,
                   std::sqrt((sq(v.L1 - v.R * std::cos(v.lambda)) + sq(v.R * std::sin(v.lambda))) + sq(v.H1 - v.H)));
    });
}

// The same apex method with the larger radius at the bottom. N now divides a half circle, so the
// arc m is R * pi / N and the table step is 180 / N.
void compute_round_top_oblong_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框6");
    v.R = boxes.number("编辑框7");
    v.L = boxes.number("编辑框8");
    v.H = boxes.number("编辑框9");
    v.n = boxes.number("编辑框10");

    // r comes first because the cone's height and offset below depend on it, and R0 and R1 in turn
    // depend on H1. R must differ from r for an apex to exist.
    show(out, "所求的r＝", v.r, v.D / 2.0);
    show(out, "所求的H1＝", v.H1, v.H * v.R / (v.R - v.r));
    show(out, "所求的L1＝", v.L1, v.r * v.L / (v.R - v.r));
    show(out, "所求的m＝", v.m, v.R * pi / v.n);
    show(out, "所求的R0＝", v.R0, std::sqrt(v.R * v.R + v.H1 * v.H1));
    show(out, "所求的R1＝", v.R1, std::sqrt(v.r * v.r + sq(v.H1 - v.H)));
    // R0 and R1 are the slant lengths from the apex of an upright cone to the two mouths, so their
    // difference is the slant between them. With R = 200, r = 100 and H = 300, H1 is 600, R0 is
    // 632.5, R1 is 316.2 and h is 316.2.
    show(out, "所求的h＝", v.h, v.R0 - v.R1);
    // The cosine is added to the apex offset, so k = 0 is the arc point farthest from the apex and
    // the lengths shrink towards 90 degrees.
    division_table(out, DivisionStep(180.0, v.n), 90.0, Visit::Points, [&] {
        v.lambda = point_angle(v.k);
        point_line(out, "所求的a", v.a,
                   std::sqrt((sq(v.L1 + v.L + v.R * std::cos(v.lambda)) + sq(v.R * std::sin(v.lambda))) + v.H1 * v.H1));
    });
    division_table(out, DivisionStep(180.0, v.n), 90.0, Visit::Points, [&] {
        v.lambda = point_angle(v.k);
        point_line(out, "所求的b", v.b,
                   std::sqrt((sq(v.L1 + v.r * std::cos(v.lambda)) + sq(v.r * std::sin(v.lambda))) + sq(v.H1 - v.H)));
    });
}

void compute_oblong_top_round_bottom_eccentric_connector(const BoxTexts& boxes, ResultList& out)
{
    v.R = boxes.number("编辑框11");
    v.L = boxes.number("编辑框12");
    v.H = boxes.number("编辑框13");
    v.E = boxes.number("编辑框14");
    v.n = boxes.number("编辑框15");

    show(out, "所求的m＝", v.m, v.R * pi / v.n);
    oblong_side_triangle(out);
    // The chords cover the whole half circle: n of them, however n divides 90.
    v.step = DivisionStep(180.0, v.n);
    // run_divisions sets neither step nor count, so both are stored by hand. With N = 7 the lines
    // are numbered 1 to 7.
    v.count = v.n;
    run_divisions(out, [&] {
        chord_line(out, "所求的b", v.b, oblong_chord());
    });
}

void compute_oblong_top_oblong_bottom_turned_connector(const BoxTexts& boxes, ResultList& out)
{
    v.R = boxes.number("编辑框16");
    v.L = boxes.number("编辑框17");
    v.H = boxes.number("编辑框18");
    v.E = boxes.number("编辑框19");
    v.n = boxes.number("编辑框20");

    show(out, "所求的m＝", v.m, v.R * pi / v.n);
    oblong_side_triangle(out);
    // oblong_chord is shared with the eccentric page, but only a quarter circle is covered here,
    // which is N / 2 chords for an even N.
    division_table(out, DivisionStep(180.0, v.n), 90.0, Visit::Chords, [&] {
        chord_line(out, "所求的b", v.b, oblong_chord());
    });
    // Placed between the two tables because lines appear in the list in the order they are added.
    show(out, "所求的c＝", v.c, std::sqrt((sq(v.L + v.E) + sq(v.L / 2.0)) + v.H * v.H));
    division_table(out, DivisionStep(180.0, v.n), 90.0, Visit::Chords, [&] {
        store_chord_ends();
        // Sine and cosine change places compared with oblong_chord: these lines reach the other
        // end of the turned mouth, where the arc is measured from the perpendicular axis and the
        // distance across grows from E to E + L.
        chord_line(
            out, "所求的d", v.dd,
            std::sqrt((sq(v.L / 2.0 + v.R * (v.ck1 - v.ck)) + sq((v.E + v.L) + v.R * (v.sk - v.sk1))) + v.H * v.H));
    });
}

// The ellipse's point at division k is (A * sine, B * cosine) and the round mouth's is (R * sine,
// R * cosine), H apart in height. The a lines join equal divisions; the b lines run diagonally
// from division k of the circle to k + 1 of the ellipse.
void compute_round_top_elliptic_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框21");
    v.A = boxes.number("编辑框22");
    v.B = boxes.number("编辑框23");
    v.H = boxes.number("编辑框24");
    v.n = boxes.number("编辑框25");

    show(out, "所求的m＝", v.m, v.D * pi / v.n);
    show(out, "所求的R＝", v.R, v.D / 2.0);
    division_table(out, DivisionStep(360.0, v.n), 90.0, Visit::Chords, [&] {
        store_chord_ends();
        // Equal angle steps cut unequal chords from an ellipse, so each one is listed. With A =
        // 200, B = 100 and 30 degree steps the first is about 100.9 and the last about 56.7. They
        // go into v.value, leaving the round mouth's arc in v.m.
        chord_line(out, "所求的m", v.value, std::sqrt(sq(v.sk1 - v.sk) * v.A * v.A + sq(v.ck1 - v.ck) * v.B * v.B));
    });
    division_table(out, DivisionStep(360.0, v.n), 90.0, Visit::Points, [&] {
        store_point();
        // Both ends share one angle, so each offset reduces to a difference of radii times the
        // sine or cosine.
        point_line(out, "所求的a", v.a, std::sqrt((sq(v.sk) * sq(v.A - v.R) + sq(v.ck) * sq(v.B - v.R)) + v.H * v.H));
    });
    division_table(out, DivisionStep(360.0, v.n), 90.0, Visit::Chords, [&] {
        store_chord_ends();
        chord_line(out, "所求的b", v.b,
                   std::sqrt((sq(v.A * v.sk1 - v.R * v.sk) + sq(v.B * v.ck1 - v.R * v.ck)) + v.H * v.H));
    });
}

// The side mouth stands upright at distance L from the bottom circle's centre, with its own centre
// at height H. Division 0 pairs the nearest bottom point with the mouth's lowest point, and 180
// degrees pairs the farthest with the highest, so the tables run over a half circle.
void compute_round_side_mouth_round_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框26");
    v.d = boxes.number("编辑框27");
    v.L = boxes.number("编辑框28");
    v.H = boxes.number("编辑框29");
    v.n = boxes.number("编辑框30");
    v.N1 = boxes.number("编辑框31");

    show(out, "所求的R＝", v.R, v.D / 2.0);
    show(out, "所求的r＝", v.r, v.d / 2.0);
    show(out, "所求的m＝", v.m, v.d * pi / v.n);
    show(out, "所求的m1＝", v.m1, v.D * pi / v.N1);
    division_table(out, DivisionStep(360.0, v.n), 180.0, Visit::Points, [&] {
        store_point();
        point_line(out, "所求的a", v.a,
                   std::sqrt((sq(v.L - v.R * v.ck) + sq(v.H - v.r * v.ck)) + sq((v.R - v.r) * v.sk)));
    });
    division_table(out, DivisionStep(360.0, v.N1), 180.0, Visit::Chords, [&] {
        store_chord_ends();
        // A diagonal: the bottom point is at k + 1, while the side mouth's point stays at k.
        chord_line(out, "所求的b", v.b,
                   std::sqrt((sq(v.L - v.R * v.ck1) + sq(v.H - v.r * v.ck)) + sq(v.R * v.sk1 - v.r * v.sk)));
    });
}

// L and L1 are measured from the line where the planes of the two mouths meet, beta being the
// angle between them in degrees. A top point lies L1 - r * cosine up the slope, so its height is
// that distance times the sine of beta.
void compute_round_oblique_top_round_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.R = boxes.number("编辑框32");
    v.r = boxes.number("编辑框34");
    v.L = boxes.number("编辑框36");
    v.L1 = boxes.number("编辑框37");
    v.beta = boxes.number("编辑框33");
    v.n = boxes.number("编辑框35");

    const auto store_beta = [] {
        v.cb = std::cos(radians(v.beta));
        v.sb = std::sin(radians(v.beta));
    };
    // e is the horizontal distance between the mouths' centres. With L = 300, L1 = 200 and beta =
    // 60 it is 200.
    show(out, "所求的e＝", v.e, v.L - v.L1 * std::cos(radians(v.beta)));
    show(out, "所求的m1＝", v.m1, v.R * two_pi / v.n);
    show(out, "所求的m＝", v.m, v.r * two_pi / v.n);
    division_table(out, DivisionStep(360.0, v.n), 180.0, Visit::Points, [&] {
        store_beta();
        store_point();
        // Continuing that example with R = 100 and r = 50, k = 0 gives a horizontal offset of 200
        // + 25 - 100 = 125 and a height of 150 * 0.866 = 129.9, so a is about 180.3.
        point_line(out, "所求的a", v.a,
                   std::sqrt((sq(v.e + v.r * v.ck * v.cb - v.R * v.ck) + sq(v.R * v.sk - v.r * v.sk))
                             + sq((v.L1 - v.r * v.ck) * v.sb)));
    });
    division_table(out, DivisionStep(360.0, v.n), 180.0, Visit::Chords, [&] {
        store_beta();
        store_chord_ends();
        // The diagonal goes the other way from the side-mouth page's: here the bottom point stays
        // at k and the top point moves to k + 1.
        chord_line(out, "所求的b", v.b,
                   std::sqrt((sq(v.e + v.r * v.ck1 * v.cb - v.R * v.ck) + sq(v.R * v.sk - v.r * v.sk1))
                             + sq((v.L1 - v.r * v.ck1) * v.sb)));
    });
}

// The bottom edge is a circle of radius R seen from above, cut by a plane tilted by beta, so a
// point's height is R * cosine * tan(beta). Beta is in degrees and must stay below 90, where the
// cosine in the chord formula reaches zero.
void compute_round_top_oblique_elliptic_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框38");
    v.d = boxes.number("编辑框39");
    v.H = boxes.number("编辑框40");
    v.beta = boxes.number("编辑框42");
    v.n = boxes.number("编辑框43");

    show(out, "所求的R＝", v.R, v.D / 2.0);
    show(out, "所求的r＝", v.r, v.d / 2.0);
    show(out, "所求的m＝", v.m, v.d * pi / v.n);
    division_table(out, DivisionStep(360.0, v.n), 90.0, Visit::Chords, [&] {
        v.cb = std::cos(radians(v.beta));
        store_chord_ends();
        // Tilting stretches the offset along the slope by 1 / cos(beta), twofold at 60 degrees,
        // and leaves the offset across it unchanged.
        chord_line(out, "所求的m", v.value, v.R * std::sqrt(sq((v.ck1 - v.ck) / v.cb) + sq(v.sk1 - v.sk)));
    });
    // The edge chords repeat after a quarter circle, but these lines do not, because one side of
    // the edge is high and the other low. With R = 100, r = 60, H = 300 and beta = 45, a runs from
    // about 204 at k = 0 to about 402 at 180 degrees.
    division_table(out, DivisionStep(360.0, v.n), 180.0, Visit::Points, [&] {
        v.tb = std::tan(radians(v.beta));
        store_point();
        point_line(out, "所求的a", v.a, std::sqrt(sq(v.R - v.r) + sq(v.H - v.R * v.ck * v.tb)));
    });
    division_table(out, DivisionStep(360.0, v.n), 180.0, Visit::Chords, [&] {
        v.tb = std::tan(radians(v.beta));
        store_chord_ends();
        chord_line(
            out, "所求的b", v.b,
            std::sqrt((sq(v.r * v.ck1 - v.R * v.ck) + sq(v.r * v.sk1 - v.R * v.sk)) + sq(v.R * v.ck * v.tb - v.H)));
    });
}

// Each corner is a slanted cone from the round mouth to a corner arc of radius r. The first table
// measures from its apex to the round mouth, the second from the apex to the corner arc; the caret
// in the label tells the two apart. R must differ from r.
void compute_round_top_rounded_square_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框41");
    v.r = boxes.number("编辑框44");
    v.L = boxes.number("编辑框45");
    v.H = boxes.number("编辑框46");
    v.n = boxes.number("编辑框47");

    show(out, "所求的R＝", v.R, v.D / 2.0);
    show(out, "所求的H1＝", v.H1, v.H * v.R / (v.R - v.r));
    show(out, "所求的m＝", v.m, v.D * pi / v.n);
    // A and A1 are the apex's offsets from the round mouth's centre and from the corner arc's
    // centre, equal in both directions. With R = 200, r = 100, L = 600 and H = 300, H1 is 600, A
    // is 400 and A1 is 200.
    show(out, "所求的A＝", v.A, (v.H1 / v.H) * (v.L / 2.0 - v.r));
    show(out, "所求的A1＝", v.A1, (v.A - v.L / 2.0) + v.r);
    show(out, "所求的h＝", v.h, std::sqrt(sq(v.L / 2.0 - v.R) + v.H * v.H));
    show(out, "所求的B＝", v.B, v.L - 2.0 * v.r);
    // Both tables run over an eighth of the circle, counted by whole eighths of N.
    const auto eighth_table = [&](auto&& body) {
        v.step = DivisionStep(360.0, v.n);
        // An eighth is enough because the formulas give the same length when sine and cosine are
        // swapped, which mirrors the circle about 45 degrees. N = 16 gives three points, up to 45
        // degrees; N = 20 also gives three, the last at 36 degrees.
        v.count = std::trunc(v.n / 8.0);
        v.count = v.count + 1.0;
        run_divisions(out, body);
    };
    eighth_table([&] {
        store_point();
        // For the dimensions above, k = 0 gives sqrt(200² + 400² + 600²), about 748.3, and the
        // second table gives half of it, about 374.2.
        v.value = std::sqrt((sq(v.A - v.R * v.ck) + sq(v.A - v.R * v.sk)) + v.H1 * v.H1);
        out.add_series("所求的la-", v.k, "=", v.value);
    });
    eighth_table([&] {
        store_point();
        v.value = std::sqrt((sq(v.A1 - v.r * v.ck) + sq(v.A1 - v.r * v.sk)) + sq(v.H1 - v.H));
        out.add_series("所求的la-", v.k, "^=", v.value);
    });
}

// Seen from the end, each side of the piece is a tangent from the top mouth's edge to the saddle's
// circle of radius r. Beta1 + beta2 is the arc from the saddle's crown to the tangent point, and
// phi is what remains of the right angle.
void compute_round_top_saddle_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框48");
    v.d = boxes.number("编辑框49");
    v.W = boxes.number("编辑框50");
    v.H = boxes.number("编辑框51");
    v.n = boxes.number("编辑框52");

    show(out, "所求的R＝", v.R, v.D / 2.0);
    show(out, "所求的r＝", v.r, v.d / 2.0);
    show(out, "所求的W1＝", v.W1, v.W / 2.0);
    // The angles stay in radians for the later formulas and are converted only for the list, which
    // is why show is not used. With R = 100, H = 200 and r = 100 they are 26.57, 63.43 and 0
    // degrees: equal radii make the side vertical.
    v.beta1 = std::atan(v.R / v.H);
    out.add("所求的β1＝", degrees(v.beta1));
    v.beta2 = arccos_or_zero(v.r / std::sqrt(v.R * v.R + v.H * v.H));
    out.add("所求的β2＝", degrees(v.beta2));
    v.phi = (half_pi - v.beta1) - v.beta2;
    out.add("所求的φ＝", degrees(v.phi));
    show(out, "所求的m＝", v.m, v.R * pi / (v.n * 2.0));
    show(out, "所求的m1＝", v.m1, v.r * (v.beta1 + v.beta2) * pi / (v.n * pi));
    // The saddle's arc angle at division k.
    const auto store_saddle_point = [] {
        v.s_delta = std::sin(v.delta * v.k);
        v.c_delta = std::cos(v.delta * v.k);
    };
    // Must be set before the table, since store_saddle_point reads it. The saddle's arc and the
    // top quarter circle are each cut into N parts of different size, so the same k pairs points
    // on both.
    v.delta = (half_pi - v.phi) / v.n;
    division_table(out, DivisionStep(90.0, v.n), 90.0, Visit::Points, [&] {
        store_saddle_point();
        store_point();
        point_line(out, "所求的a", v.a,
                   std::sqrt((sq(v.r * v.s_delta - v.R * v.sk) + sq(v.W1 - v.R * v.ck)) + sq(v.H - v.r * v.c_delta)));
    });
    v.delta = (half_pi - v.phi) / v.n;
    division_table(out, DivisionStep(90.0, v.n), 90.0, Visit::Chords, [&] {
        // The saddle's end stays at k while the top mouth's moves to k + 1, so the sine and cosine
        // of k itself are not needed here.
        store_saddle_point();
        store_next_point();
        chord_line(out, "所求的b", v.b,
                   std::sqrt((sq(v.R * v.sk1 - v.r * v.s_delta) + sq(v.W1 - v.R * v.ck1)) + sq(v.H - v.r * v.c_delta)));
    });
}

// The description is built on the first call and the same object is returned afterwards. The box
// names given to grid must match those the page's compute procedure reads; the order in the list
// only decides the position on screen.
const WindowDesc& round_to_round_connector_window()
{
    // The last centre distance of the oblique-top page stands alone in the fourth row.
    static const auto oblique_top_inputs = [] {
        std::vector<InputBox> inputs = grid({{"下口半径R  ", "编辑框32"},
                                             {"上下口夹角β", "编辑框33"},
                                             {"上口半径r", "编辑框34"},
                                             {"多少等分N", "编辑框35"},
                                             {"下口中心距L", "编辑框36"}});
        // Added after grid has run, so neither the grid nor the widened table positions it. Its
        // rectangles are written out in full with the same widths as the widened left column, and
        // it ends at 160, clear of the button at 176.
        inputs.push_back({"上口中心距L1", "编辑框37", {}, {16, 144, 72, 24}, {96, 144, 64, 24}});
        return inputs;
    }();
    static const WindowDesc w{
        "RoundToRoundConnectorWindow",
        "展板匠（圆与圆类异形窗口）",
        9,
        {50, 50, 905, 623},
        "圆与圆类异形夹",
        {-8, 0, 912, 592},
        "宋体",
        9,
        {
            page("oblong_top_round_bottom_connector", {"图片框1", {368, 64, 528, 512}, 537, 408},
                 grid({{"下口直径D ", "编辑框1"},
                       {"上部半径R ", "编辑框2"},
                       {"上口长L", "编辑框3"},
                       {"多少等分", "编辑框5"},
                       {"中心高H", "编辑框4"}}),
                 "按钮1", compute_oblong_top_round_bottom_connector, "列表框1"),
            page("round_top_oblong_bottom_connector", {"图片框2", {368, 56, 528, 520}, 481, 430},
                 grid({{"上口直径D ", "编辑框6"},
                       {"下部半径R ", "编辑框7"},
                       {"下口长L", "编辑框8"},
                       {"多少等分", "编辑框10"},
                       {"中心高H", "编辑框9"}}),
                 "按钮2", compute_round_top_oblong_bottom_connector, "列表框2"),
            page("oblong_top_round_bottom_eccentric_connector", {"图片框3", {352, 64, 544, 496}, 537, 384},
                 grid({{"上口半径R  ", "编辑框11"},
                       {"上口长度L", "编辑框12"},
                       {"高度H", "编辑框13"},
                       {"多少等分", "编辑框15"},
                       {"偏心距E ", "编辑框14"}}),
                 "按钮3", compute_oblong_top_round_bottom_eccentric_connector, "列表框3"),
            page("oblong_top_oblong_bottom_turned_connector", {"图片框4", {352, 88, 544, 464}, 550, 378},
                 grid({{"上口半径R  ", "编辑框16"},
                       {"上口长度L", "编辑框17"},
                       {"高度H", "编辑框18"},
                       {"多少等分", "编辑框20"},
                       {"偏心距E ", "编辑框19"}}),
                 "按钮4", compute_oblong_top_oblong_bottom_turned_connector, "列表框4"),
            page("round_top_elliptic_bottom_connector", {"图片框5", {344, 80, 552, 448}, 548, 426},
                 grid({{"上口直径D ", "编辑框21"},
                       {"椭圆长轴A", "编辑框22"},
                       {"椭圆短轴B", "编辑框23"},
                       {"多少等分", "编辑框25"},
                       {"高度H", "编辑框24"}}),
                 "按钮5", compute_round_top_elliptic_bottom_connector, "列表框5"),
            page("round_side_mouth_round_bottom_connector", {"图片框6", {360, 80, 536, 480}, 529, 489},
                 grid({{"下口直径D ", "编辑框26"},
                       {"上口多少等分N", "编辑框30"},
                       {"上口直径d", "编辑框27"},
                       {"下口多少等分N1", "编辑框31"},
                       {"上口中心距L", "编辑框28"},
                       {"高度H", "编辑框29"}}),
                 "按钮6", compute_round_side_mouth_round_bottom_connector, "列表框6"),
            page("round_oblique_top_round_bottom_connector", {"图片框7", {352, 64, 536, 520}, 538, 394},
                 oblique_top_inputs, "按钮7", compute_round_oblique_top_round_bottom_connector, "列表框7"),
            page("round_top_oblique_elliptic_bottom_connector", {"图片框8", {360, 72, 536, 504}, 527, 483},
                 grid({{"下口直径D  ", "编辑框38"},
                       {"上下口夹角β", "编辑框42"},
                       {"上口直径d", "编辑框39"},
                       {"多少等分N", "编辑框43"},
                       {"中心高H", "编辑框40"}}),
                 "按钮8", compute_round_top_oblique_elliptic_bottom_connector, "列表框8"),
            page("round_top_rounded_square_bottom_connector", {"图片框9", {360, 96, 536, 464}, 527, 418},
                 grid({{"上口直径D  ", "编辑框41"},
                       {"中心高H", "编辑框46"},
                       {"下口直径r", "编辑框44"},
                       {"多少等分N", "编辑框47"},
                       {"下口边长L", "编辑框45"}}),
                 "按钮9", compute_round_top_rounded_square_bottom_connector, "列表框9"),
            page("round_top_saddle_bottom_connector", {"图片框10", {368, 96, 528, 472}, 498, 410},
                 grid({{"上口直径D  ", "编辑框48"},
                       {"马鞍高H\r\n", "编辑框51"},
                       {"马鞍底直径d", "编辑框49"},
                       {"多少等分N", "编辑框52"},
                       {"马鞍宽W", "编辑框50"}}),
                 "按钮10", compute_round_top_saddle_bottom_connector, "列表框10"),
        },
        {print_button(9)},
    };
    return w;
}

}  // namespace sheet
