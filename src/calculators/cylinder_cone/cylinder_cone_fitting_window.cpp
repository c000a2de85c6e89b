/*
 * Computes the flat patterns of three elbows and describes the window on which these and the other
 * cylinder and cone fittings are entered. The description ties a page's picture, edit boxes and
 * result list to one or more buttons, and each button carries the procedure that does the page's
 * calculation. A procedure fetches its inputs by box name, stores them in the shared variables,
 * derives lengths and angles from them and appends labelled lines to the result list. Later values
 * build on earlier ones, and the list shows lines in the order they are added, so the order of
 * statements matters in both respects.
 */
#include "calculators/cylinder_cone/cylinder_cone_fitting_window.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "calculators/cylinder_cone/cylinder_cone_tables.h"
#include "core/angles.h"
#include "core/arc_guard.h"
#include "core/conventions.h"
#include "core/print_table.h"

namespace sheet {

using namespace cylinder_cone;

namespace {

// The window's calculation variables, shared by its pages for the whole run.
// Every one is a float; a letter means what the page computing it says.
// No compute procedure reads a value an earlier press left: each sets a variable before reading it.
struct Variables {
    Single D, d, t, n, n1, n2, phi, H, H1, H2, L, L1, L2;
    Single R, r, r1, R1, Hsum, h3, S, E, a, m;
    // Units differ by page: beta holds degrees in the two-section cone elbow but radians in the
    // cylinder-cone elbow. The theta values are radians in both, while phi and gamma are degrees,
    // so check the page before passing one of these to a trigonometric function.
    Single beta, theta, theta1, theta2, gamma;
    Single f, l;  // table values
    // Nothing in this file assigns step or k directly. division_table is handed the whole struct,
    // and the row callbacks take the angle w as their argument and read k for the printed index.
    DivisionStep step;  // degrees between neighbouring divisions
    Single k;     // division index of a table
};

// The unnamed namespace keeps this object private to this file. The tee and reducing elbow files
// have their own Variables and v, so a value set here is not visible there. Two calculations from
// this file must not overlap, because both would write the same fields.
Variables v;

}  // namespace

// The half turn φ/2 fixes the cut, and the ordinates follow a cosine around the pipe, measured
// from the cut's zero line at 90 degrees. With D = 200, t = 10 and φ = 60, r is 100·tan 30° =
// 57.74 and r1 is 90·tan 30° = 51.96. The table then starts at 57.74 for w = 0, passes 0 at 90 and
// ends at 51.96 for w = 180.
void compute_three_section_parallel_mouth_equal_cylinder_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框1");
    v.L1 = boxes.number("编辑框2");  // L1 and L2 place the sections, they do not shape the cut
    v.L2 = boxes.number("编辑框3");
    v.phi = boxes.number("编辑框4");
    v.t = boxes.number("编辑框5");
    v.n = boxes.number("编辑框128");

    // D is the outside diameter, so D - t is the diameter at the middle of the wall. D = 200 and t
    // = 10 give a pattern length of 190·π = 596.90.
    v.L = (v.D - v.t) * pi;
    out.add("所求的L=", v.L);
    // Each joint halves the turn φ of the middle section. Up to 90 degrees the
    // cut touches its neighbour on the outer face, beyond it on the inner.
    v.r = (v.D / 2.0) * std::tan((v.phi * pi) / 360.0);
    out.add("所求的r=", v.r);
    // The same half angle as for r, but taken at the inside radius D/2 - t.
    v.r1 = (v.D / 2.0 - v.t) * std::tan((v.phi * pi) / 360.0);
    out.add("所求的r1=", v.r1);
    // The cut is symmetric about the plane of the bend, so half the circle is enough: n = 12 gives
    // 7 rows, from 0 to 180 degrees.
    division_table(v, out, v.n, v.n / 2.0 + 1.0, [&](double w) {
        // The three branches leave a tolerance band around 90 degrees. An angle that rounding has
        // moved slightly off 90 still lands in the zero branch and is not treated as belonging to
        // either face.
        if (at_least(w, -angle_tolerance) && less(w - 90.0, -angle_tolerance)) {
            v.f = v.r * std::cos(radians(w));
            out.add_series("所求的f(", v.k, ")=", v.f);
        } else if (is_angle(w, 90)) {
            // Set outright, since the cosine of a rounded right angle would leave a tiny
            // remainder.
            v.f = 0.0;
            out.add_series("所求的f(", v.k, ")=", v.f);
        } else if (greater(w - 90.0, angle_tolerance) && at_most(w - 180.0, angle_tolerance)) {
            // The cosine is negative beyond 90 degrees, so the minus sign makes these ordinates
            // positive like those of the first quarter.
            v.f = -v.r1 * std::cos(radians(w));
            out.add_series("所求的f(", v.k, ")=", v.f);
        }
    });
}

