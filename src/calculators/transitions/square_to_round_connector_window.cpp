#include "calculators/transitions/square_to_round_connector_window.h"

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
    Single D, L, W, H, t, e, f, L1, L2, H1, H2, beta, n, R, leg_spacing;
    Single m, h, h1, d, l, l2, a, b, c, theta1, theta2, theta, alpha_i, s, psi, E, fs, m1, s1, lR, lA0, as, bs;
    Single ratio_square;  // the squared cross-slope of a crotch line, kept before its length
    DivisionStep step;    // degrees between division points
    Single point_angle;   // a table line's angle in radians, stored
    Single table_count;   // a table's pass count, before truncation
    Single k;             // division index of a table
};

Variables v;

// The tables of a page over the division points of the round mouth (span
// 360) or of a half circle of the oblong one (span 180). Their passes share
// the step, the pass count and the index, each going on from the index the
// one before left.
class DivisionTables {
public:
    // Step and index only; the page sets the pass count.
    DivisionTables(ResultList& out, double span) : out_(out), span_(span)
    {
        v.step = DivisionStep(span_, v.n);
        v.k = 0.0;
    }

    // Passes up to the quarter point, or to the point before it; the quarter
    // point itself only with `with_quarter_point`.
    static DivisionTables quarter(ResultList& out, double span, bool with_quarter_point = true)
    {
        DivisionTables tables(out, span);
        v.table_count = v.step.steps_in(90.0);
        if (with_quarter_point)
            v.table_count = v.table_count + 1.0;
        return tables;
    }

    // Where a table starts: after the last index of the table before it, or
    // on that index again (the point then meets the next corner too).
    enum Start { next, step_back };

    // A table of trunc(table_count + extra) lines "open" k "=" value. Each
    // pass keeps the point's angle in radians as a float, and the length is
    // taken from that stored angle.
    template <class Length>
    void table(std::string_view open, Single& value, Length of_angle, Start start = next, double extra = 0.0)
    {
        if (start == step_back)
            v.k = v.k - 1.0;
        division_table(out_, v.step, v.k, v.k, v.table_count + extra, [&](double angle) {
            v.point_angle = (angle * pi) / 180.0;
            value = of_angle(v.point_angle);
            out_.add_series(open, v.k, "=", value);
        });
    }

    // A table whose angle stays in double; the value vanishes with the
    // cosine, so at 90 and 270 degrees the line ends in "=0".
    template <class Length>
    void cosine_table(std::string_view open, Single& value, Length of_angle)
    {
        division_table(out_, v.step, v.k, v.k, v.table_count, [&](double angle) {
            value = of_angle(radians(angle));
            if (is_angle(angle, 90) || is_angle(angle, 270))
                out_.add_fixed(open, v.k, "=0");
            else
                out_.add_series(open, v.k, "=", value);
        });
    }

private:
    ResultList& out_;
    double span_;
};

// The side face through a long edge of the rectangular mouth touches the
// round mouth where the tangent from the point `e` away (the edge's line
// meeting the round mouth's plane) meets it: theta1 is that point's
// direction, theta2 the angle between it and the tangent, theta their
// difference. Shown in degrees.
void tangent_angles(ResultList& out, double first_over, double second_over)
{
    v.theta1 = arcsin_or_zero(first_over / (v.e * 2.0));
    out.add("所求的θ1＝", degrees(v.theta1));
    v.theta2 = arcsin_or_zero(second_over / (v.e * 2.0));
    out.add("所求的θ2＝", degrees(v.theta2));
    v.theta = v.theta1 - v.theta2;
    out.add("所求的θ＝", degrees(v.theta));
}

// The angle of the tangent point past the quarter point in degrees, and the
// arc of the round mouth up to it.
void tangent_arc(ResultList& out)
{
    v.alpha_i = (v.theta * 180.0) / pi + 90.0;
    out.add("所求的αi＝", v.alpha_i);
    v.s = (v.D * v.theta * pi_times_180) / pi_times_360;
    out.add("所求的s＝", v.s);
}

// The same arc kept as D·θ·π/360 and shown times 180/π.
void tangent_arc_in_degrees_form(ResultList& out)
{
    v.s = (v.D * v.theta * pi) / 360.0;
    out.add("所求的s＝", (v.s * 180.0) / pi);
}

void division_length(ResultList& out)
{
    v.m = (v.D * pi) / v.n;
    out.add("所求的m＝", v.m);
}

