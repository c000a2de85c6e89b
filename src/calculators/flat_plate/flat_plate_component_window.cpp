#include "calculators/flat_plate/flat_plate_component_window.h"

#include <algorithm>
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
// `a` is an input angle on two pages and a result on the others; the edge that
// the oblique-bottom frustum shows as "a" is kept apart in edge_a.
// No compute procedure reads a value an earlier press left: each sets a variable before reading it.
struct Variables {
    Single H, W, t, L, A, E, B;
    Single L1, L2, W1, W2, H1, H2;
    Single R, theta, F, a, b, c, d, e, f, g, edge_a;
    Single dW, dL, h1, h2;
    Single a1, b1, c1, d1, a2, b2, c2, d2, c3, L3;
};

Variables v;

// A label and its edit box in one of the page's rows; column 1 is the
// second column, which only the first two rows have.
struct Cell {
    std::string_view label, box;
    int row;
    int column = 0;
};

// Labels at 8 and their boxes right after them, both 64 wide (80 on the
// pages with longer captions), rows 32 px apart from 48; the second column
// has its labels at 152 and its boxes at 224.
std::vector<InputBox> inputs(std::initializer_list<Cell> cells, int width = 64)
{
    std::vector<InputBox> boxes;
    for (const Cell& c : cells) {
        const int top = 48 + 32 * c.row;
        const int label_left = c.column == 0 ? 8 : 152;
        const int box_left = c.column == 0 ? 16 + width : 224;
        boxes.push_back({c.label, c.box, {}, {label_left, top, width, 24}, {box_left, top, width, 24}});
    }
    return boxes;
}

// The page's picture box, right of the inputs and the list, as large as its
// picture where the page leaves room for it.
PictureDesc picture(std::string_view name, int width, int height)
{
    constexpr int left = 296, top = 40, right = 896, bottom = 560;
    return {name, {left, top, std::min(width, right - left), std::min(height, bottom - top)}, width, height};
}

PageDesc page(std::string_view part_id, PictureDesc pic, std::vector<InputBox> boxes, std::string_view button,
              ComputeProcedure compute, std::string_view list, int button_top = 144, int button_left = 152,
              Rect list_rect = {8, 176, 280, 384})
{
    return {part_id,
            pic,
            std::move(boxes),
            {{button, "计算", {button_left, button_top, 64, 24}, ButtonRole::Compute, compute}},
            {},
            ListDesc{list, list_rect}};
}

}  // namespace

void compute_regular_triangular_pyramid(const BoxTexts& boxes, ResultList& out)
{
    v.H = boxes.number("编辑框1");
    v.W = boxes.number("编辑框2");
    v.t = boxes.number("编辑框3");

    // R: the corner radius of the equilateral base, half its side over cos 30°
    // (the side is recovered from it below by the same cos 30° · 2).
    v.R = (v.W / 2.0) / std::cos(pi_over_6);
    v.theta = std::atan(v.R / v.H);
    v.H1 = v.H - v.t / std::sin(v.theta);
    v.L1 = v.t / std::cos(v.theta);
    v.L = v.R - v.L1;
    v.a = v.W - v.L1 * std::cos(pi_over_6) * 2.0;
    v.b = std::sqrt(v.L * v.L + v.H1 * v.H1);
    out.add("所求的R=", v.R);
    out.add("所求的θ=", degrees_pi_first(v.theta));
    out.add("所求的H1=", v.H1);
    out.add("所求的L1=", v.L1);
    out.add("所求的L=", v.L);
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
}

void compute_regular_square_pyramid(const BoxTexts& boxes, ResultList& out)
{
    v.H = boxes.number("编辑框4");
    v.W = boxes.number("编辑框5");
    v.t = boxes.number("编辑框6");

    // theta: the side face against the axis, its foot W/2 from the axis.
    v.theta = std::atan((v.W / 2.0) / v.H);
    v.L1 = v.t / std::cos(v.theta);
    v.L = v.W / 2.0 - v.L1;
    v.H1 = v.H - v.t / std::sin(v.theta);
    v.a = v.L * 2.0;
    v.b = std::sqrt(v.L * v.L * 2.0 + v.H1 * v.H1);
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
}

