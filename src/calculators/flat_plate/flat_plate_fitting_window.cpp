#include "calculators/flat_plate/flat_plate_fitting_window.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/angles.h"
#include "core/conventions.h"
#include "core/print_table.h"

namespace sheet {

namespace {

// The window's calculation variables, shared by its pages for the whole run.
// No compute procedure reads a value an earlier press left: each sets a variable before reading it.
struct Variables {
    Single L, W, H, t, T, R, A, B, D, alpha, beta;
    Single L1, L2, L3, L4, W1, W2, W3, W4, H1, H2, H3, H4, H5, H6;
    Single a, b, c, d, e, f, g, h, i, j, t1, t2;
    Single a1, a2, a3, a4, b1, b2, b3, c1, c2, c3, c4, d1, d2, d3, d4;
    Single e1, e2, e3, e4, f1, f2, f3, f4, g1, g2, g3, g4, h1, h2, h3;
    Single Sh, Ch, S, C;  // sines and cosines of the any-angle elbow
};

Variables v;

// Half of an angle given in degrees, in radians.
double half_radians(double degrees) { return radians(degrees / 2.0); }

// ---- Layout -------------------------------------------------------------

// The designed rows are not evenly spaced: the fifth stands 3 px lower.
constexpr int row_tops[] = {48, 74, 100, 126, 155, 181};

struct Column {
    int label_left, label_width, box_left;
};

constexpr Column two_columns[] = {{8, 72, 88}, {184, 72, 264}};

// The page's inputs in screen order, row by row, left column first.
std::vector<InputBox> placed(std::initializer_list<Field> fields, const Column* columns, int column_count)
{
    std::vector<InputBox> inputs;
    int cell = 0;
    for (const Field& f : fields) {
        const Column& col = columns[cell % column_count];
        const int top = row_tops[cell / column_count];
        inputs.push_back({f.label, f.box, {}, {col.label_left, top, col.label_width, 24}, {col.box_left, top, 80, 24}});
        ++cell;
    }
    return inputs;
}

std::vector<InputBox> grid(std::initializer_list<Field> fields) { return placed(fields, two_columns, 2); }

// The short pages: one column of 80 px labels, their boxes at box_left.
std::vector<InputBox> column(std::initializer_list<Field> fields, int box_left)
{
    const Column col{8, 80, box_left};
    return placed(fields, &col, 1);
}

// The picture keeps its bitmap size and is centred in the space right of the
// result list, its left edge held between 344 and 416.
PictureDesc picture(std::string_view name, int width, int height)
{
    const int centred = 344 + (600 - width) / 2;
    const int left = centred < 344 ? 344 : (centred > 416 ? 416 : centred);
    return {name, {left, 48, width, height}, width, height};
}

PageDesc page(std::string_view part_id, PictureDesc pic, std::vector<InputBox> inputs, std::string_view button,
              ComputeProcedure compute, std::string_view list, int list_width = 336)
{
    return {part_id,
            pic,
            std::move(inputs),
            {{button, "计算", {184, 184, 72, 24}, ButtonRole::Compute, compute}},
            {},
            ListDesc{list, {8, 216, list_width, 432}}};
}

// ---- Shared by the two trouser tees ------------------------------------

// Both tees read L1, T, L2, L3, H1 and H2 from the boxes named, then take
// the mouths' inner sides, less the plate on both faces.
void trouser_tee_start(const BoxTexts& boxes, const std::string_view (&names)[6])
{
    v.L1 = boxes.number(names[0]);
    v.T = boxes.number(names[1]);
    v.L2 = boxes.number(names[2]);
    v.L3 = boxes.number(names[3]);
    v.H1 = boxes.number(names[4]);
    v.H2 = boxes.number(names[5]);
    v.a = v.L1 - v.T * 2.0;
    v.b = v.L2 - v.T * 2.0;
}

// Height of the crotch above the leg mouths on the plates' inner faces: the
// crotch edge, drawn from the gap L3 between the legs up to the crotch at
// whole - to_crotch, starts T further out on the inner face, so by similar
// triangles it meets the middle plane higher by the factor (L3 + 2T)/L3.
double crotch_height(double whole, double to_crotch) { return (whole - to_crotch) * (v.L3 + v.T * 2.0) / v.L3; }

// The outer side edge over the whole height, from the top mouth's corner
// out to the leg's far corner.
double outer_side_edge(double whole) { return std::sqrt(sq(v.L3 + v.L2 * 2.0 - v.L1) / 4.0 + whole * whole); }

// The side edge from the top mouth down to the crotch level.
double upper_side_edge(double whole) { return std::sqrt(sq(whole - v.A) + v.B * v.B); }

// The side edge from the crotch level down to the leg mouth.
double lower_side_edge() { return std::sqrt(v.A * v.A + sq(v.a - v.b - v.B * 2.0) / 4.0); }

// The outer corner edge from the top mouth to the leg mouth.
double outer_corner_edge() { return std::sqrt(sq(v.a - v.b) / 4.0 + v.d1 * v.d1); }

void trouser_tee_lines(ResultList& out)
{
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的A=", v.A);
    out.add("所求的B=", v.B);
    out.add("所求的d1=", v.d1);
    out.add("所求的d2=", v.d2);
    out.add("所求的d3=", v.d3);
    out.add("所求的d4=", v.d4);
    out.add("所求的c=", v.c);
    out.add("所求的e=", v.e);
    out.add("所求的f=", v.f);
}

}  // namespace

void compute_two_section_right_angle_rect_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("bb1");
    v.W = boxes.number("bb2");
    v.H = boxes.number("bb3");
    v.t = boxes.number("b4");