// Both sections are treated as parts of one straight cone of height H1 + H2, which a leaning plane
// cuts. The procedure finds that cone's apex and half angle, then the height h3 at which the plane
// crosses the axis, and finally the length of each generator from the base to the plane.
void compute_two_section_any_angle_cone_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框6");
    v.d = boxes.number("编辑框7");
    v.H1 = boxes.number("编辑框8");
    v.H2 = boxes.number("编辑框9");
    v.phi = boxes.number("编辑框10");
    v.n = boxes.number("编辑框11");

    // The full height of the uncut cone. It is kept apart from H1, which is still needed below,
    // although the result list prints this sum under the label H1.
    v.Hsum = v.H1 + v.H2;
    v.R = v.D / 2.0;
    v.r = v.d / 2.0;
    // The lean of the cut from the level, in degrees. φ = 180 gives β = 0, a level cut; φ = 90
    // gives 45.
    v.beta = 90.0 - v.phi / 2.0;
    // Similar triangles: the radius shrinks from R to r over Hsum and reaches zero at H. D = 200,
    // d = 100 and Hsum = 300 give 100·300/50 = 600. D and d must differ, as equal diameters have
    // no apex and make the divisor zero.
    v.H = v.R * v.Hsum / (v.R - v.r);  // apex above the base
    v.theta = std::atan(v.R / v.H);
    // The distance from the axis point at height H1 to the cone's side, which is the radius of the
    // sphere centred there that touches the cone.
    v.R1 = (v.H - v.H1) * std::sin(v.theta);
    v.h3 = v.H1 + v.R1 * std::sin(v.theta) / sq(std::cos(radians(v.beta)));
    v.L = std::sqrt(sq(v.R) + sq(v.H));
    // The slant length from the apex to the small end, as L is to the base. With the numbers
    // above, L = 608.28 and L1 = 304.14.
    v.L1 = std::sqrt(sq(v.r) + sq(v.H - v.Hsum));
    // The developed sector in degrees: the base circumference π·D laid out on an arc of radius L.
    v.gamma = v.D * 180.0 / v.L;
    v.S = v.L * std::sin((v.phi * pi) / 360.0) * 2.0;
    out.add("所求的H1=", v.Hsum);
    out.add("所求的R=", v.R);
    out.add("所求的r=", v.r);
    out.add("所求的β=", v.beta);
    out.add("所求的H=", v.H);
    out.add("所求的θ=", degrees_pi_first(v.theta));
    out.add("所求的R1=", v.R1);
    out.add("所求的h3=", v.h3);
    out.add("所求的L=", v.L);
    out.add("所求的L1=", v.L1);
    out.add("所求的S=", v.S);
    out.add("所求的γ=", v.gamma);
    division_table(v, out, v.n, v.n / 2.0 + 1.0, [&](double w) {
        // c is the rise of the cut plane over the base radius in this direction. A generator's
        // radius shrinks with height, so solving for the point where it meets the plane puts c in
        // both numerator and denominator. With H = 600, φ = 90 and H1 = 150, h3 is 174.32; c = 100
        // at w = 0 gives 608.28·274.32/700 = 238.38, and c = -100 at w = 180 gives 90.42.
        const double c = v.R * std::cos(radians(w)) * std::tan(radians(v.beta));
        v.f = v.L * (v.h3 + c) / (v.H + c);
        out.add_series("所求的f(", v.k, ")=", v.f);
    });
    v.m = v.D * pi / v.n;
    out.add("所求的m=", v.m);
}