// Table a lists the division points that go to the near corner, table b,
// going on from the next index, those that go to the far one (`b_extra`
// lines more than the pass count); then both corners' lines to the tangent
// point, at the angle `tangent_point()` gives each time.
template <class ToA, class ToB, class TangentPoint>
void corner_tables(ResultList& out, DivisionTables& tables, ToA to_a, ToB to_b, double b_extra,
                   TangentPoint tangent_point)
{
    tables.table("所求的a", v.a, to_a);
    tables.table("所求的b", v.b, to_b, DivisionTables::next, b_extra);
    v.as = to_a(tangent_point());
    out.add("所求的as=", v.as);
    v.bs = to_b(tangent_point());
    out.add("所求的bs=", v.bs);
}

// The tangent point past the quarter point, formed in double or kept in psi.
double tangent_point_past_quarter() { return v.theta + half_pi; }
double stored_tangent_point_past_quarter()
{
    v.psi = v.theta + half_pi;
    return v.psi;
}
// The elbow's tangent point lies before the quarter point.
double stored_tangent_point_before_quarter()
{
    v.psi = half_pi - v.theta;
    return v.psi;
}

// Labels at left 8 and 168, each box 72 px to the right of its label's
// left; rows 32 px apart from 48.
constexpr GridColumn first_column{8, 64, 80, 72};
constexpr InputGrid page_grid{{first_column, {168, 64, 240, 72}}, 48, 32, 24};
// The eccentric pages have long second-column labels and narrower boxes.
constexpr InputGrid eccentric_grid{{first_column, {160, 112, 280, 56}}, 48, 32, 24};

// A second-column label of an eccentric page that needs less room.
void narrow_label(std::vector<InputBox>& inputs, std::size_t index)
{
    inputs[index].label_rect.width = 96;
    inputs[index].box_rect.left = 272;
}

constexpr Rect list_rect{8, 176, 304, 416};

PageDesc page(std::string_view part_id, PictureDesc picture, std::vector<InputBox> inputs, std::string_view button,
              ComputeProcedure compute, std::string_view list, Rect list_place = list_rect)
{
    return {part_id,
            picture,
            std::move(inputs),
            {{button, "计算", {168, 144, 64, 24}, ButtonRole::Compute, compute}},
            {},
            ListDesc{list, list_place}};
}

PageDesc page(std::string_view part_id, PictureDesc picture, std::initializer_list<Field> fields,
              std::string_view button, ComputeProcedure compute, std::string_view list)
{
    return page(part_id, picture, grid_inputs(fields, page_grid), button, compute, list);
}

std::vector<InputBox> eccentric_inputs(std::initializer_list<Field> fields, std::initializer_list<std::size_t> narrow)
{
    std::vector<InputBox> inputs = grid_inputs(fields, eccentric_grid);
    for (std::size_t i : narrow)
        narrow_label(inputs, i);
    return inputs;
}

// The elbow page has a fourth row with only its first column (the compute
// button takes the second) and a fifth row below it.
std::vector<InputBox> elbow_inputs()
{
    std::vector<InputBox> inputs = grid_inputs({{"上口直径D ", "编辑框62"},
                                                {"上部高H1", "编辑框63"},
                                                {"下口宽W", "编辑框65"},
                                                {"下部高H2", "编辑框64"},
                                                {"下底宽L", "编辑框66"},
                                                {"角度β", "编辑框69"}},
                                               page_grid);
    inputs.push_back({"下底中心宽L1", "编辑框68", {}, {8, 144, 72, 24}, {80, 144, 72, 24}});
    inputs.push_back({"多少等分", "编辑框67", {}, {8, 176, 64, 24}, {80, 176, 72, 24}});
    return inputs;
}

}  // namespace