void compute_regular_hexagonal_pyramid(const BoxTexts& boxes, ResultList& out)
{
    v.H = boxes.number("编辑框7");
    v.W = boxes.number("编辑框8");

    // A regular hexagon's corner radius equals its side, so the base side is
    // both the face's chord and the horizontal run of the edge b.
    v.a = v.W;
    v.b = std::sqrt(v.a * v.a + v.H * v.H);
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
}

void compute_square_frustum(const BoxTexts& boxes, ResultList& out)
{
    v.W = boxes.number("编辑框9");
    v.L = boxes.number("编辑框10");
    v.H = boxes.number("编辑框11");
    v.t = boxes.number("编辑框12");

    // theta: the side face against the axis; it leans in by (L - W)/2 over H.
    v.theta = std::atan(((v.L - v.W) / 2.0) / v.H);
    v.a = v.L - v.t * std::cos(v.theta) * 2.0;
    v.b = v.W - v.t * std::cos(v.theta) * 2.0;
    const double height = v.H - v.t * std::sin(v.theta);
    v.c = std::sqrt(sq((v.a - v.b) / 2.0) * 2.0 + sq(height));
    v.d = std::sqrt(sq(height) + sq((v.a + v.b) / 2.0) + sq((v.a - v.b) / 2.0));
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的c=", v.c);
    out.add("所求的d=", v.d);
    out.add("所求的θ=", degrees_pi_first(v.theta));
}

void compute_rect_frustum(const BoxTexts& boxes, ResultList& out)
{
    v.L1 = boxes.number("编辑框13");
    v.H = boxes.number("编辑框17");
    v.W1 = boxes.number("编辑框14");
    v.L2 = boxes.number("编辑框15");
    v.W2 = boxes.number("编辑框16");

    // The faces on the L edges lean in by (W2 - W1)/2, as those on the W
    // edges lean in by (L2 - L1)/2.
    v.a = std::sqrt(sq((v.W2 - v.W1) / 2.0) + v.H * v.H);
    v.b = std::sqrt(sq((v.L2 - v.L1) / 2.0) + v.H * v.H);
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
}

void compute_oblique_bottom_square_frustum(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框18");
    v.W = boxes.number("编辑框19");
    v.H = boxes.number("编辑框20");
    v.a = boxes.number("编辑框21");

    // H1: the apex of the produced sides over the base, by similar
    // triangles: the side shrinks from W to L over the height H.
    v.H1 = (v.H * v.W) / (v.W - v.L);
    v.theta = std::atan(v.H1 * 2.0 / v.W);
    v.F = v.W * std::sin(v.theta) / std::sin(pi - radians(v.a) - v.theta);
    v.R = std::sqrt(v.L * v.L / 2.0 + sq(v.H1 - v.H));
    v.b = std::sqrt(sq(v.W - v.L) / 2.0 + v.H * v.H);
    v.d = (v.W / 2.0 - v.F * std::sin(radians(v.a)) / std::tan(v.theta)) * 2.0;
    v.edge_a = std::sqrt(sq(v.d - v.L) / 2.0 + sq(v.H - v.F * std::sin(radians(v.a))));
    v.c = std::sqrt(v.F * v.F + sq(v.W - v.d) / 4.0);
    out.add("所求的H1=", v.H1);
    out.add("所求的θ=", degrees(v.theta));
    out.add("所求的F=", v.F);
    out.add("所求的R=", v.R);
    out.add("所求的a=", v.edge_a);
    out.add("所求的b=", v.b);
    out.add("所求的c=", v.c);
    out.add("所求的d=", v.d);
}

void compute_oblique_top_rect_prism(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框22");
    v.t = boxes.number("编辑框26");
    v.W = boxes.number("编辑框23");
    v.H1 = boxes.number("编辑框24");
    v.H2 = boxes.number("编辑框25");

    // theta: the top mouth's slope, rising H2 - H1 along the length L.
    v.theta = std::atan((v.H2 - v.H1) / v.L);
    v.a = v.L - v.t * 2.0;
    v.b = v.W - v.t * 2.0;
    v.c = v.H1 + v.t * std::tan(v.theta);
    v.d = v.H2 - v.t * std::tan(v.theta);
    v.e = v.H1;
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的c=", v.c);
    out.add("所求的d=", v.d);
    out.add("所求的θ=", degrees(v.theta));
    out.add("所求的e=", v.e);
}

