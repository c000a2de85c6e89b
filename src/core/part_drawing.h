// A part's drawing described as data, without Qt: lines in the part's own
// units (millimetre-like, y up) and the dimensions, leaders, divided circles,
// strips and fans that carry the letters of the page's boxes. One painter
// (frame/drawing_painter.h) turns any description into pixels; pixel sizes
// (line widths, arrowheads, dimension rows, letter gaps) are decided there.
//
// A page's drawing is one function that builds a PartDrawing with short calls:
//
//     PartDrawing d;
//     d.cylinder({0, 0}, {0, 400}, 300);
//     d.linear_dim({-150, 0}, {150, 0}, Side::below, "D").as(Mark::diameter_dim);
//     d.divided_circle({0, -300}, 300, {.parts = 12, .half = true});
//
// and each window's drawings file lists its functions by part identifier.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sheet {

// A point (or a vector) in the part's units, y up.
struct Pt {
    double x = 0;
    double y = 0;
    friend Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
    friend Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
    friend Pt operator*(Pt a, double s) { return {a.x * s, a.y * s}; }
    friend Pt operator*(double s, Pt a) { return {a.x * s, a.y * s}; }
    friend bool operator==(Pt, Pt) = default;
};

double length(Pt v);
Pt unit(Pt v);                              // v scaled to length 1 ({0, 0} stays)
Pt perpendicular(Pt v);                     // v turned 90 degrees counterclockwise
Pt polar(Pt centre, double r, double degrees);  // counterclockwise from +x
Pt along(Pt a, Pt b, double fraction);      // a + (b - a) * fraction
double direction_degrees(Pt v);             // angle of v from +x, counterclockwise
// Where the lines p + s·u and q + t·v meet (p when they are parallel).
Pt intersect(Pt p, Pt u, Pt q, Pt v);
// Trigonometry in degrees, for laying drawings out.
double sin_deg(double degrees);
double cos_deg(double degrees);
double tan_deg(double degrees);
double atan2_deg(double y, double x);

// How a line is drawn (drawing-style.md, Lines).
enum class Line {
    outline,      // thick solid: visible edges
    development,  // thick solid in the accent colour: a development's outline
    hidden,       // thin dashed
    centre,       // thin chain: axes, centre lines (run past their ends)
    thin,         // thin solid: ordinates, construction, bend lines
    phantom,      // thin double chain: the shape before forming
    projector,    // grey thin: projectors between views
};

// The kind of primitive that carries a letter; run_page's letters step and
// the label test read these names.
enum class Mark {
    linear_dim,
    aligned_dim,
    angle_dim,
    radius_dim,
    diameter_dim,
    leader,
    thickness,
    divided_circle,
    strip,
    fan,
};
std::string_view mark_name(Mark mark);

// Where a linear dimension stands off its two points.
enum class Side { above, below, left, right };

struct Stroke {
    Line line = Line::outline;
    std::vector<Pt> points;
    bool closed = false;
};

// Generator lines of a surface, kept together so a thumbnail can tell
// whether they are far enough apart to show.
struct GeneratorSet {
    std::vector<std::pair<Pt, Pt>> lines;
};

// A dimension between two points. `row` counts 18 px rows beyond the farther
// of the two points (linear: in the side's direction; aligned: off the line
// p1-p2 to its left, or right when `left` is false); row 0 puts the
// dimension line through the points themselves, without extension lines.
struct Dimension {
    enum class Shape {
        horizontal,  // measures x; side above or below
        vertical,    // measures y; side left or right
        aligned,     // measures p1-p2
        radius,      // p1 the centre, p2 on the circle; one arrow at p2
        through,     // p1 and p2 opposite on a circle: a diameter through its centre
    };
    Mark mark = Mark::linear_dim;
    Shape shape = Shape::horizontal;
    Pt p1, p2;
    bool left = true;  // horizontal: above; vertical: left; aligned: left of p1->p2
    double row = 1;
    std::string letter;
    // Linear dimensions: count the rows from this coordinate (y for a
    // horizontal one, x for a vertical one) when it lies beyond both points,
    // e.g. to clear an outline that reaches further out than they do.
    // Aligned ones: from this distance (part units) off the line p1-p2.
    std::optional<double> clear_of = {};
};

// An angle: the arc about `vertex` from direction `from` counterclockwise
// through `sweep` degrees, `radius` in part units (at least 24 px drawn).
struct AngleDim {
    Mark mark = Mark::angle_dim;
    Pt vertex;
    double from = 0;
    double sweep = 0;
    double radius = 0;
    std::string letter;
};

// A leader from `target` out in direction `degrees` (counterclockwise from +x)
// for `length` px, then a 10 px horizontal shoulder carrying the letter.
// A dot marks a face, an arrow an edge.
struct Leader {
    Mark mark = Mark::leader;
    Pt target;
    double degrees = 45;
    double length = 28;
    bool arrow = false;
    std::string letter;
};

// Text set off from a point: generator numbers, captions, loose letters.
struct Label {
    enum class Role { letter, number, caption };
    Role role = Role::number;
    Mark mark = Mark::leader;  // the carrier, for a letter
    Pt at;
    double degrees = 90;  // direction from `at` to the text
    double gap = 8;       // px between `at` and the text's edge
    std::string text;
};