// The cone is fitted to touch a sphere of the cylinder's radius r, centred where the axes cross at
// height H. Cone and cylinder then share that sphere and meet in a flat cut, so a single plane,
// leaning at β, serves both tables.
void compute_two_section_right_angle_cylinder_cone_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框12");
    v.d = boxes.number("编辑框13");
    v.H = boxes.number("编辑框14");
    v.L = boxes.number("编辑框15");
    v.n1 = boxes.number("编辑框129");  // divides the cylinder
    v.n2 = boxes.number("编辑框130");  // divides the cone

    v.R = v.D / 2.0;
    v.r = v.d / 2.0;
    // θ1 is the slope of the line from the base edge to the sphere's centre, and θ2 the extra
    // angle to the tangent passing outside the sphere. What remains of the right angle is the
    // cone's half apex angle θ. D = 200, d = 100 and H = 200 give 63.43, 12.92 and 13.64 degrees.
    v.theta1 = std::atan(v.H / v.R);
    v.theta2 = arcsin_or_zero(v.r / std::sqrt(sq(v.R) + sq(v.H)));
    v.theta = half_pi - v.theta1 - v.theta2;
    v.H2 = v.R / std::tan(v.theta);
    // The height of the circle where the sphere touches the cone, which is also where the cut
    // plane crosses the cone's axis: 211.79 in the example, with the apex H2 at 411.96.
    v.H1 = v.H + v.r * std::sin(v.theta);
    // The slope from that axis point down to the corner where the cone's side meets the cylinder's
    // lowest line, at height H - r. The example gives tan β = 0.9718.
    v.beta = std::atan(v.H2 * ((v.r + v.H1) - v.H) / (v.R * ((v.H2 - v.H) + v.r)));
    // L runs from the cone's axis to the cylinder's mouth. The cut plane reaches the height of the
    // cylinder's axis a little way out, and that distance is taken off.
    v.L1 = v.L - v.r * std::sin(v.theta) / std::tan(v.beta);
    v.E = v.d * pi;
    v.a = v.E / v.n1;
    // The cylinder's height above the middle of its cut, which leans at β
    // from the cylinder's axis: the axes meet at a right angle.
    division_table(v, out, v.n1, v.n1 / 4.0 + 1.0, [&](double w) {
        v.f = v.r * std::cos(radians(w)) / std::tan(v.beta);
        // The middle of the cut is printed as a fixed 0, because the computed cosine would leave a
        // rounding remainder.
        if (is_angle(w, 90) || is_angle(w, 270))
            out.add_fixed("所求的f(", v.k, ")=0");
        else
            out.add_series("所求的f(", v.k, ")=", v.f);
    });
    v.L2 = std::sqrt(sq(v.R) + sq(v.H2));
    v.gamma = (180.0 / v.L2) * v.D;
    v.m = v.D * pi / v.n2;
    // The cone needs half the circle where the cylinder needed a quarter, because its lengths are
    // not mirrored about 90 degrees. In the example l runs from 154.35 at w = 0 to 257.26 at w =
    // 180, which correspond to heights H - r = 150 and H + r = 250.
    division_table(v, out, v.n2, v.n2 / 2.0 + 1.0, [&](double w) {
        const double c = v.R * std::cos(radians(w)) * std::tan(v.beta);
        v.l = v.L2 * (v.H1 - c) / (v.H2 - c);
        out.add_series("所求的l(", v.k, ")=", v.l);
    });
    out.add("所求的R=", v.R);
    out.add("所求的r=", v.r);
    out.add("所求的θ1=", degrees_pi_first(v.theta1));
    out.add("所求的θ2=", degrees_pi_first(v.theta2));
    out.add("所求的θ=", degrees_pi_first(v.theta));
    out.add("所求的H2=", v.H2);
    out.add("所求的H1=", v.H1);
    out.add("所求的β=", degrees_pi_first(v.beta));
    out.add("所求的L1=", v.L1);
    out.add("所求的E=", v.E);
    out.add("所求的a=", v.a);
    out.add("所求的γ=", v.gamma);
    out.add("所求的L2=", v.L2);
    out.add("所求的m=", v.m);
}