void compute_rect_turned_connector(const BoxTexts& boxes, ResultList& out)
{
    v.L1 = boxes.number("编辑框27");
    v.H = boxes.number("编辑框31");
    v.W1 = boxes.number("编辑框28");
    v.L2 = boxes.number("编辑框29");
    v.W2 = boxes.number("编辑框30");

    v.dW = v.W2 - v.W1;
    v.dL = v.L2 - v.L1;
    v.h1 = std::sqrt(sq(v.dW) / 4.0 + v.H * v.H);
    v.h2 = std::sqrt(sq(v.dL) / 4.0 + v.H * v.H);
    out.add("所求的h1=", v.h1);
    out.add("所求的h2=", v.h2);
}

void compute_oblique_bottom_square_frustum_by_face_angle(const BoxTexts& boxes, ResultList& out)
{
    v.L1 = boxes.number("编辑框32");
    v.H = boxes.number("编辑框36");
    v.L2 = boxes.number("编辑框33");
    v.a = boxes.number("编辑框37");
    v.W = boxes.number("编辑框34");
    v.W1 = boxes.number("编辑框35");

    // The slope of the oblique part of the mouth, and the height left above
    // its far edge; both taken afresh at each use.
    const auto k = [] { return std::tan(radians(v.a)); };
    const auto V = [&] { return v.H - v.L2 * k(); };
    v.a1 = v.L1;
    v.b1 = std::sqrt(sq(v.L2) * (k() * k() + 1.0) + sq(v.W - v.W1) / 4.0);
    // c1: the corner edge from the square top to the low edge W of the mouth,
    // which sits (W - L1)/2 off it both ways.
    v.c1 = std::sqrt(sq(v.W - v.L1) / 2.0 + v.H * v.H);
    v.d1 = std::sqrt(sq(v.L2 * 2.0 + v.L1 - v.W) / 4.0 + sq(v.W1 - v.L1) / 4.0 + sq(V()));
    v.a2 = v.L1 / 2.0;
    v.b2 = v.W1 / 2.0;
    v.c2 = std::sqrt(sq(v.L2 * 2.0 - v.L1 - v.W) / 4.0 + sq(v.W1 - v.L1) / 4.0 + sq(V()));
    v.d2 = std::sqrt(sq(v.L2 * 2.0 - v.L1 - v.W) / 4.0 + sq(v.L1) / 4.0 + sq(V()));
    v.c3 = std::sqrt(sq(v.L2 * 2.0 - v.L1 - v.W) / 4.0 + sq(V()));
    out.add("所求的a1=", v.a1);
    out.add("所求的b1=", v.b1);
    out.add("所求的c1=", v.c1);
    out.add("所求的d1=", v.d1);
    out.add("所求的a2=", v.a2);
    out.add("所求的b2=", v.b2);
    out.add("所求的c2=", v.c2);
    out.add("所求的d2=", v.d2);
    out.add("所求的c3=", v.c3);
}