    v.a = v.W - v.t * 2.0;
    v.b = v.L - v.t * 2.0;
    v.c = v.H;
    v.d = v.H + v.t;
    v.e = v.H + v.L - v.t;
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的c=", v.c);
    out.add("所求的d=", v.d);
    out.add("所求的e=", v.e);
}

void compute_square_hopper(const BoxTexts& boxes, ResultList& out)
{
    v.L1 = boxes.number("编辑框9");
    v.W3 = boxes.number("编辑框2");
    v.L2 = boxes.number("编辑框10");
    v.W4 = boxes.number("编辑框3");
    v.W = boxes.number("编辑框11");
    v.H1 = boxes.number("编辑框4");
    v.W1 = boxes.number("编辑框12");
    v.H2 = boxes.number("编辑框5");
    v.W2 = boxes.number("编辑框1");
    v.H3 = boxes.number("编辑框6");  // shown on the drawing only

    // Slant height of the tapered side plates: each leans in by half the
    // difference of the mouths L2 and L1 over the height H2.
    v.a = std::sqrt(sq(v.L2 - v.L1) / 4.0 + v.H2 * v.H2);
    v.b = std::sqrt(sq(v.W2 - v.W4) + v.H1 * v.H1);
    v.c = std::sqrt(sq(v.W4 - v.W / 2.0) + v.H2 * v.H2);
    v.d = std::sqrt(sq(v.W1 - v.W3) + v.H1 * v.H1);
    v.e = std::sqrt(sq(v.W3 - v.W / 2.0) + v.H2 * v.H2);
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的c=", v.c);
    out.add("所求的d=", v.d);
    out.add("所求的e=", v.e);
}

void compute_two_section_right_angle_square_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("b5");
    v.H = boxes.number("b6");
    v.t = boxes.number("b7");

    v.a = v.L - v.t * 2.0;
    v.b = v.H - std::sqrt(2.0) / 2.0 * v.L;
    v.c = v.H;
    v.d = v.H + std::sqrt(2.0) / 2.0 * v.L - v.t;
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的c=", v.c);
    out.add("所求的d=", v.d);
}

void compute_two_section_rect_mouth_oblique_hopper(const BoxTexts& boxes, ResultList& out)
{
    v.L1 = boxes.number("编辑框7");
    v.H2 = boxes.number("编辑框16");
    v.L2 = boxes.number("编辑框8");
    v.A = boxes.number("编辑框17");
    v.W1 = boxes.number("编辑框13");
    v.B = boxes.number("编辑框18");
    v.W2 = boxes.number("编辑框14");
    v.H1 = boxes.number("编辑框15");

    // Slant edge of the lower section: in by half of W1 - W2 over H1 (b is
    // the same edge's diagonal across L1).
    v.a = std::sqrt(sq(v.W1 - v.W2) / 4.0 + v.H1 * v.H1);
    v.b = std::sqrt(sq(v.L1) + sq(v.W1 - v.W2) / 4.0 + v.H1 * v.H1);
    v.c = std::sqrt(v.A * v.A + sq(v.W1 - v.W2) / 4.0);
    v.d = std::sqrt(v.A * v.A - v.L1 * v.L1) - v.H1;
    v.e = v.H2;
    v.f = std::sqrt(v.L2 * v.L2 + v.B * v.B);
    v.g = v.B;
    v.h = v.L2;
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的c=", v.c);
    out.add("所求的d=", v.d);
    out.add("所求的e=", v.e);
    out.add("所求的f=", v.f);
    out.add("所求的g=", v.g);
    out.add("所求的h=", v.h);
}