void compute_round_top_square_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框1");
    v.n = boxes.number("编辑框5");
    v.L = boxes.number("编辑框2");
    v.H = boxes.number("编辑框3");
    v.t = boxes.number("编辑框4");

    // The slope of the side faces at the middle of a side: their run from the
    // square's edge in to the round mouth, (L - D)/2, and their rise H, taken
    // as a direction so that it goes on past 90 degrees when the square is
    // narrower than the circle. The plate's thickness across the faces moves
    // the mouths by t·sin β sideways and t·cos β up.
    v.beta = std::atan2(v.H * 2.0, v.L - v.D);
    const Single beta_in_degrees = (v.beta * 180.0) / pi;
    out.add("β＝", beta_in_degrees);
    v.d = v.D - v.t * std::sin(v.beta);
    v.l = v.L - v.t * std::sin(v.beta) * 2.0;
    v.m = (v.d * pi) / v.n;
    v.h = std::sqrt(sq(v.L - v.D) * 0.25 + sq(v.H - v.t * std::cos(v.beta)));
    v.h1 = v.H - v.t * std::cos(v.beta) * 0.5;
    out.add("h1＝", v.h1);
    out.add("d＝", v.d);
    out.add("l＝", v.l);
    out.add("上口每段长度m为＝", v.m);
    out.add("边长h＝", v.h);
    auto tables = DivisionTables::quarter(out, 360.0, false);
    tables.table("所求的f", v.f, [](double phi) {
        return std::sqrt(sq(v.l - v.d * std::cos(phi)) + sq(v.l - v.d * std::sin(phi)) + sq(v.h1) * 4.0) * 0.5;
    });
}

void compute_round_top_rect_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框9");
    v.n = boxes.number("编辑框10");
    v.L = boxes.number("编辑框8");
    v.W = boxes.number("编辑框7");
    v.H = boxes.number("编辑框6");

    v.m = (v.D * pi) / v.n;
    out.add("所求的m＝", v.m);
    v.h = std::sqrt(sq(v.W - v.D) + v.H * v.H * 4.0) * 0.5;
    out.add("所求的h＝", v.h);
    auto tables = DivisionTables::quarter(out, 360.0);
    tables.table("所求的f", v.f, [](double phi) {
        return std::sqrt(sq(v.L - v.D * std::cos(phi)) + sq(v.W - v.D * std::sin(phi)) + v.H * v.H * 4.0) * 0.5;
    });
}

void compute_round_top_rect_bottom_eccentric_connector(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框11");
    v.n = boxes.number("编辑框12");
    v.L = boxes.number("编辑框13");
    v.e = boxes.number("编辑框16");
    v.W = boxes.number("编辑框14");
    v.f = boxes.number("编辑框17");
    v.H = boxes.number("编辑框15");

    division_length(out);
    // One quarter of the round mouth to each corner in turn.
    auto tables = DivisionTables::quarter(out, 360.0);
    tables.table("所求的a", v.a, [](double phi) {
        return std::sqrt(sq(v.D / 2.0 * std::cos(phi) - v.e) + sq(v.f - v.D / 2.0 * std::sin(phi)) + v.H * v.H);
    });
    tables.table(
        "所求的b", v.b,
        [](double phi) {
            return std::sqrt(sq(v.L - v.e - v.D / 2.0 * std::sin(phi - half_pi))
                             + sq(v.D / 2.0 * std::cos(phi - half_pi) - v.f) + v.H * v.H);
        },
        DivisionTables::step_back);
    tables.table(
        "所求的c", v.c,
        [](double phi) {
            return std::sqrt(sq(v.L - v.e - v.D / 2.0 * std::cos(phi - pi))
                             + sq(v.W - v.f - v.D / 2.0 * std::sin(phi - pi)) + v.H * v.H);
        },
        DivisionTables::step_back);
    tables.table(
        "所求的d", v.d,
        [](double phi) {
            return std::sqrt(sq(v.D / 2.0 * std::sin(phi - three_half_pi) - v.e)
                             + sq(v.W - v.f - v.D / 2.0 * std::cos(phi - three_half_pi)) + v.H * v.H);
        },
        DivisionTables::step_back);
}

void compute_rect_top_round_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框18");
    v.n = boxes.number("编辑框19");
    v.W = boxes.number("编辑框21");
    v.e = boxes.number("编辑框20");
    v.D = boxes.number("编辑框22");
    v.H = boxes.number("编辑框24");

    division_length(out);
    v.h = std::sqrt(sq(v.D / 2.0 + v.e - v.L) + v.H * v.H);
    out.add("所求的h＝", v.h);
    auto tables = DivisionTables::quarter(out, 360.0);
    tables.table("所求的a", v.a, [](double phi) {
        return std::sqrt(sq(v.L - v.e - v.D / 2.0 * std::cos(phi)) + sq(v.D / 2.0 * std::sin(phi) - v.W / 2.0)
                         + v.H * v.H);
    });
    tables.table(
        "所求的b", v.b,
        [](double phi) {
            return std::sqrt(sq(v.D / 2.0 * std::sin(phi - half_pi) - v.e)
                             + sq(v.D / 2.0 * std::cos(phi - half_pi) - v.W / 2.0) + v.H * v.H);
        },
        DivisionTables::step_back);
}