// A 4 px tick at a division point, pointing out in direction `degrees`.
struct Tick {
    Pt at;
    double degrees = 0;
};

// A cut section: 45 degree hatching 5 px apart, filled black when thin.
struct Hatch {
    std::vector<Pt> polygon;
};

using DrawingItem = std::variant<Stroke, GeneratorSet, Dimension, AngleDim, Leader, Label, Tick, Hatch>;

// A letter the drawing carries and the kind of primitive that carries it.
struct DrawnLetter {
    std::string letter;
    Mark mark;
};

// How a divided circle is divided and numbered.
struct Division {
    int parts = 12;         // equal parts of the whole circle
    double start = 0;       // degrees of point 0, counterclockwise from +x
    bool clockwise = false;  // the direction the numbers run
    bool half = false;      // only points 0 ... parts/2 (and the half circle)
    int first = 0;          // the number of point 0 (1 when the table shows k + 1)
    std::vector<std::string> numbers = {};  // one per point ("" for none); empty: by the rule
    std::string letter = "n";  // on a leader from the circle; empty: none
    double letter_at = 0.5;    // where along the shown points the leader starts (0 ... 1)
    double letter_degrees = -45;  // the leader's direction
    bool centre_lines = true;
};

// A development laid out as a strip: baseline from `origin` along +x (or
// along `direction`), ordinates at parts + 1 equal steps, their tops joined.
struct StripSpec {
    Pt origin;
    double length = 0;
    std::function<double(double)> height;  // ordinate at fraction u (0 ... 1) of the length
    int parts = 12;
    Pt direction = {1, 0};       // of the baseline; the ordinates stand to its left
    std::vector<std::string> numbers = {};  // one per ordinate ("" for none); empty: 0, 1, ... by the rule
    int first = 0;
    bool symmetric = false;  // numbers run 0 ... parts/2 ... 0
    std::string length_letter = {};  // on a dimension under the baseline
    double datum = 0;  // the ordinates' letter measures from this height (a thin line when not 0)
    std::string ordinate_letter = {};  // beside one ordinate, from the datum to its top
    int ordinate_at = 1;
    std::string step_letter = {};  // the step between ordinates 0 and 1
    bool baseline = true;          // draw the baseline as part of the outline
    std::vector<double> stations = {};  // the ordinates' fractions of the length (parts + 1); empty: equal steps
};

// A development laid out as a fan about an apex: generators from the inner
// radius to the outer one (either may vary along the sweep), bounding radii,
// the outer and inner curves, the sector angle at the apex.
struct FanSpec {
    Pt apex;
    double from = 0;   // degrees of the first bounding radius
    double sweep = 90;  // counterclockwise
    std::function<double(double)> outer;  // radius at fraction u of the sweep
    std::function<double(double)> inner = {};  // none: the fan closes at the apex
    int parts = 12;
    std::vector<std::string> numbers = {};
    bool symmetric = false;
    std::string outer_letter = {};  // along the first bounding radius, apex to outer curve
    std::string inner_letter = {};  // along the last bounding radius, apex to inner curve
    std::string angle_letter = {};  // the sector angle
    std::string generator_letter = {};  // along generator `generator_at`
    int generator_at = 1;
    std::string chord_letter = {};  // the chord of the outer curve's ends
};

// The handle a dimension call returns, to adjust it in place.
class DimRef {
public:
    DimRef(std::vector<DrawingItem>& items, std::size_t index) : items_(items), index_(index) {}
    DimRef& as(Mark mark);    // the kind the letter counts as (e.g. a diameter across a side view)
    DimRef& row(double row);  // rows of 18 px
    DimRef& clear_of(double coordinate);  // count rows from here (see Dimension::clear_of)
private:
    Dimension& dim();
    std::vector<DrawingItem>& items_;
    std::size_t index_;
};

class PartDrawing {
public:
    // Plain lines.
    void outline(std::vector<Pt> points, bool closed = false);
    void hidden(std::vector<Pt> points, bool closed = false);
    void thin(std::vector<Pt> points, bool closed = false);
    void phantom(std::vector<Pt> points, bool closed = false);
    void development(std::vector<Pt> points, bool closed = false);
    void centre_line(Pt a, Pt b);
    void centre_cross(Pt centre, double r);  // both centre lines of a circle of radius r
    void projector(Pt a, Pt b);
    void line(Line kind, std::vector<Pt> points, bool closed = false);

    // Curves, sampled into lines here.
    void arc(Pt centre, double r, double from, double sweep, Line kind = Line::outline);
    void circle(Pt centre, double r, Line kind = Line::outline);
    // An ellipse with semi-axes rx, ry turned `rotation` degrees; `from`, `sweep`
    // in degrees of its parameter.
    void ellipse(Pt centre, double rx, double ry, double rotation = 0, Line kind = Line::outline, double from = 0,
                 double sweep = 360);
    // A round end seen obliquely: the half towards -y (before turning) visible,
    // the far half hidden.
    void ellipse_view(Pt centre, double rx, double ry, double rotation = 0);