void compute_two_section_square_any_angle_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.L1 = boxes.number("编辑框19");
    v.H2 = boxes.number("编辑框24");
    v.L2 = boxes.number("编辑框20");
    v.alpha = boxes.number("编辑框25");
    v.L3 = boxes.number("编辑框21");
    v.W = boxes.number("编辑框22");
    v.H1 = boxes.number("编辑框23");

    v.Sh = std::sin(half_radians(v.alpha));
    v.Ch = std::cos(half_radians(v.alpha));
    // S and C turn the upper section's points (H2, L1/2) through alpha - 90°.
    v.S = std::sin(v.alpha * pi / 180.0 - half_pi);
    v.C = std::cos(v.alpha * pi / 180.0 - half_pi);
    v.d1 = v.L3 / v.Sh;
    const double upper_offset = sq(v.W - v.L1) / 4.0;
    const double lower_offset = sq(v.L2 - v.W) / 4.0;
    v.a1 = std::sqrt(sq(v.H2 * v.C - v.L1 / 2.0 * v.S + v.d1 / 2.0 * v.Sh) + upper_offset
                     + sq(v.H2 * v.S + v.L1 / 2.0 * v.C - v.d1 / 2.0 * v.Ch));
    v.b1 = std::sqrt(sq(v.H2 * v.C + v.L1 / 2.0 * v.S - v.d1 / 2.0 * v.Sh) + upper_offset
                     + sq(v.H2 * v.S - v.L1 / 2.0 * v.C + v.d1 / 2.0 * v.Ch));
    v.c1 = std::sqrt(sq(v.H2 * v.C - v.L1 / 2.0 * v.S - v.L3 / 2.0) + upper_offset
                     + sq(v.H2 * v.S + v.L1 / 2.0 * v.C + v.d1 / 2.0 * v.Ch));
    v.a2 = std::sqrt(sq(v.L2 - v.L3) / 4.0 + lower_offset + sq(v.H1 + v.d1 / 2.0 * v.Ch));
    v.b2 = std::sqrt(sq(v.L2 - v.L3) / 4.0 + lower_offset + sq(v.H1 - v.d1 / 2.0 * v.Ch));
    v.c2 = std::sqrt(sq(v.L2 + v.L3) / 4.0 + lower_offset + sq(v.H1 - v.d1 / 2.0 * v.Ch));
    v.e1 = std::sqrt(v.b1 * v.b1 - upper_offset);
    v.f1 = std::sqrt(v.b2 * v.b2 - sq(v.W - v.L2) / 4.0);
    v.e2 = std::sqrt(v.a1 * v.a1 - upper_offset);
    v.f2 = std::sqrt(v.a2 * v.a2 - sq(v.W - v.L2) / 4.0);
    out.add("所求的a1=", v.a1);
    out.add("所求的b1=", v.b1);
    out.add("所求的c1=", v.c1);
    out.add("所求的d1=", v.d1);
    out.add("所求的a2=", v.a2);
    out.add("所求的b2=", v.b2);
    out.add("所求的c2=", v.c2);
    out.add("所求的e1=", v.e1);
    out.add("所求的f1=", v.f1);
    out.add("所求的e2=", v.e2);
    out.add("所求的f2=", v.f2);
}

void compute_three_section_rect_connector(const BoxTexts& boxes, ResultList& out)
{
    v.L1 = boxes.number("编辑框26");
    v.H2 = boxes.number("编辑框31");  // L2, H2 and H5 are shown on the drawing only
    v.L2 = boxes.number("编辑框27");
    v.H4 = boxes.number("编辑框32");
    v.W = boxes.number("编辑框28");
    v.H5 = boxes.number("编辑框33");
    v.t = boxes.number("编辑框29");
    v.H6 = boxes.number("编辑框34");
    v.H1 = boxes.number("编辑框30");

    // The joint falls by H4 - H1 over half of L1; on the inner faces, t in
    // from either side, the end-section heights change by t times that slope:
    // up from H6 on the low side, down from H4 on the high side.
    v.a = v.H6 + v.t * (v.H4 - v.H1) * 2.0 / v.L1;
    v.b = v.H4 - v.t * (v.H4 - v.H1) * 2.0 / v.L1;
    v.c = v.L1 - v.t * 2.0;
    v.d = v.W - v.t * 2.0;
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的c=", v.c);
    out.add("所求的d=", v.d);
}

void compute_three_section_right_angle_turned_rect_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.L1 = boxes.number("编辑框35");
    v.W2 = boxes.number("编辑框40");
    v.L2 = boxes.number("编辑框36");
    v.H1 = boxes.number("编辑框41");
    v.L3 = boxes.number("编辑框37");
    v.H2 = boxes.number("编辑框42");
    v.L4 = boxes.number("编辑框38");
    v.H3 = boxes.number("编辑框43");
    v.W1 = boxes.number("编辑框39");
    v.H4 = boxes.number("编辑框44");

    const double width_offset = sq(v.W2 - v.W1) / 4.0;
    v.a1 = std::sqrt(sq(v.L1 - v.L2 + v.L3 + v.L4) + width_offset + sq(v.H1 + v.H2));
    // The diagonal over L4 and H3, in by half of W2 - W1 like a1 and c1.
    v.b1 = std::sqrt(sq(v.L4) + width_offset + sq(v.H3));
    v.c1 = std::sqrt(sq(v.L1 + v.L4) + width_offset + sq(v.H2));
    v.d1 = std::sqrt(sq(v.L2 - v.L3) + sq(v.H1));
    v.a2 = v.H3 + v.H4 - v.H2;
    v.c2 = std::sqrt(v.H4 * v.H4 + v.L1 * v.L1);
    v.d2 = std::sqrt(sq(v.L1) + sq(v.H3 - v.H2));
    v.e1 = v.a2;
    v.f1 = std::sqrt(sq(v.a1) - width_offset);
    v.e2 = v.H4;
    v.f2 = std::sqrt(sq(v.b1) - width_offset);
    out.add("所求的a1=", v.a1);
    out.add("所求的b1=", v.b1);
    out.add("所求的c1=", v.c1);
    out.add("所求的d1=", v.d1);
    out.add("所求的a2=", v.a2);
    out.add("所求的d2=", v.d2);
    out.add("所求的c2=", v.c2);
    out.add("所求的e1=", v.e1);
    out.add("所求的f1=", v.f1);
    out.add("所求的e2=", v.e2);
    out.add("所求的f2=", v.f2);
}