void compute_oblong_top_rect_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框23");
    v.n = boxes.number("编辑框25");
    v.L1 = boxes.number("编辑框27");
    v.R = boxes.number("编辑框26");
    v.W = boxes.number("编辑框28");
    v.H = boxes.number("编辑框29");

    v.m = (v.R * pi) / v.n;
    out.add("所求的m＝", v.m);
    v.a = std::sqrt(v.L * v.L / 4.0 + sq(v.W / 2.0 - v.R) + v.H * v.H);
    out.add("所求的a＝", v.a);
    auto tables = DivisionTables::quarter(out, 180.0);
    tables.table("所求的f", v.f, [](double phi) {
        return std::sqrt(sq((v.L - v.L1) / 2.0 - v.R * std::cos(phi)) + sq(v.W / 2.0 - v.R * std::sin(phi))
                         + v.H * v.H);
    });
}

void compute_round_top_rect_oblique_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框30");
    v.n = boxes.number("编辑框31");
    v.L = boxes.number("编辑框33");
    v.H1 = boxes.number("编辑框32");
    v.L1 = boxes.number("编辑框34");
    v.H2 = boxes.number("编辑框36");
    v.W = boxes.number("编辑框35");

    division_length(out);
    // Where the long bottom edge, produced past its higher end, meets the
    // plane of the round mouth: it falls H1 over the length L, and its
    // higher end lies H2 below that plane, L1 out from the centre.
    v.L2 = v.L1 + (v.L * v.H2) / v.H1;
    out.add("所求的L2＝", v.L2);
    v.e = std::sqrt(v.L2 * v.L2 + v.W * v.W / 4.0);
    out.add("所求的e＝", v.e);
    tangent_angles(out, v.W, v.D);
    tangent_arc(out);
    v.h = std::sqrt(sq(v.L1 - v.D / 2.0) + v.H2 * v.H2);
    out.add("所求的h＝", v.h);
    const auto to_a = [](double phi) {
        return std::sqrt(sq(v.L1 - v.D / 2.0 * std::cos(phi)) + sq(v.W / 2.0 - v.D / 2.0 * std::sin(phi))
                         + v.H2 * v.H2);
    };
    const auto to_b = [](double phi) {
        return std::sqrt(sq(v.L - v.L1 + v.D / 2.0 * std::cos(phi)) + sq(v.W / 2.0 - v.D / 2.0 * std::sin(phi))
                         + sq(v.H1 + v.H2));
    };
    auto tables = DivisionTables::quarter(out, 360.0);
    corner_tables(out, tables, to_a, to_b, -1.0, tangent_point_past_quarter);
}

void compute_round_top_rect_side_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框37");
    v.H1 = boxes.number("编辑框38");
    v.L = boxes.number("编辑框40");
    v.H2 = boxes.number("编辑框39");
    v.W = boxes.number("编辑框41");
    v.n = boxes.number("编辑框42");

    division_length(out);
    v.h = std::sqrt(sq(v.L - v.D / 2.0) + v.H2 * v.H2);
    out.add("所求的h＝", v.h);
    auto tables = DivisionTables::quarter(out, 360.0);
    tables.table("所求的a", v.a, [](double phi) {
        return std::sqrt(sq(v.L - v.D / 2.0 * std::cos(phi)) + sq(v.W / 2.0 - v.D / 2.0 * std::sin(phi))
                         + v.H2 * v.H2);
    });
    tables.table(
        "所求的b", v.b,
        [](double phi) {
            return std::sqrt(sq(v.L - v.D / 2.0 * std::cos(phi)) + sq(v.W / 2.0 - v.D / 2.0 * std::sin(phi))
                             + sq(v.H1 + v.H2));
        },
        DivisionTables::step_back);
}