void compute_oblique_top_square_frustum(const BoxTexts& boxes, ResultList& out)
{
    v.L1 = boxes.number("编辑框38");
    v.L2 = boxes.number("编辑框39");
    v.H1 = boxes.number("编辑框40");
    v.H2 = boxes.number("编辑框41");

    // c1: the corner edge up to the high end of the top mouth, the
    // counterpart of c2 at the height H2.
    v.c1 = std::sqrt(sq(v.L2 - v.L1) / 2.0 + v.H2 * v.H2);
    v.d1 = std::sqrt(sq(v.L1 + v.L2) / 4.0 + sq(v.L2 - v.L1) / 4.0 + v.H1 * v.H1);
    v.a2 = v.L1 / 2.0;
    v.b2 = v.L2 / 2.0;
    v.c2 = std::sqrt(sq(v.L2 - v.L1) / 2.0 + v.H1 * v.H1);
    v.d2 = std::sqrt(sq(v.L1 - v.L2) / 4.0 + sq(v.L2) / 4.0 + v.H1 * v.H1);
    v.c3 = std::sqrt(sq(v.L2 - v.L1) / 4.0 + v.H1 * v.H1);
    v.L3 = std::sqrt(v.L1 * v.L1 + sq(v.H2 - v.H1));
    out.add("所求的c1=", v.c1);
    out.add("所求的d1=", v.d1);
    out.add("所求的a2=", v.a2);
    out.add("所求的b2=", v.b2);
    out.add("所求的c2=", v.c2);
    out.add("所求的d2=", v.d2);
    out.add("所求的c3=", v.c3);
    out.add("所求的L3=", v.L3);
}

void compute_top_twisted_45_square_frustum(const BoxTexts& boxes, ResultList& out)
{
    v.A = boxes.number("编辑框42");
    v.L = boxes.number("编辑框43");
    v.H = boxes.number("编辑框44");

    v.a = v.L / 2.0;
    // b: the height of the triangle on a bottom edge, from the edge's middle
    // up to the top corner above it, which stands A/sqrt(2) from the axis.
    v.b = std::sqrt(sq(v.L - std::sqrt(2.0) * v.A) / 4.0 + v.H * v.H);
    v.c = std::sqrt(v.L * v.L / 4.0 + sq(v.L - std::sqrt(2.0) * v.A) / 4.0 + v.H * v.H);
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的c=", v.c);
}

void compute_top_twisted_45_connector(const BoxTexts& boxes, ResultList& out)
{
    v.A = boxes.number("编辑框45");
    v.L = boxes.number("编辑框46");
    v.E = boxes.number("编辑框47");
    v.H = boxes.number("编辑框48");

    // a: the edge from the bottom corner farthest from the offset top to its
    // nearer top corner, the edge before b in the same round.
    v.a = std::sqrt(sq(v.L + v.E * 2.0) / 4.0 + sq(v.L + v.E * 2.0 - std::sqrt(2.0) * v.A) / 4.0 + v.H * v.H);
    v.b = std::sqrt(sq(v.E * 2.0 - v.L) / 4.0 + sq(v.L + v.E * 2.0 - std::sqrt(2.0) * v.A) / 4.0 + v.H * v.H);
    v.c = std::sqrt(sq(std::sqrt(2.0) * v.A + v.E * 2.0 - v.L) / 4.0 + sq(v.L + v.E * 2.0) / 4.0 + v.H * v.H);
    v.d = std::sqrt(sq(std::sqrt(2.0) * v.A + v.E * 2.0 - v.L) / 4.0 + sq(v.E * 2.0 - v.L) / 4.0 + v.H * v.H);
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的c=", v.c);
    out.add("所求的d=", v.d);
}

void compute_square_mouth_right_angle_connector(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框49");
    v.W = boxes.number("编辑框50");
    v.H = boxes.number("编辑框51");
    v.A = boxes.number("编辑框52");

    // a: the side face's edge from the top mouth down to the lower corner of
    // the upright W by W mouth, A across and H + W down.
    v.a = std::sqrt(v.A * v.A + sq(v.L - v.W) / 4.0 + sq(v.H + v.W));
    v.b = std::sqrt(v.A * v.A + sq(v.L - v.W) / 4.0 + v.H * v.H);
    v.c = std::sqrt(sq(v.A - v.L) + sq(v.L - v.W) / 4.0 + v.H * v.H);
    v.d = std::sqrt(sq(v.A - v.L) + sq(v.W) / 4.0 + v.H * v.H);
    v.e = std::sqrt(sq(v.A - v.L) + v.H * v.H);
    v.f = v.W / 2.0;
    v.g = v.L / 2.0;
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的c=", v.c);
    out.add("所求的d=", v.d);
    out.add("所求的e=", v.e);
    out.add("所求的f=", v.f);
    out.add("所求的g=", v.g);
}