void compute_three_section_right_angle_rect_mouth_connector(const BoxTexts& boxes, ResultList& out)
{
    v.L1 = boxes.number("编辑框45");
    v.W3 = boxes.number("编辑框50");
    v.L2 = boxes.number("编辑框46");
    v.H1 = boxes.number("编辑框51");
    v.L3 = boxes.number("编辑框47");
    v.H2 = boxes.number("编辑框52");
    v.L4 = boxes.number("编辑框48");
    v.H3 = boxes.number("编辑框53");
    v.W1 = boxes.number("编辑框49");
    v.H4 = boxes.number("编辑框54");
    v.W2 = boxes.number("编辑框55");

    // A straight edge crossing a joint splits its run in proportion to the
    // heights on either side: a under H2 of H2 + H3, b under H3 of H1 + H2 + H3.
    v.a = v.H2 * (v.L2 + v.L3 - v.L1 - v.L4) / (v.H2 + v.H3);
    v.b = v.H3 * v.L3 / (v.H1 + v.H2 + v.H3);
    v.a1 = std::sqrt(sq(v.L2 + v.L3 - v.L1 - v.L4 - v.a) + v.H3 * v.H3);
    v.b1 = std::sqrt(sq(v.a) + sq(v.H2));
    v.c1 = std::sqrt(sq(v.L2 + v.L3 - v.L1 - v.L4) + sq(v.W2 + v.H1 - v.W3) + sq(v.H2 + v.H3));
    v.d1 = std::sqrt(sq(v.b1) + sq(v.W2));
    v.a2 = v.a1;
    v.c2 = v.d1;
    v.b2 = std::sqrt(sq(v.b) + sq(v.H3));
    v.d2 = std::sqrt(sq(v.L3 - v.b) + sq(v.W2) + sq(v.H1 + v.H2));
    v.e2 = std::sqrt(sq(v.L2 - v.L4 - v.a) + sq(v.W2) + sq(v.H1 + v.H2));
    v.f2 = std::sqrt(sq(v.L2 - v.L4) + sq(v.H1));
    v.g2 = std::sqrt(sq(v.H1) + sq(v.L4));
    v.a3 = v.b2;
    v.d3 = v.d2;
    v.b3 = std::sqrt(sq(v.L3 - v.b) + sq(v.H1 + v.H2));
    v.c3 = std::sqrt(sq(v.L3) + sq(v.W2 + v.H1 - v.W3) + sq(v.H1 + v.H2 + v.H3));
    v.a4 = v.c1;
    v.d4 = v.f2;
    v.e4 = v.g2;
    v.c4 = std::sqrt(sq(v.L2 + v.L3 - v.L4) + sq(v.W2 + v.H1 - v.W3) + sq(v.H2 + v.H3));
    v.f4 = std::sqrt(sq(v.W1 - v.W3) + sq(v.H4));
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的a1=", v.a1);
    out.add("所求的b1=", v.b1);
    out.add("所求的c1=", v.c1);
    out.add("所求的d1=", v.d1);
    out.add("所求的a2=", v.a2);
    out.add("所求的d2=", v.d2);
    out.add("所求的c2=", v.c2);
    out.add("所求的b2=", v.b2);
    out.add("所求的e2=", v.e2);
    out.add("所求的f2=", v.f2);
    out.add("所求的g2=", v.g2);
    out.add("所求的a3=", v.a3);
    out.add("所求的b3=", v.b3);
    out.add("所求的c3=", v.c3);
    out.add("所求的d3=", v.d3);
    out.add("所求的a4=", v.a4);
    out.add("所求的b4=", v.c3);  // the fourth plate shares this edge with the third
    out.add("所求的c4=", v.c4);
    out.add("所求的d4=", v.d4);
    out.add("所求的e4=", v.e4);
    out.add("所求的f4=", v.f4);
}

void compute_three_section_staggered_rect_mouth_connector(const BoxTexts& boxes, ResultList& out)
{
    v.L1 = boxes.number("编辑框56");
    v.H1 = boxes.number("编辑框62");
    v.L2 = boxes.number("编辑框57");  // shown on the drawing only
    v.H2 = boxes.number("编辑框63");
    v.L3 = boxes.number("编辑框58");
    v.H3 = boxes.number("编辑框64");
    v.L4 = boxes.number("编辑框59");
    v.H4 = boxes.number("编辑框65");
    v.W1 = boxes.number("编辑框60");
    v.W2 = boxes.number("编辑框61");

    // The oblique joint under the first section: it runs L4 from the side
    // H2 high (the slant edge b1) to the side H1 high.
    v.a1 = std::sqrt(sq(v.L4) + sq(v.H1 - v.H2));
    v.b1 = std::sqrt(sq(v.H2) + sq(v.L1 - v.L4));
    v.c1 = std::sqrt(sq(v.L3 + v.L4 - v.L1) + sq(v.W1 + v.W2) + sq(v.H2 + v.H3));
    v.d1 = std::sqrt(sq(v.L3) + sq(v.W1 + v.W2) + sq(v.H4 + v.H3));
    v.e1 = std::sqrt(sq(v.L3) + sq(v.W1 + v.W2) + sq(v.H3));
    v.a2 = std::sqrt(sq(v.L3) + sq(v.H4 + v.H3));
    v.b2 = std::sqrt(sq(v.L3 + v.L4 - v.L1) + sq(v.W1 + v.W2) + sq(v.H2 + v.H3 + v.H4));
    v.a3 = std::sqrt(sq(v.L3 + v.L4 - v.L1) + sq(v.H2 + v.H3));
    out.add("所求的a1=", v.a1);
    out.add("所求的b1=", v.b1);
    out.add("所求的c1=", v.c1);
    out.add("所求的d1=", v.d1);
    out.add("所求的e1=", v.e1);
    out.add("所求的a2=", v.a2);
    out.add("所求的b2=", v.b2);
    out.add("所求的a3=", v.a3);
}