void compute_rect_oblique_top_round_side_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框43");
    v.L2 = boxes.number("编辑框44");
    v.W = boxes.number("编辑框46");
    v.H = boxes.number("编辑框45");
    v.L = boxes.number("编辑框47");
    v.n = boxes.number("编辑框48");
    v.L1 = boxes.number("编辑框49");

    division_length(out);
    // How far the oblique edge of length L, produced past its near end (L2
    // off the round mouth's plane, its far end L1 off), runs on along the
    // mouth's plane before it meets it: by similar triangles its run along
    // the plane, sqrt(L² - (L1 - L2)²), over its rise L1 - L2, times L2.
    v.H1 = (v.L2 * std::sqrt(v.L * v.L - sq(v.L1 - v.L2))) / (v.L1 - v.L2);
    out.add("所求的H1＝", v.H1);
    v.e = std::sqrt(sq(v.H + v.H1) + v.W * v.W / 4.0);
    out.add("所求的e＝", v.e);
    tangent_angles(out, v.W, v.D);
    tangent_arc(out);
    v.h = std::sqrt(sq(v.H - v.D / 2.0) + v.L2 * v.L2);
    out.add("所求的h＝", v.h);
    v.H2 = std::sqrt(v.L * v.L - sq(v.L1 - v.L2));
    out.add("所求的H2＝", v.H2);
    const auto to_a = [](double phi) {
        return std::sqrt(sq(v.H - v.D / 2.0 * std::cos(phi)) + sq(v.W / 2.0 - v.D / 2.0 * std::sin(phi))
                         + v.L2 * v.L2);
    };
    const auto to_b = [](double phi) {
        return std::sqrt(sq(v.H - v.H2 - v.D / 2.0 * std::cos(phi)) + sq(v.W / 2.0 - v.D / 2.0 * std::sin(phi))
                         + sq(v.L1));
    };
    auto tables = DivisionTables::quarter(out, 360.0);
    corner_tables(out, tables, to_a, to_b, -1.0, tangent_point_past_quarter);
}

void compute_oblique_round_top_square_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框50");
    v.L = boxes.number("编辑框51");
    v.H = boxes.number("编辑框52");
    v.n = boxes.number("编辑框54");
    v.beta = boxes.number("编辑框53");

    // L1: where a bottom edge, produced, meets the plane of the inclined round mouth.
    v.L1 = v.H / std::tan(radians(v.beta));
    out.add("所求的L1＝", v.L1);
    division_length(out);
    // That meeting point seen in the mouth's own plane: H/sin β down the
    // slope from the centre, L/2 across it.
    v.e = std::sqrt(sq(v.H / std::sin(radians(v.beta))) + v.L * v.L / 4.0);
    out.add("所求的e＝", v.e);
    tangent_angles(out, v.L, v.D);
    tangent_arc_in_degrees_form(out);
    stored_tangent_point_past_quarter();
    v.h = std::sqrt(sq(v.L / 2.0 - v.D / 2.0 * std::cos(radians(v.beta)))
                    + sq(v.H - v.D / 2.0 * std::sin(radians(v.beta))));
    out.add("所求的h＝", v.h);
    const auto to_a = [](double phi) {
        return std::sqrt(sq(v.L / 2.0 - v.D / 2.0 * std::cos(phi) * std::cos(radians(v.beta)))
                         + sq(v.L / 2.0 - v.D / 2.0 * std::sin(phi))
                         + sq(v.H - v.D / 2.0 * std::cos(phi) * std::sin(radians(v.beta))));
    };
    const auto to_b = [](double phi) {
        return std::sqrt(sq(v.L / 2.0 + v.D / 2.0 * std::cos(phi) * std::cos(radians(v.beta)))
                         + sq(v.L / 2.0 - v.D / 2.0 * std::sin(phi))
                         + sq(v.H - v.D / 2.0 * std::cos(phi) * std::sin(radians(v.beta))));
    };
    auto tables = DivisionTables::quarter(out, 360.0);
    corner_tables(out, tables, to_a, to_b, -1.0, stored_tangent_point_past_quarter);
}