namespace {

// A labelled edit box; only page 19's division count comes preset and locked.
struct Cell {
    // The views do not own their text. The cells below are built from string literals, which last
    // for the whole run.
    std::string_view label, box;
    std::string_view text = {};
    bool enabled = true;
};

// Two columns of labels and their boxes, rows 32 apart from 88.
constexpr InputGrid page_grid{{{16, 64, 88, 64}, {160, 64, 232, 64}}, 88};

// The page's boxes in screen order, row by row: each column's cells top to
// bottom, the columns of unequal length.
std::vector<InputBox> inputs(std::initializer_list<Cell> left, std::initializer_list<Cell> right = {})
{
    std::vector<InputBox> boxes;
    const std::initializer_list<Cell>* columns[2] = {&left, &right};
    // The longer column sets the row count and the shorter one is skipped once it runs out, so
    // columns of five and four cells give nine boxes ending with the fifth on the left.
    const std::size_t rows = std::max(left.size(), right.size());
    for (std::size_t row = 0; row < rows; ++row)
        for (int c = 0; c < 2; ++c) {
            if (row >= columns[c]->size())
                continue;
            const Cell& cell = columns[c]->begin()[row];
            const GridColumn& col = page_grid.columns[c];
            const int top = page_grid.first_top + page_grid.row_step * static_cast<int>(row);
            boxes.push_back({cell.label, cell.box, cell.text, {col.label_left, top, col.label_width, page_grid.height},
                             {col.box_left, top, col.box_width, page_grid.height}, page_grid.font, cell.enabled});
        }
    return boxes;
}

// The part's picture right of the list, centred in the room left there; a
// picture wider than that room is shown from its left edge.
PictureDesc picture(std::string_view name, int width, int height)
{
    constexpr int left = 304, top = 48, room = 632;
    const int shown = std::min(width, room);
    // A picture 560 wide starts at 304 + 36 = 340. One 640 wide is cut to 632 and starts at 304,
    // while its full size is still passed on in the last two values.
    return {name, {left + (room - shown) / 2, top, shown, height}, width, height};
}

ButtonDesc compute_button(std::string_view name, ComputeProcedure compute)
{
    // The button stands level with a fifth row of boxes, in the right column's place. A left
    // column may therefore have five cells, but a right column should stop at four.
    return {name, "计算", {160, 216, 64, 24}, ButtonRole::Compute, compute};
}

// A page that moves the top down should shorten the list by as much: 256 + 392 ends at 648, just
// as the default 248 + 400 does.
ListDesc result_list(std::string_view name, Rect rect = {16, 248, 280, 400}) { return {name, rect}; }

PageDesc page(std::string_view part_id, PictureDesc pic, std::vector<InputBox> boxes, std::vector<ButtonDesc> buttons,
              ListDesc list)
{
    return {part_id, pic, std::move(boxes), std::move(buttons), {}, list};
}

}  // namespace