void compute_four_section_varying_right_angle_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("b8");
    v.H = boxes.number("b9");
    v.R = boxes.number("b10");
    v.t = boxes.number("b11");

    const double s15 = std::sin(pi_over_12);
    v.a1 = v.H - v.t * 2.0;
    v.a2 = v.L - v.t * 2.0;
    v.a = (v.a2 - v.a1) * 0.5 / 6.0;
    v.b1 = v.a1 / 2.0 + v.a;
    v.b2 = v.a1 / 2.0 + v.a * 3.0;
    v.b3 = v.a1 / 2.0 + v.a * 5.0;
    v.B = v.R * std::tan(pi_over_12);
    // The lean of the throat and back lines of the straightened elbow, a
    // frustum 6B long whose size grows by a2 - a1: upright when it does not.
    v.alpha = std::atan2(v.B * 12.0, v.a2 - v.a1);
    v.D = std::sqrt(sq(v.a2 - v.a1) / 4.0 + v.B * v.B * 36.0);
    // Along the inner and the outer edge: the run from the centre lines at
    // R, 3R and 5R, less what the sections nearer the end already take.
    const auto inner = [&](double radius) { return (radius - v.a2 / 2.0) * s15 / std::sin(v.alpha - pi_over_12); };
    const auto outer = [&](double radius) {
        return (radius + v.a2 / 2.0) * s15 / std::sin(eleven_pi_over_12 - v.alpha);
    };
    v.c4 = inner(v.R);
    v.d4 = outer(v.R);
    v.c3 = inner(v.R * 3.0) - v.d4;
    v.d3 = outer(v.R * 3.0) - v.c4;
    v.c2 = inner(v.R * 5.0) - (v.d3 + v.c4);
    v.d2 = outer(v.R * 5.0) - (v.c3 + v.d4);
    v.c1 = v.D - (v.d2 + v.c3 + v.d4);
    v.d1 = v.D - (v.c2 + v.d3 + v.c4);
    v.e1 = std::sqrt(sq(v.b1 * 2.0 - v.a1) / 4.0 + sq(v.c1));
    v.e2 = std::sqrt(sq(v.b2 - v.b1) + sq(v.c2));
    v.e3 = std::sqrt(sq(v.b3 - v.b2) + sq(v.c3));
    v.e4 = std::sqrt(sq(v.a2 - v.b3 * 2.0) / 4.0 + sq(v.c4));
    v.f1 = std::sqrt(sq(v.b1 * 2.0 - v.a1) / 4.0 + sq(v.d1));
    v.f2 = std::sqrt(sq(v.b2 - v.b1) + sq(v.d2));
    v.f3 = std::sqrt(sq(v.b3 - v.b2) + sq(v.d3));
    v.f4 = std::sqrt(sq(v.a2 - v.b3 * 2.0) / 4.0 + sq(v.d4));
    const double sa = std::sin(v.alpha);
    v.g4 = std::sqrt(sq(v.a2 - v.a) + v.a * v.a + sq(v.c4 * sa));
    v.g3 = std::sqrt(sq(v.a2 - v.a * 4.0) + v.a * v.a * 4.0 + sq((v.c3 + v.d4 - v.c4) * sa));
    v.g2 = std::sqrt(sq(v.a2 - v.a * 8.0) + v.a * v.a * 4.0 + sq((v.c2 + v.d3 - v.c3 - v.d4 + v.c4) * sa));
    v.g1 = std::sqrt(sq(v.a1 + v.a) + v.a * v.a + sq(v.d1 * sa));
    v.h1 = v.b1 * 2.0;
    v.h2 = v.b2 * 2.0;
    v.h3 = v.b3 * 2.0;
    out.add("所求的a1=", v.a1);
    out.add("所求的a2=", v.a2);
    out.add("所求的a=", v.a);
    out.add("所求的b1=", v.b1);
    out.add("所求的b2=", v.b2);
    out.add("所求的b3=", v.b3);
    out.add("所求的角度B=", v.B);  // a length, under the drawing's label
    out.add("所求的角度α=", v.alpha * 180.0 / pi);
    out.add("所求的D=", v.D);
    out.add("所求的c4=", v.c4);
    out.add("所求的d4=", v.d4);
    out.add("所求的c3=", v.c3);
    out.add("所求的d3=", v.d3);
    out.add("所求的c2=", v.c2);
    out.add("所求的d2=", v.d2);
    out.add("所求的c1=", v.c1);
    out.add("所求的d1=", v.d1);
    out.add("所求的e1=", v.e1);
    out.add("所求的e2=", v.e2);
    out.add("所求的e3=", v.e3);
    out.add("所求的e4=", v.e4);
    out.add("所求的f1=", v.f1);
    out.add("所求的f2=", v.f2);
    out.add("所求的f3=", v.f3);
    out.add("所求的f4=", v.f4);
    out.add("所求的g4=", v.g4);
    out.add("所求的g3=", v.g3);
    out.add("所求的g2=", v.g2);
    out.add("所求的g1=", v.g1);
    out.add("所求的h1=", v.h1);
    out.add("所求的h2=", v.h2);
    out.add("所求的h3=", v.h3);
}