    // Bodies in side view. The cut of an end is its angle in degrees from the
    // square cut, positive leaning the end plane towards +x of the axis's left.
    // Each draws its outline and its axis.
    void cylinder(Pt a, Pt b, double D, double cut_a = 0, double cut_b = 0);
    // A cylinder whose ends lie on the lines through a and b in the given
    // directions (degrees): the sections of elbows, cut at their joints.
    void mitred_cylinder(Pt a, Pt b, double D, double end_a, double end_b);
    void frustum(Pt a, Pt b, double D, double d);  // D across at a, d at b
    void cone(Pt base, Pt apex, double D);
    // Two polygons joined vertex to vertex (ducts, hoppers, square-to-round).
    void prism(const std::vector<Pt>& bottom, const std::vector<Pt>& top);

    // The plan of a circle divided into equal parts, numbered as the
    // development runs; returns the division points.
    std::vector<Pt> divided_circle(Pt centre, double D, const Division& division = {});
    // The same for an ellipse of axes 2·rx (along x) and 2·ry, divided by
    // equal steps of its parameter angle.
    std::vector<Pt> divided_ellipse(Pt centre, double rx, double ry, const Division& division = {});
    // Generator lines between point pairs, numbered at their first point.
    void generators(const std::vector<std::pair<Pt, Pt>>& lines, const std::vector<std::string>& numbers = {});

    // Dimensions. A letter is written exactly as the page's label ends.
    DimRef linear_dim(Pt p1, Pt p2, Side side, std::string letter, double row = 1);
    DimRef aligned_dim(Pt p1, Pt p2, std::string letter, double row = 1, bool left = true);
    DimRef radius_dim(Pt centre, double r, double degrees, std::string letter);
    DimRef diameter_dim(Pt centre, double D, double degrees, std::string letter);
    void angle_dim(Pt vertex, double from, double sweep, double radius, std::string letter, Mark mark = Mark::angle_dim);
    void leader(Pt target, double degrees, std::string letter, bool arrow = false, Mark mark = Mark::leader,
                double length = 28);
    // The plate thickness: a dot on the face and a leader to the letter.
    void thickness(Pt face, double degrees, std::string letter = "t", double length = 28);

    // Developments.
    void strip(const StripSpec& spec);
    void fan(const FanSpec& spec);

    // A cut section, and free text.
    void hatch(std::vector<Pt> polygon);
    void caption(Pt at, std::string text);
    void number(Pt at, double degrees, std::string text, double gap = 8);
    void letter(Pt at, double degrees, std::string text, Mark mark, double gap = 4);
    void tick(Pt at, double degrees);

    const std::vector<DrawingItem>& items() const { return items_; }
    // The letters in drawing order, each with the kind that carries it.
    std::vector<DrawnLetter> letters() const;

private:
    DimRef dimension(Mark mark, Dimension::Shape shape, Pt p1, Pt p2, bool left, double row, std::string letter);
    std::vector<DrawingItem> items_;
};

// The numbers of division points 0 ... count - 1 as a view shows them: all
// when there are at most 7, else the first three and the last ("" between).
std::vector<std::string> division_numbers(int count, int first = 0);
// The numbers of a symmetric development of `parts` parts: 0 ... parts/2 ... 0
// (at most 7 distinct shown).
std::vector<std::string> symmetric_numbers(int parts, int first = 0);

// A point in space, for parts modelled from their mouths and developed by
// triangulation: x to the right, y away from the viewer, z up.
struct Pt3 {
    double x = 0;
    double y = 0;
    double z = 0;
    friend Pt3 operator+(Pt3 a, Pt3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Pt3 operator-(Pt3 a, Pt3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Pt3 operator*(Pt3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
};
double distance(Pt3 a, Pt3 b);
// Points in space seen in one view, point by point.
template <class View>
std::vector<Pt> projected(const std::vector<Pt3>& points, View view)
{
    std::vector<Pt> out;
    out.reserve(points.size());
    for (const Pt3& p : points)
        out.push_back(view(p));
    return out;
}
// The far corner of a triangle on a -> b whose other sides are r_a from a
// and r_b from b, to the left of a -> b or to its right: how a development
// is laid out from true lengths.
Pt third_corner(Pt a, Pt b, double r_a, double r_b, bool left);
// A triangulated surface laid flat: successive rules (lines of the surface
// between its two mouths, as (first mouth's end, second mouth's end)) share
// one end, and the triangle between two of them keeps its true sides. The
// first rule is laid from `origin` at `degrees`; the rest run to its right.
std::vector<std::pair<Pt, Pt>> lay_flat(const std::vector<std::pair<Pt3, Pt3>>& rules, Pt origin, double degrees);

// The convex hull of points, counterclockwise: the outline of a view of a
// part between two convex mouths.
std::vector<Pt> convex_hull(std::vector<Pt> points);

// A page's drawing function and the table each window's drawings file holds.
using DrawingFunction = PartDrawing (*)();
struct DrawingEntry {
    std::string_view part_id;
    DrawingFunction draw;
};

}  // namespace sheet