void compute_rect_oblique_top_oblong_side_bottom_connector(const BoxTexts& boxes, ResultList& out)
{
    v.L = boxes.number("编辑框55");
    v.H = boxes.number("编辑框56");
    v.L1 = boxes.number("编辑框58");
    v.R = boxes.number("编辑框57");
    v.L2 = boxes.number("编辑框59");
    v.n = boxes.number("编辑框60");
    v.W = boxes.number("编辑框61");

    v.m = (v.R * pi) / v.n;
    out.add("所求的m＝", v.m);
    // The oblong mouth is W long: each half circle's centre lies W/2 - R
    // from its middle.
    v.e = v.W / 2.0 - v.R;
    out.add("所求的e＝", v.e);
    v.H1 = std::sqrt(sq(v.L) - sq(v.L1 - v.L2));
    out.add("所求的H1＝", v.H1);
    v.h = std::sqrt(sq(v.L2) + sq(v.H - v.R));
    out.add("所求的h＝", v.h);
    v.a = std::sqrt(sq(v.L2) + v.W * v.W / 4.0 + sq(v.H - v.R));
    out.add("所求的a＝", v.a);
    v.b = std::sqrt(sq(v.L1) + v.W * v.W / 4.0 + sq(v.H - v.H1 + v.R));
    out.add("所求的b＝", v.b);
    auto tables = DivisionTables::quarter(out, 180.0);
    tables.table("所求的a", v.a, [](double phi) {
        return std::sqrt(sq(v.L2) + sq(v.W / 2.0 - v.e - v.R * std::sin(phi)) + sq(v.H - v.R * std::cos(phi)));
    });
    tables.table(
        "所求的b", v.b,
        [](double phi) {
            return std::sqrt(sq(v.L1) + sq(v.W / 2.0 - v.e - v.R * std::sin(phi))
                             + sq(v.H - v.H1 - v.R * std::cos(phi)));
        },
        DivisionTables::step_back);
}

void compute_round_top_rect_bottom_two_section_elbow(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框62");
    v.H1 = boxes.number("编辑框63");  // the upper section's height; not needed by the development
    v.W = boxes.number("编辑框65");
    v.H2 = boxes.number("编辑框64");
    v.L = boxes.number("编辑框66");
    v.beta = boxes.number("编辑框69");
    v.L1 = boxes.number("编辑框68");
    v.n = boxes.number("编辑框67");

    // The joint's plane falls by tan β along the centre line and reaches the
    // bottom's plane H2/tan β out: there the long bottom edges, produced, meet it.
    v.L2 = v.H2 / std::tan(radians(v.beta));
    out.add("所求的L2＝", v.L2);
    v.e = std::sqrt(sq(v.L2) + sq(v.W / 2.0));
    out.add("所求的e＝", v.e);
    tangent_angles(out, v.D, v.W);
    stored_tangent_point_before_quarter();
    v.E = v.D * pi;
    out.add("所求的E＝", v.E);
    v.m = v.E / v.n;
    out.add("所求的m＝", v.m);
    tangent_arc_in_degrees_form(out);
    // The joint: the upper section's offsets from its square-cut end.
    auto joint = DivisionTables::quarter(out, 360.0);
    joint.cosine_table("所求的f", v.f,
                       [](double phi) { return v.D / 2.0 * std::cos(phi) * std::tan(radians(v.beta)); });
    v.fs = v.D / 2.0 * std::cos(v.psi) * std::tan(radians(v.beta));
    out.add("所求的fs=", v.fs);
    v.m1 = v.m / std::cos(radians(v.beta));
    out.add("所求的m1=", v.m1);
    v.s1 = ((v.s * 180.0) / pi) / std::cos(radians(v.beta));
    out.add("所求的s1=", v.s1);
    // The end triangle's height, from the middle of the bottom's near edge to
    // the joint point at 0, which the joint's plane holds H2 - D/2·tan β up.
    v.h = std::sqrt(sq(v.D / 2.0 + v.L1) + sq(v.H2 - v.D / 2.0 * std::tan(radians(v.beta))));
    out.add("所求的h=", v.h);
    // The division points from 0 up to the tangent point's angle psi go to
    // the near corner, the rest to the far one.
    DivisionTables tables(out, 360.0);
    v.table_count = std::trunc((((v.psi * 180.0) / pi) * v.n) / 360.0);
    v.table_count = v.table_count + 1.0;
    const auto to_a = [](double phi) {
        return std::sqrt(sq(v.L1 + v.D / 2.0 * std::cos(phi)) + sq(v.W / 2.0 - v.D / 2.0 * std::sin(phi))
                         + sq(v.H2 - v.D / 2.0 * std::cos(phi) * std::tan(radians(v.beta))));
    };
    const auto to_b = [](double phi) {
        return std::sqrt(sq(v.L + v.L1 + v.D / 2.0 * std::cos(phi)) + sq(v.W / 2.0 - v.D / 2.0 * std::sin(phi))
                         + sq(v.H2 - v.D / 2.0 * std::cos(phi) * std::tan(radians(v.beta))));
    };
    corner_tables(out, tables, to_a, to_b, 1.0, stored_tangent_point_before_quarter);
}