void compute_right_angle_turned_three_section_rect_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.L1 = boxes.number("编辑框66");
    v.H3 = boxes.number("编辑框72");
    v.L2 = boxes.number("编辑框67");
    v.H4 = boxes.number("编辑框73");
    v.L3 = boxes.number("编辑框68");
    v.T = boxes.number("编辑框74");
    v.L4 = boxes.number("编辑框69");
    v.H1 = boxes.number("编辑框70");
    v.H2 = boxes.number("编辑框71");

    // Thickness allowances: T times the slope of the joint, L3 - L2 over the
    // side H2 (as t2 takes H4 - H3 over the side L1).
    v.t1 = v.T / v.H2 * (v.L3 - v.L2);
    v.t2 = v.T / v.L1 * (v.H4 - v.H3);
    v.a = v.H2 - v.T * 2.0;
    v.b = v.L1 - v.T * 2.0;
    v.c = v.H4 - v.t2;
    v.d = v.L3 - v.t1;
    v.h = std::sqrt(sq(v.L4 - v.L3 - v.T + v.t1) + sq(v.H1 - v.H4 - v.T + v.t2));
    v.e = std::sqrt(sq(v.L3 - v.L2 - v.t1 * 2.0) + v.a * v.a);
    // The edge between the first joint's inner corners, H4 - t2 and H3 + t2
    // below the top mouth, across the width b.
    v.g = std::sqrt(sq(v.H4 - v.H3 - v.t2 * 2.0) + v.b * v.b);
    v.f = std::sqrt(sq(v.L4 - v.L2 - v.t1 - v.T) + sq(v.b - v.a) / 4.0 + sq(v.H1 - v.H2 - v.H4 + v.t2 + v.T));
    const double run = sq(v.L4 - v.L2 - v.L1 - v.t1 + v.T);
    const double rise = sq(v.H1 - v.H2 - v.H3 - v.t2 + v.T);
    v.i = std::sqrt(run + sq(v.b + v.a) / 4.0 + rise);
    v.j = std::sqrt(run + sq(v.b - v.a) / 4.0 + rise);
    out.add("所求的t1=", v.t1);
    out.add("所求的t2=", v.t2);
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的c=", v.c);
    out.add("所求的d=", v.d);
    out.add("所求的h=", v.h);
    out.add("所求的e=", v.e);
    out.add("所求的g=", v.g);
    out.add("所求的f=", v.f);
    out.add("所求的i=", v.i);
    out.add("所求的j=", v.j);
}

// Here H2 is the whole height and H1 the depth of the crotch below the top.
void compute_square_mouth_trouser_tee(const BoxTexts& boxes, ResultList& out)
{
    trouser_tee_start(boxes, {"编辑框75", "编辑框81", "编辑框76", "编辑框77", "编辑框78", "编辑框79"});
    v.A = crotch_height(v.H2, v.H1);
    v.B = (v.H2 - v.A) * (v.a - v.b) / (v.H2 * 2.0);
    v.d1 = outer_side_edge(v.H2);
    v.d2 = std::sqrt(sq(v.L3 + v.T * 2.0) / 4.0 + v.A * v.A);
    v.d3 = upper_side_edge(v.H2);
    v.d4 = lower_side_edge();
    v.c = v.a - v.B * 2.0;
    v.e = std::sqrt(sq(v.c - v.b) / 4.0 + v.d2 * v.d2);
    v.f = outer_corner_edge();
    trouser_tee_lines(out);
}

// Here H1 is the whole height and H2 the depth of the crotch below the top.
void compute_rect_mouth_trouser_tee(const BoxTexts& boxes, ResultList& out)
{
    trouser_tee_start(boxes, {"编辑框82", "编辑框87", "编辑框83", "编辑框84", "编辑框85", "编辑框86"});
    v.A = crotch_height(v.H1, v.H2);
    v.B = (v.a - v.b) * (v.H1 - v.A) / (v.H1 * 2.0);
    v.d1 = outer_side_edge(v.H1);
    v.d2 = std::sqrt(v.L3 * v.L3 / 4.0 + sq(v.H1 - v.H2));
    v.d3 = upper_side_edge(v.H1);
    v.d4 = lower_side_edge();
    v.c = v.b + v.B * 2.0;
    v.e = std::sqrt(v.d4 * v.d4 + sq(v.L3 / 2.0 + v.T));
    v.f = outer_corner_edge();
    trouser_tee_lines(out);
}