void compute_square_mouth_oblique_hopper(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框53");
    v.W = boxes.number("编辑框54");
    v.A = boxes.number("编辑框55");
    v.H = boxes.number("编辑框56");
    v.B = boxes.number("编辑框57");

    // E: the horizontal run of the slant length B over the height H.
    v.E = std::sqrt(v.B * v.B - v.H * v.H);
    v.a = std::sqrt(v.E * v.E + sq(v.W - v.A) / 4.0 + v.H * v.H);
    v.b = std::sqrt(sq(v.E - v.L) + sq(v.W - v.A) / 4.0 + v.H * v.H);
    v.c = std::sqrt(sq(v.A * v.H / v.B + v.E - v.L) + sq(v.W - v.A) / 4.0 + sq(v.H - v.A * v.E / v.B));
    v.d = std::sqrt(sq(v.A * v.H / v.B + v.E - v.L) + sq(v.W + v.A) / 4.0 + sq(v.H - v.A * v.E / v.B));
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的c=", v.c);
    out.add("所求的d=", v.d);
    out.add("所求的E=", v.E);
}

void compute_square_mouth_right_angle_eccentric_connector(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框58");
    v.W = boxes.number("编辑框59");
    v.H = boxes.number("编辑框60");

    // a: the slanting edge of the face above the upright mouth, from the
    // mouth's top corner (L - W across, H up) to the top mouth.
    v.a = std::sqrt(sq(v.L - v.W) + v.H * v.H);
    v.b = v.H;
    v.c = std::sqrt(v.L * v.L + sq(v.H + v.W));
    v.d = std::sqrt(sq(v.L - v.W) + v.L * v.L + sq(v.H + v.W));
    v.e = std::sqrt(sq(v.L - v.W) + v.L * v.L + v.H * v.H);
    out.add("所求的a=", v.a);
    out.add("所求的b=", v.b);
    out.add("所求的c=", v.c);
    out.add("所求的d=", v.d);
    out.add("所求的e=", v.e);
}