void compute_round_top_square_bottom_trouser_tee(const BoxTexts& boxes, ResultList& out)
{
    v.D = boxes.number("编辑框70");
    v.L = boxes.number("编辑框71");
    v.H = boxes.number("编辑框72");
    v.n = boxes.number("编辑框73");
    v.leg_spacing = boxes.number("编辑框74");

    division_length(out);
    // The run from the middle of a leg's inner bottom edge (C/2 - L/2 out
    // from the tee's middle) to the far point of the round mouth (D/2 out on
    // the other side).
    v.l2 = v.leg_spacing / 2.0 - v.L / 2.0 + v.D / 2.0;
    out.add("所求的l2＝", v.l2);
    v.lA0 = std::sqrt(sq(v.l2) + sq(v.H));
    out.add("所求的lA-0＝", v.lA0);
    auto tables = DivisionTables::quarter(out, 360.0);
    tables.table("所求的lR-", v.lR, [](double phi) {
        return std::sqrt(sq(v.leg_spacing / 2.0 - v.L / 2.0 + v.D / 2.0 * std::cos(phi))
                         + sq(v.L / 2.0 - v.D / 2.0 * std::sin(phi)) + sq(v.H));
    });
    tables.table(
        "所求的b", v.b,
        [](double phi) {
            return std::sqrt(sq(v.leg_spacing / 2.0 + v.L / 2.0 + v.D / 2.0 * std::cos(phi))
                             + sq(v.L / 2.0 - v.D / 2.0 * std::sin(phi)) + sq(v.H));
        },
        DivisionTables::step_back);
    // Beyond the middle plane the two legs cut each other: the part of each
    // line from the round mouth to that plane.
    v.a = v.D / 2.0 * std::sqrt(v.H * v.H / (v.l2 * v.l2) + 1.0);
    out.add("所求的a=", v.a);
    auto crotch = DivisionTables::quarter(out, 360.0);
    crotch.cosine_table("所求的a", v.a, [](double phi) {
        const double c = v.leg_spacing - v.L + v.D * std::cos(phi);
        v.ratio_square = sq((v.L - v.D * std::sin(phi)) / c);
        return v.D / 2.0 * std::cos(phi) * std::sqrt(v.ratio_square + sq(v.H * 2.0 / c) + 1.0);
    });
}