void compute_square_mouth_right_angle_tee(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框88");
    v.L1 = boxes.number("编辑框89");  // shown on the drawing only
    v.L2 = boxes.number("编辑框90");
    v.H = boxes.number("编辑框91");

    // The branch sits on the ridge of the main duct, whose faces fall at 45°:
    // its outer edges reach half its side L further down than its middle lines.
    v.a = v.H + v.L / 2.0;
    v.b = v.L2 - v.L * 0.707;
    v.c = v.L * 1.225;
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的c=", v.c);
}

void compute_rect_mouth_fork_tee(const BoxTexts& boxes, ResultList& out)
{
    v.L1 = boxes.number("编辑框92");
    v.H3 = boxes.number("编辑框98");  // H3 and H4 are shown on the drawing only
    v.L2 = boxes.number("编辑框93");
    v.H4 = boxes.number("编辑框99");
    v.L3 = boxes.number("编辑框94");
    v.T = boxes.number("编辑框100");
    v.L4 = boxes.number("编辑框95");
    v.alpha = boxes.number("编辑框101");
    v.H1 = boxes.number("编辑框96");
    v.beta = boxes.number("编辑框102");
    v.H2 = boxes.number("编辑框97");

    // Half the angle between the legs, and the angle of the branch, in radians.
    const auto h = [] { return half_radians(v.alpha); };
    const auto k = [] { return v.beta * pi / 180.0; };
    v.a = v.L1 - v.T * 2.0;
    v.b = v.L2 - v.T * 2.0;
    v.a1 = v.L3 + v.T * std::tan(h());
    v.b1 = v.L3 + v.L1 / 2.0 * std::sin(h()) - v.b / (std::tan(h()) * 2.0);
    v.c = v.L3 + v.L1 / 2.0 * std::sin(h()) - v.L2 / (std::tan(h()) * 2.0);
    v.d = v.L4 + v.L1 * std::cos(k()) - v.T / std::tan(k());
    v.b2 = v.L4 + v.T / std::tan(k());
    v.e = v.H1 + v.H2;
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的a1=", v.a1);
    out.add("所求的b1=", v.b1);
    out.add("所求的c=", v.c);
    out.add("所求的d=", v.d);
    out.add("所求的b2=", v.b2);
    out.add("所求的e=", v.e);
}