const WindowDesc& flat_plate_component_window()
{
    static const WindowDesc w{
        "FlatPlateComponentWindow",
        "展板匠（平板构件展开计算）",
        2,
        {50, 50, 911, 599},
        "平板夹",
        {0, 0, 906, 570},
        "宋体",
        9,
        {
            page("regular_triangular_pyramid", picture("图片框1", 550, 417),
                 inputs({{"锥高H\r\n", "编辑框1", 0}, {"底边长W", "编辑框2", 1}, {"板厚t\r\n", "编辑框3", 2}}),
                 "按钮1", compute_regular_triangular_pyramid, "列表框1"),
            page("regular_square_pyramid", picture("图片框2", 571, 467),
                 inputs({{"锥高H\r\n", "编辑框4", 0}, {"底边长W", "编辑框5", 1}, {"板厚t\r\n", "编辑框6", 2}}),
                 "按钮2", compute_regular_square_pyramid, "列表框2"),
            page("regular_hexagonal_pyramid", picture("图片框3", 471, 363),
                 inputs({{"锥高H\r\n", "编辑框7", 0}, {"底边长W", "编辑框8", 1}}), "按钮3",
                 compute_regular_hexagonal_pyramid, "列表框3"),
            page("square_frustum", picture("图片框4", 480, 429),
                 inputs({{"上口边长W", "编辑框9", 0},
                         {"下口边长L", "编辑框10", 1},
                         {"锥高H\r\n", "编辑框11", 2},
                         {"板厚t\r\n", "编辑框12", 3}}),
                 "按钮4", compute_square_frustum, "列表框4"),
            page("rect_frustum", picture("图片框5", 638, 457),
                 inputs({{"上口边长L1", "编辑框13", 0},
                         {"高度H", "编辑框17", 0, 1},
                         {"上口边长W1", "编辑框14", 1},
                         {"下口边长L2", "编辑框15", 2},
                         {"下口边长W2", "编辑框16", 3}}),
                 "按钮5", compute_rect_frustum, "列表框5"),
            page("oblique_bottom_square_frustum", picture("图片框6", 599, 466),
                 inputs({{"上口边长L", "编辑框18", 0},
                         {"下口边长W", "编辑框19", 1},
                         {"高度H", "编辑框20", 2},
                         {"上下口夹角a", "编辑框21", 3}}),
                 "按钮6", compute_oblique_bottom_square_frustum, "列表框6"),
            page("oblique_top_rect_prism", picture("图片框7", 518, 284),
                 inputs({{"长度L", "编辑框22", 0},
                         {"厚度t", "编辑框26", 0, 1},
                         {"宽度W", "编辑框23", 1},
                         {"高度H1", "编辑框24", 2},
                         {"高度H2", "编辑框25", 3}}),
                 "按钮7", compute_oblique_top_rect_prism, "列表框7"),
            page("rect_turned_connector", picture("图片框8", 427, 484),
                 inputs({{"上口边长L1", "编辑框27", 0},
                         {"高度H", "编辑框31", 0, 1},
                         {"上口边长W1", "编辑框28", 1},
                         {"下口边长L2", "编辑框29", 2},
                         {"下口边长W2", "编辑框30", 3}}),
                 "按钮8", compute_rect_turned_connector, "列表框8"),
            page("oblique_bottom_square_frustum_by_face_angle", picture("图片框9", 578, 400),
                 inputs({{"上口边长L1", "编辑框32", 0},
                         {"高度H", "编辑框36", 0, 1},
                         {"下口边长L2", "编辑框33", 1},
                         {"两面角度a", "编辑框37", 1, 1},
                         {"下部宽W", "编辑框34", 2},
                         {"下部宽W1", "编辑框35", 3}}),
                 "按钮9", compute_oblique_bottom_square_frustum_by_face_angle, "列表框9"),
            page("oblique_top_square_frustum", picture("图片框10", 594, 419),
                 inputs({{"上口宽度L1", "编辑框38", 0},
                         {"上口宽度L2", "编辑框39", 1},
                         {"高度H1", "编辑框40", 2},
                         {"高度H2", "编辑框41", 3}}),
                 "按钮10", compute_oblique_top_square_frustum, "列表框10"),
            page("top_twisted_45_square_frustum", picture("图片框11", 441, 426),
                 inputs({{"边长A", "编辑框42", 0}, {"下口边长L", "编辑框43", 1}, {"高度H\r\n", "编辑框44", 2}}, 80),
                 "按钮11", compute_top_twisted_45_square_frustum, "列表框11"),
            page("top_twisted_45_connector", picture("图片框12", 537, 378),
                 inputs({{"边长A", "编辑框45", 0},
                         {"下口边长L", "编辑框46", 1},
                         {"偏心距E", "编辑框47", 2},
                         {"高度H\r\n", "编辑框48", 3}}),
                 "按钮12", compute_top_twisted_45_connector, "列表框12"),
            page("square_mouth_right_angle_connector", picture("图片框13", 527, 380),
                 inputs({{"上口边长L", "编辑框49", 0},
                         {"下口宽W", "编辑框50", 1},
                         {"高度H\r\n", "编辑框51", 2},
                         {"宽度A", "编辑框52", 3}}),
                 "按钮13", compute_square_mouth_right_angle_connector, "列表框13"),
            page("square_mouth_oblique_hopper", picture("图片框14", 504, 371),
                 inputs({{"上口边长L", "编辑框53", 0},
                         {"上口宽W", "编辑框54", 1},
                         {"宽度A", "编辑框55", 2},
                         {"高度H\r\n", "编辑框56", 3},
                         {"斜长B\r\n", "编辑框57", 4}},
                        80),
                 "按钮14", compute_square_mouth_oblique_hopper, "列表框14", 176, 224, {8, 208, 280, 352}),
            page("square_mouth_right_angle_eccentric_connector", picture("图片框15", 539, 349),
                 inputs({{"上口边长L", "编辑框58", 0}, {"下口宽W", "编辑框59", 1}, {"高度H\r\n", "编辑框60", 2}}, 80),
                 "按钮15", compute_square_mouth_right_angle_eccentric_connector, "列表框15"),
        },
        {print_button(2)},
    };
    return w;
}

}  // namespace sheet