const WindowDesc& square_to_round_connector_window()
{
    static const WindowDesc w{
        "SquareToRoundConnectorWindow",
        "展板匠（异形管连接口窗口）",
        8,
        {50, 50, 965, 629},
        "方圆异形夹",
        {0, 0, 960, 600},
        "宋体",
        11,
        {
            page("round_top_square_bottom_connector", {"图片框1", {352, 80, 520, 480}, 455, 406},
                 {{"上口直径D", "编辑框1"},
                  {"多少等分", "编辑框5"},
                  {"下口边长L", "编辑框2"},
                  {"高度H", "编辑框3"},
                  {"材料厚度t", "编辑框4"}},
                 "按钮1", compute_round_top_square_bottom_connector, "列表框1"),
            page("round_top_rect_bottom_connector", {"图片框2", {360, 56, 512, 528}, 404, 523},
                 {{"上口直径D", "编辑框9"},
                  {"多少等分", "编辑框10"},
                  {"下口长L", "编辑框8"},
                  {"下口宽W", "编辑框7"},
                  {"高度H", "编辑框6"}},
                 "按钮2", compute_round_top_rect_bottom_connector, "列表框2"),
            page("round_top_rect_bottom_eccentric_connector", {"图片框3", {360, 56, 520, 512}, 507, 448},
                 eccentric_inputs({{"上口直径D", "编辑框11"},
                                   {"多少等分", "编辑框12"},
                                   {"下口长L", "编辑框13"},
                                   {"下口长方向偏心值e", "编辑框16"},
                                   {"下口宽W", "编辑框14"},
                                   {"下口宽方向偏心值f", "编辑框17"},
                                   {"高度H", "编辑框15"}},
                                  {1}),
                 "按钮3", compute_round_top_rect_bottom_eccentric_connector, "列表框3"),
            page("rect_top_round_bottom_connector", {"图片框4", {360, 80, 520, 512}, 519, 414},
                 eccentric_inputs({{"上口长L", "编辑框18"},
                                   {"多少等分", "编辑框19"},
                                   {"上口宽W", "编辑框21"},
                                   {"上口长方向偏心值e", "编辑框20"},
                                   {"下口直径D", "编辑框22"},
                                   {"高度H", "编辑框24"}},
                                  {1, 5}),
                 "按钮4", compute_rect_top_round_bottom_connector, "列表框4"),
            page("oblong_top_rect_bottom_connector", {"图片框5", {344, 72, 536, 512}, 522, 503},
                 {{"下口长L", "编辑框23"},
                  {"多少等分", "编辑框25"},
                  {"上口长L1", "编辑框27"},
                  {"上口半径L1", "编辑框26"},
                  {"下口宽W", "编辑框28"},
                  {"高度H", "编辑框29"}},
                 "按钮5", compute_oblong_top_rect_bottom_connector, "列表框5"),
            page("round_top_rect_oblique_bottom_connector", {"图片框6", {320, 64, 592, 528}, 589, 473},
                 {{"上口直径D", "编辑框30"},
                  {"多少等分", "编辑框31"},
                  {"下口长L", "编辑框33"},
                  {"斜高长H1", "编辑框32"},
                  {"上口中长L1", "编辑框34"},
                  {"斜高短H2", "编辑框36"},
                  {"下口宽W", "编辑框35"}},
                 "按钮6", compute_round_top_rect_oblique_bottom_connector, "列表框6"),
            page("round_top_rect_side_bottom_connector", {"图片框7", {400, 104, 512, 480}, 474, 353},
                 {{"上口直径D", "编辑框37"},
                  {"下口高H1", "编辑框38"},
                  {"上口中长L", "编辑框40"},
                  {"上部高H2", "编辑框39"},
                  {"下口宽W", "编辑框41"},
                  {"多少等分", "编辑框42"}},
                 "按钮7", compute_round_top_rect_side_bottom_connector, "列表框7"),
            page("rect_oblique_top_round_side_bottom_connector", {"图片框8", {376, 48, 496, 552}, 473, 543},
                 {{"上口直径D ", "编辑框43"},
                  {"余宽L2", "编辑框44"},
                  {"上口宽W", "编辑框46"},
                  {"上口中长H", "编辑框45"},
                  {"上部宽L ", "编辑框47"},
                  {"多少等分", "编辑框48"},
                  {"总宽L1", "编辑框49"}},
                 "按钮8", compute_rect_oblique_top_round_side_bottom_connector, "列表框8"),
            page("oblique_round_top_square_bottom_connector", {"图片框9", {320, 64, 640, 520}, 640, 569},
                 {{"上口直径D ", "编辑框50"},
                  {"下部宽L ", "编辑框51"},
                  {"中心高H", "编辑框52"},
                  {"多少等分", "编辑框54"},
                  {"角度β", "编辑框53"}},
                 "按钮9", compute_oblique_round_top_square_bottom_connector, "列表框9"),
            page("rect_oblique_top_oblong_side_bottom_connector", {"图片框10", {352, 64, 528, 512}, 529, 522},
                 {{"上口长L ", "编辑框55"},
                  {"上底中长H", "编辑框56"},
                  {"总长L1", "编辑框58"},
                  {"上口半径R", "编辑框57"},
                  {"斜长L2", "编辑框59"},
                  {"多少等分", "编辑框60"},
                  {"下底宽W", "编辑框61"}},
                 "按钮10", compute_rect_oblique_top_oblong_side_bottom_connector, "列表框10"),
            page("round_top_rect_bottom_two_section_elbow", {"图片框11", {352, 56, 600, 544}, 581, 520},
                 elbow_inputs(), "按钮11", compute_round_top_rect_bottom_two_section_elbow, "列表框11",
                 {8, 208, 304, 384}),
            page("round_top_square_bottom_trouser_tee", {"图片框12", {344, 88, 536, 496}, 538, 391},
                 {{"上口直径D ", "编辑框70"},
                  {"下部宽L ", "编辑框71"},
                  {"中心高H", "编辑框72"},
                  {"多少等分", "编辑框73"},
                  {"两腿中心距", "编辑框74"}},
                 "按钮12", compute_round_top_square_bottom_trouser_tee, "列表框12"),
        },
        {print_button(8)},
    };
    return w;
}

}  // namespace sheet