const WindowDesc& flat_plate_fitting_window()
{
    static const WindowDesc w{
        "FlatPlateFittingWindow",
        "展板匠（平板弯管和多通管窗口）",
        3,
        {50, 50, 947, 686},
        "多通管夹",
        {0, 0, 952, 656},
        "宋体",
        14,
        {
            page("two_section_right_angle_rect_elbow", picture("图片框1", 459, 251),
                 column({{"上口边长L", "bb1"}, {"宽度W", "bb2"}, {"高度H\r\n", "bb3"}, {"板厚t\r\n", "b4"}}, 96),
                 "按钮4", compute_two_section_right_angle_rect_elbow, "lb1", 328),
            page("square_hopper", picture("图片框2", 437, 455),
                 grid({{"下口边长L1", "编辑框9"},
                       {"宽度W3", "编辑框2"},
                       {"上口边长L2", "编辑框10"},
                       {"宽度W4", "编辑框3"},
                       {"宽度W", "编辑框11"},
                       {"高度H1", "编辑框4"},
                       {"宽度W1", "编辑框12"},
                       {"高度H2", "编辑框5"},
                       {"宽度W2", "编辑框1"},
                       {"高度H3", "编辑框6"}}),
                 "按钮1", compute_square_hopper, "列表框4"),
            page("two_section_right_angle_square_elbow", picture("图片框3", 439, 451),
                 column({{"边长L", "b5"}, {"高度H\r\n", "b6"}, {"板厚t\r\n", "b7"}}, 96), "按钮2",
                 compute_two_section_right_angle_square_elbow, "lb2", 328),
            page("two_section_rect_mouth_oblique_hopper", picture("图片框4", 392, 471),
                 grid({{"上口边长L1", "编辑框7"},
                       {"高度H2", "编辑框16"},
                       {"边长L2", "编辑框8"},
                       {"长度A", "编辑框17"},
                       {"宽度W1", "编辑框13"},
                       {"长度B", "编辑框18"},
                       {"宽度W2", "编辑框14"},
                       {"高度H1", "编辑框15"}}),
                 "按钮3", compute_two_section_rect_mouth_oblique_hopper, "列表框1"),
            page("two_section_square_any_angle_elbow", picture("图片框5", 592, 459),
                 grid({{"上口边长L1", "编辑框19"},
                       {"高度H2", "编辑框24"},
                       {"下口边长L2", "编辑框20"},
                       {"角度α", "编辑框25"},
                       {"边长L3", "编辑框21"},
                       {"宽度W", "编辑框22"},
                       {"高度H1", "编辑框23"}}),
                 "按钮5", compute_two_section_square_any_angle_elbow, "列表框2"),
            page("three_section_rect_connector", picture("图片框6", 554, 551),
                 grid({{"边长L1", "编辑框26"},
                       {"高度H2", "编辑框31"},
                       {"边长L2", "编辑框27"},
                       {"高度H4", "编辑框32"},
                       {"宽度W", "编辑框28"},
                       {"高度H5", "编辑框33"},
                       {"板厚t", "编辑框29"},
                       {"高度H6", "编辑框34"},
                       {"高度H1", "编辑框30"}}),
                 "按钮6", compute_three_section_rect_connector, "列表框3"),
            page("three_section_right_angle_turned_rect_elbow", picture("图片框7", 438, 444),
                 grid({{"边长L1", "编辑框35"},
                       {"宽度W2", "编辑框40"},
                       {"边长L2", "编辑框36"},
                       {"高度H1", "编辑框41"},
                       {"边长L3", "编辑框37"},
                       {"高度H2", "编辑框42"},
                       {"边长L4", "编辑框38"},
                       {"高度H3", "编辑框43"},
                       {"宽度W1", "编辑框39"},
                       {"高度H4", "编辑框44"}}),
                 "按钮7", compute_three_section_right_angle_turned_rect_elbow, "列表框5"),
            page("three_section_right_angle_rect_mouth_connector", picture("图片框8", 485, 453),
                 grid({{"上口边长L1", "编辑框45"},
                       {"宽度W3", "编辑框50"},
                       {"边长L2", "编辑框46"},
                       {"高度H1", "编辑框51"},
                       {"边长L3", "编辑框47"},
                       {"高度H2", "编辑框52"},
                       {"边长L4", "编辑框48"},
                       {"高度H3", "编辑框53"},
                       {"宽度W1", "编辑框49"},
                       {"高度H4", "编辑框54"},
                       {"宽度W2", "编辑框55"}}),
                 "按钮8", compute_three_section_right_angle_rect_mouth_connector, "列表框6"),
            page("three_section_staggered_rect_mouth_connector", picture("图片框9", 542, 418),
                 grid({{"长度L1", "编辑框56"},
                       {"高度H1", "编辑框62"},
                       {"长度L2", "编辑框57"},
                       {"高度H2", "编辑框63"},
                       {"长度L3", "编辑框58"},
                       {"高度H3", "编辑框64"},
                       {"长度L4", "编辑框59"},
                       {"高度H4", "编辑框65"},
                       {"宽度W1", "编辑框60"},
                       {"宽度W2", "编辑框61"}}),
                 "按钮9", compute_three_section_staggered_rect_mouth_connector, "列表框7"),
            page("four_section_varying_right_angle_elbow", picture("图片框10", 549, 408),
                 column({{"长度L", "b8"}, {"高度H\r\n", "b9"}, {"半径R", "b10"}, {"板厚t\r\n", "b11"}}, 104),
                 "按钮10", compute_four_section_varying_right_angle_elbow, "lb3", 328),
            page("right_angle_turned_three_section_rect_elbow", picture("图片框11", 374, 477),
                 grid({{"上口边长L1", "编辑框66"},
                       {"高度H3", "编辑框72"},
                       {"下口边长L2", "编辑框67"},
                       {"高度H4", "编辑框73"},
                       {"下口边长L3", "编辑框68"},
                       {"板厚T", "编辑框74"},
                       {"下口边长L4", "编辑框69"},
                       {"高度H1", "编辑框70"},
                       {"高度H2", "编辑框71"}}),
                 "按钮11", compute_right_angle_turned_three_section_rect_elbow, "列表框8"),
            page("square_mouth_trouser_tee", picture("图片框12", 493, 464),
                 grid({{"上口边长L1", "编辑框75"},
                       {"板厚T", "编辑框81"},
                       {"下口边长L2", "编辑框76"},
                       {"两件距L3", "编辑框77"},
                       {"高度H1", "编辑框78"},
                       {"高度H2", "编辑框79"}}),
                 "按钮12", compute_square_mouth_trouser_tee, "列表框9"),
            page("rect_mouth_trouser_tee", picture("图片框13", 561, 480),
                 grid({{"上口边长L1", "编辑框82"},
                       {"板厚T", "编辑框87"},
                       {"下口边长L2", "编辑框83"},
                       {"两件距L3", "编辑框84"},
                       {"高度H1", "编辑框85"},
                       {"高度H2", "编辑框86"}}),
                 "按钮13", compute_rect_mouth_trouser_tee, "列表框10"),
            page("square_mouth_right_angle_tee", picture("图片框14", 500, 491),
                 grid({{"上口边长L", "编辑框88"},
                       {"下口边长L1", "编辑框89"},
                       {"中线长L2", "编辑框90"},
                       {"高度H", "编辑框91"}}),
                 "按钮14", compute_square_mouth_right_angle_tee, "列表框11"),
            page("rect_mouth_fork_tee", picture("图片框15", 473, 538),
                 grid({{"上口边长L1", "编辑框92"},
                       {"高度H3", "编辑框98"},
                       {"下口边长L2", "编辑框93"},
                       {"高度H4", "编辑框99"},
                       {"斜长L3", "编辑框94"},
                       {"板厚T", "编辑框100"},
                       {"斜长L4", "编辑框95"},
                       {"两件角度α", "编辑框101"},
                       {"高度H1", "编辑框96"},
                       {"两件角度β", "编辑框102"},
                       {"高度H2", "编辑框97"}}),
                 "按钮15", compute_rect_mouth_fork_tee, "列表框12"),
        },
        {print_button(3)},
    };
    return w;
}

}  // namespace sheet