const WindowDesc& cylinder_cone_fitting_window()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Box names must match the strings the page's procedure asks for; the compiler cannot
    // check this, and the numbers do not always run on, as with 编辑框128 on the first page. Comments
    // that cite a page by number count from 0.
    static const WindowDesc w{
        "CylinderConeFittingWindow",
        "展板匠（柱面管和锥面管）",
        4,
        {50, 50, 951, 684},
        "柱面管和锥面管夹",
        {0, 0, 945, 656},
        {},
        0,
        {
            page("three_section_parallel_mouth_equal_cylinder_elbow", picture("图片框18", 560, 480),
                 inputs({{"直径D", "编辑框1"}, {"长度L1", "编辑框2"}, {"长度L2", "编辑框3"}, {"角度φ", "编辑框4"}},
                        {{"厚度t", "编辑框5"}, {"等分数n", "编辑框128"}}),
                 {compute_button("按钮10", compute_three_section_parallel_mouth_equal_cylinder_elbow)},
                 result_list("列表框10")),
            page("two_section_any_angle_cone_elbow", picture("图片框19", 520, 520),
                 inputs({{"直径D", "编辑框6"}, {"直径d", "编辑框7"}, {"长度H1", "编辑框8"}, {"长度H2", "编辑框9"}},
                        {{"角度φ", "编辑框10"}, {"等分数n", "编辑框11"}}),
                 {compute_button("按钮1", compute_two_section_any_angle_cone_elbow)}, result_list("列表框1")),
            page("two_section_right_angle_cylinder_cone_elbow", picture("图片框20", 600, 430),
                 inputs({{"直径D", "编辑框12"}, {"直径d", "编辑框13"}, {"高度H", "编辑框14"}, {"长度L", "编辑框15"}},
                        {{"等分数n1", "编辑框129"}, {"等分数n2", "编辑框130"}}),
                 {compute_button("按钮2", compute_two_section_right_angle_cylinder_cone_elbow)}, result_list("列表框2")),
            page("two_section_any_angle_cylinder_cone_elbow", picture("图片框21", 640, 440),
                 inputs({{"直径D", "编辑框16"}, {"直径d", "编辑框17"}, {"高度H", "编辑框18"}, {"长度L", "编辑框19"}},
                        {{"角度λ", "编辑框20"}, {"等分数n1", "编辑框131"}, {"等分数n2", "编辑框132"}}),
                 {compute_button("按钮3", compute_two_section_any_angle_cylinder_cone_elbow)}, result_list("列表框3")),
            page("two_section_any_angle_cone_cylinder_elbow", picture("图片框22", 628, 452),
                 inputs({{"直径D", "编辑框21"}, {"直径d", "编辑框22"}, {"高度H", "编辑框23"}, {"长度L", "编辑框24"}},
                        {{"角度λ", "编辑框25"}, {"等分数n1", "编辑框133"}, {"等分数n2", "编辑框134"}}),
                 {compute_button("按钮4", compute_two_section_any_angle_cone_cylinder_elbow)}, result_list("列表框4")),
            page("three_section_parallel_mouth_reducing_cylinder_cone_elbow", picture("图片框23", 580, 570),
                 inputs({{"直径D", "编辑框26"},
                         {"直径d", "编辑框27"},
                         {"高度H1", "编辑框28"},
                         {"高度H2", "编辑框29"},
                         {"高度H3", "编辑框30"}},
                        {{"长度L", "编辑框31"}, {"等分数n1", "编辑框135"}, {"等分数n2", "编辑框136"},
                         {"等分数n3", "编辑框137"}}),
                 {compute_button("按钮5", compute_three_section_parallel_mouth_reducing_cylinder_cone_elbow)},
                 result_list("列表框5", {16, 256, 280, 392})),
            page("three_section_right_angle_reducing_cylinder_cone_elbow", picture("图片框12", 612, 500),
                 inputs({{"直径D", "编辑框32"},
                         {"直径d", "编辑框33"},
                         {"高度H1", "编辑框34"},
                         {"高度H2", "编辑框35"},
                         {"等分数n3", "编辑框140"}},
                        {{"高度H3", "编辑框36"}, {"长度L", "编辑框37"}, {"等分数n1", "编辑框138"},
                         {"等分数n2", "编辑框139"}}),
                 {compute_button("按钮6", compute_three_section_right_angle_reducing_cylinder_cone_elbow)},
                 result_list("列表框6")),
            page("equal_trouser_cylinder_tee", picture("图片框13", 500, 540),
                 inputs({{"直径D", "编辑框38"}, {"直径d", "编辑框39"}, {"长度L", "编辑框40"}, {"高度H1", "编辑框41"}},
                        {{"料厚t", "编辑框42"}, {"等分数n", "编辑框43"}}),
                 {compute_button("按钮7", compute_equal_trouser_cylinder_tee)}, result_list("列表框7")),
            page("equal_cylinder_tee_with_oblique_branch", picture("图片框14", 560, 420),
                 inputs({{"直径D", "编辑框44"}, {"长度L", "编辑框45"}, {"半径R", "编辑框46"}, {"等分数n", "编辑框47"}}),
                 {compute_button("按钮8", compute_equal_cylinder_tee_with_oblique_branch)}, result_list("列表框8")),
            page("four_section_equal_right_angle_two_way_cylinder_tee", picture("图片框15", 648, 400),
                 inputs({{"直径D", "编辑框48"}, {"半径R", "编辑框49"}, {"等分数n", "编辑框50"}}),
                 {compute_button("按钮9", compute_four_section_equal_right_angle_two_way_cylinder_tee)},
                 result_list("列表框9")),
            page("equal_y_shaped_gusset_cylinder_tee", picture("图片框16", 470, 560),
                 inputs({{"直径D", "编辑框51"},
                         {"高度H", "编辑框52"},
                         {"高度H1", "编辑框53"},
                         {"高度H2", "编辑框54"},
                         {"等分数n", "编辑框55"}}),
                 {compute_button("按钮11", compute_equal_y_shaped_gusset_cylinder_tee)}, result_list("列表框11")),
            page("equal_gusset_cylinder_tee", picture("图片框17", 520, 470),
                 inputs({{"直径D", "编辑框56"}, {"高度H", "编辑框57"}, {"高度H1", "编辑框58"}}, {{"等分数n", "编辑框59"}}),
                 {compute_button("按钮12", compute_equal_gusset_cylinder_tee)}, result_list("列表框12")),
            page("equal_orthogonal_gusset_cylinder_tee", picture("图片框6", 590, 410),
                 inputs({{"直径D", "编辑框60"}, {"高度H", "编辑框61"}, {"高度H1", "编辑框62"}, {"长度L", "编辑框63"}},
                        {{"长度L1", "编辑框64"}, {"等分数n", "编辑框65"}}),
                 {compute_button("按钮13", compute_equal_orthogonal_gusset_cylinder_tee)}, result_list("列表框13")),
            page("t_shaped_equal_gusset_cylinder_tee", picture("图片框7", 630, 380),
                 inputs({{"直径D", "编辑框66"}, {"长度L", "编辑框67"}, {"长度L1", "编辑框68"}, {"高度H", "编辑框69"}},
                        {{"高度H1", "编辑框70"}, {"高度H2", "编辑框71"}, {"等分数n", "编辑框72"}}),
                 {compute_button("按钮14", compute_t_shaped_equal_gusset_cylinder_tee)}, result_list("列表框14")),
            page("orthogonal_equal_cylinder_tee_with_gusset", picture("图片框8", 540, 450),
                 inputs({{"直径D", "编辑框73"}, {"高度H", "编辑框74"}, {"长度L", "编辑框75"}, {"高度H1", "编辑框76"}},
                        {{"长度L1", "编辑框77"}, {"等分数n", "编辑框78"}}),
                 {compute_button("按钮15", compute_orthogonal_equal_cylinder_tee_with_gusset)}, result_list("列表框15")),
            page("reducing_oblique_offset_cylinder_tee", picture("图片框9", 610, 460),
                 inputs({{"直径D", "编辑框79"}, {"长度L", "编辑框80"}, {"直径d", "编辑框81"}, {"高度H", "编辑框82"}},
                        {{"角度θ", "编辑框83"}, {"偏距e", "编辑框84"}, {"长度L1", "编辑框85"}, {"等分数n", "编辑框86"}}),
                 {{"按钮16", "普通型计算", {24, 216, 72, 24}, ButtonRole::Compute,
                   compute_reducing_oblique_offset_cylinder_tee},
                  {"按钮24", "角度θ=90度角计算", {104, 216, 120, 24}, ButtonRole::Compute,
                   compute_reducing_oblique_offset_cylinder_tee_right_angle}},
                 result_list("列表框16")),
            page("reducing_offset_cylinder_cross", picture("图片框10", 600, 420),
                 inputs({{"直径D", "编辑框87"}, {"直径d", "编辑框88"}, {"长度L", "编辑框89"}, {"长度L1", "编辑框90"}},
                        {{"高度H", "编辑框91"}, {"高度H1", "编辑框92"}, {"偏距e", "编辑框93"}, {"等分数n", "编辑框94"}}),
                 {compute_button("按钮17", compute_reducing_offset_cylinder_cross)}, result_list("列表框17")),
            page("orthogonal_cone_cylinder_tee", picture("图片框11", 480, 500),
                 inputs({{"直径D", "编辑框95"}, {"直径d", "编辑框96"}, {"高度H", "编辑框97"}, {"高度H1", "编辑框98"}},
                        {{"等分数n", "编辑框99"}}),
                 {compute_button("按钮18", compute_orthogonal_cone_cylinder_tee)}, result_list("列表框18")),
            page("trouser_elliptic_cone_tee", picture("图片框1", 540, 520),
                 inputs({{"直径D", "编辑框100"}, {"直径d", "编辑框101"}, {"角度β", "编辑框102"}, {"高度H", "编辑框103"}},
                        {{"等分数n", "编辑框104"}}),
                 {compute_button("按钮19", compute_trouser_elliptic_cone_tee)}, result_list("列表框19")),
            page("cone_orthogonal_cylinder_branch", picture("图片框2", 460, 480),
                 inputs({{"直径D", "编辑框105"}, {"高度H", "编辑框106"}, {"高度H1", "编辑框107"}, {"直径d", "编辑框108"}},
                        {{"长度L", "编辑框109"}, {"等分数n", "编辑框110", "12", false}}),
                 {compute_button("按钮20", compute_cone_orthogonal_cylinder_branch)}, result_list("列表框20")),
            page("cylinder_main_three_cone_branch_cross", picture("图片框3", 640, 320),
                 inputs({{"直径D", "编辑框111"}, {"直径d", "编辑框112"}, {"高度H", "编辑框113"}, {"高度H1", "编辑框114"}},
                        {{"等分数n", "编辑框115"}}),
                 {compute_button("按钮21", compute_cylinder_main_three_cone_branch_cross)}, result_list("列表框21")),
            page("y_shaped_cone_cylinder_tee", picture("图片框4", 428, 540),
                 inputs({{"直径D", "编辑框116"}, {"高度H", "编辑框117"}, {"角度β", "编辑框118"}, {"直径d", "编辑框119"}},
                        {{"长度L", "编辑框120"}, {"等分数n", "编辑框121"}, {"等分数n1", "编辑框141"}}),
                 {compute_button("按钮22", compute_y_shaped_cone_cylinder_tee)}, result_list("列表框22")),
            page("y_shaped_cylinder_cone_tee", picture("图片框5", 500, 530),
                 inputs({{"直径D", "编辑框122"}, {"高度H", "编辑框123"}, {"直径d", "编辑框124"}, {"长度L", "编辑框125"}},
                        {{"角度β", "编辑框126"}, {"等分数n", "编辑框127"}, {"等分数n1", "编辑框142"}}),
                 {compute_button("按钮23", compute_y_shaped_cylinder_cone_tee)}, result_list("列表框23")),
        },
        {print_button(4)},
    };
    return w;
}

}  // namespace sheet
