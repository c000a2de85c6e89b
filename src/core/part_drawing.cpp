/*
 * Builds a part drawing as an ordered list of items: strokes, dimensions, leaders, labels, ticks
 * and hatches. Curves are sampled into points as they are added, so a stroke holds nothing but
 * straight segments. The simple calls append one item each, and the larger ones, such as
 * divided_ellipse, strip and fan, work out their geometry with the vector helpers and then go
 * through those simple calls. Dimension calls hand back a DimRef through which the stored item can
 * still be adjusted. Angles are passed in degrees and grow counterclockwise with y pointing up.
 */
#include "core/part_drawing.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace sheet {

namespace {

// Radians in one degree: multiply by it before calling std::sin and the like, divide by it to turn
// a result back into degrees.
constexpr double deg = 3.14159265358979323846 / 180.0;

// Points of an arc about `centre` with radii rx, ry, turned `rotation`
// degrees, over the parameter range from ... from + sweep (degrees).
std::vector<Pt> sampled_arc(Pt centre, double rx, double ry, double rotation, double from, double sweep)
{
    // One segment for each 4 degrees of sweep, but at least 8 so that short arcs stay smooth. A
    // full 360 gives 90 segments and 91 points, while a sweep of 20 gives 8 segments. The sign of
    // the sweep affects the direction only.
    const int segments = std::max(8, static_cast<int>(std::ceil(std::fabs(sweep) / 4.0)));
    const double c = std::cos(rotation * deg), s = std::sin(rotation * deg);
    std::vector<Pt> points;
    points.reserve(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const double a = (from + sweep * i / segments) * deg;
        const double x = rx * std::cos(a), y = ry * std::sin(a);
        points.push_back({centre.x + x * c - y * s, centre.y + x * s + y * c});
    }
    return points;
}

}  // namespace

double length(Pt v) { return std::hypot(v.x, v.y); }

// A zero vector stays zero instead of dividing by zero, so shapes built on two equal points
// collapse onto the point rather than filling with NaN.
Pt unit(Pt v)
{
    const double l = length(v);
    return l > 0 ? Pt{v.x / l, v.y / l} : Pt{};
}

// A quarter turn counterclockwise: (1, 0) becomes (0, 1). The left and right sides used throughout
// the drawing code rest on this sense.
Pt perpendicular(Pt v) { return {-v.y, v.x}; }

Pt polar(Pt centre, double r, double degrees)
{
    return {centre.x + r * std::cos(degrees * deg), centre.y + r * std::sin(degrees * deg)};
}

Pt along(Pt a, Pt b, double fraction) { return a + (b - a) * fraction; }

double direction_degrees(Pt v) { return std::atan2(v.y, v.x) / deg; }

// Crossing of the line through p along u with the line through q along v. Taking the cross product
// of both sides with v removes the second unknown and leaves s, the distance along u in units of
// u's length. Parallel lines give back p, so callers get a finite point but not a real crossing.
Pt intersect(Pt p, Pt u, Pt q, Pt v)
{
    const double det = u.x * v.y - u.y * v.x;
    if (std::fabs(det) < 1e-12)
        return p;
    const double s = ((q.x - p.x) * v.y - (q.y - p.y) * v.x) / det;
    return p + u * s;
}

double sin_deg(double degrees) { return std::sin(degrees * deg); }
double cos_deg(double degrees) { return std::cos(degrees * deg); }
double tan_deg(double degrees) { return std::tan(degrees * deg); }
double atan2_deg(double y, double x) { return std::atan2(y, x) / deg; }

std::string_view mark_name(Mark mark)
{
    // Without a default case a compiler can warn when a Mark is added but not named here; a value
    // outside the cases ends up as "?".
    switch (mark) {
    case Mark::linear_dim: return "linear_dim";
    case Mark::aligned_dim: return "aligned_dim";
    case Mark::angle_dim: return "angle_dim";
    case Mark::radius_dim: return "radius_dim";
    case Mark::diameter_dim: return "diameter_dim";
    case Mark::leader: return "leader";
    case Mark::thickness: return "thickness";
    case Mark::divided_circle: return "divided_circle";
    case Mark::strip: return "strip";
    case Mark::fan: return "fan";
    }
    return "?";
}

// The item is looked up by index on each call, because an index stays right when items_ grows and
// moves its elements. If the slot held another kind of item, std::get would throw
// std::bad_variant_access.
Dimension& DimRef::dim() { return std::get<Dimension>(items_[index_]); }

DimRef& DimRef::as(Mark mark)
{
    dim().mark = mark;
    return *this;
}

DimRef& DimRef::row(double row)
{
    dim().row = row;
    return *this;
}

DimRef& DimRef::clear_of(double coordinate)
{
    dim().clear_of = coordinate;
    return *this;
}

void PartDrawing::line(Line kind, std::vector<Pt> points, bool closed)
{
    items_.push_back(Stroke{kind, std::move(points), closed});
}

void PartDrawing::outline(std::vector<Pt> points, bool closed) { line(Line::outline, std::move(points), closed); }
void PartDrawing::hidden(std::vector<Pt> points, bool closed) { line(Line::hidden, std::move(points), closed); }
void PartDrawing::thin(std::vector<Pt> points, bool closed) { line(Line::thin, std::move(points), closed); }
void PartDrawing::phantom(std::vector<Pt> points, bool closed) { line(Line::phantom, std::move(points), closed); }
void PartDrawing::development(std::vector<Pt> points, bool closed)
{
    line(Line::development, std::move(points), closed);
}
void PartDrawing::centre_line(Pt a, Pt b) { line(Line::centre, {a, b}); }
void PartDrawing::projector(Pt a, Pt b) { line(Line::projector, {a, b}); }

void PartDrawing::centre_cross(Pt centre, double r)
{
    centre_line({centre.x - r, centre.y}, {centre.x + r, centre.y});
    centre_line({centre.x, centre.y - r}, {centre.x, centre.y + r});
}

void PartDrawing::arc(Pt centre, double r, double from, double sweep, Line kind)
{
    line(kind, sampled_arc(centre, r, r, 0, from, sweep));
}

void PartDrawing::circle(Pt centre, double r, Line kind)
{
    auto points = sampled_arc(centre, r, r, 0, 0, 360);
    // The last sample of a full turn falls on the first, so it is dropped and the closed flag
    // joins the ends; otherwise the stroke would carry a zero-length segment.
    points.pop_back();
    line(kind, std::move(points), true);
}

void PartDrawing::ellipse(Pt centre, double rx, double ry, double rotation, Line kind, double from, double sweep)
{
    auto points = sampled_arc(centre, rx, ry, rotation, from, sweep);
    // A sweep of 360 or more in either direction counts as a whole ellipse and is closed without
    // its repeated end point; a smaller one stays an open arc with both ends kept.
    const bool whole = std::fabs(sweep) >= 360;
    if (whole)
        points.pop_back();
    line(kind, std::move(points), whole);
}

void PartDrawing::ellipse_view(Pt centre, double rx, double ry, double rotation)
{
    // The parameter range 180 to 360 is the lower half when rotation is 0 and is drawn visible;
    // the upper half, 0 to 180, is drawn hidden. Both halves include the two end points, so they
    // meet without a gap.
    ellipse(centre, rx, ry, rotation, Line::outline, 180, 180);
    ellipse(centre, rx, ry, rotation, Line::hidden, 0, 180);
}

void PartDrawing::cylinder(Pt a, Pt b, double D, double cut_a, double cut_b)
{
    const Pt u = unit(b - a), nl = perpendicular(u);
    const double w = D / 2;
    // An end line turned `cut` degrees counterclockwise from square.
    const auto end = [&](Pt at, double cut, double side) {
        // `side` is 1 for the left edge of a-to-b and -1 for the right. The tangent slides the
        // corner along the axis: with D = 100 and a cut of 45, the left corner moves back by 50
        // and the right one forward by 50, which leaves the axis length unchanged.
        return at + nl * (side * w) - u * (side * w * std::tan(cut * deg));
    };
    outline({end(a, cut_a, -1), end(b, cut_b, -1), end(b, cut_b, 1), end(a, cut_a, 1)}, true);
    centre_line(a, b);
}

// Unlike cylinder, the ends are given as absolute directions of the end lines, not as turns from
// square. Each corner is where a side line meets the end line through a or b. An end direction
// must not be parallel to the axis: intersect would then return its starting point beside a, even
// for a corner at b.
void PartDrawing::mitred_cylinder(Pt a, Pt b, double D, double end_a, double end_b)
{
    const Pt u = unit(b - a), nl = perpendicular(u) * (D / 2);
    const Pt da = polar({}, 1, end_a), db = polar({}, 1, end_b);
    outline({intersect(a - nl, u, a, da), intersect(a - nl, u, b, db), intersect(a + nl, u, b, db),
             intersect(a + nl, u, a, da)},
            true);
    centre_line(a, b);
}

void PartDrawing::frustum(Pt a, Pt b, double D, double d)
{
    const Pt nl = perpendicular(unit(b - a));
    outline({a - nl * (D / 2), b - nl * (d / 2), b + nl * (d / 2), a + nl * (D / 2)}, true);
    centre_line(a, b);
}

void PartDrawing::cone(Pt base, Pt apex, double D)
{
    const Pt nl = perpendicular(unit(apex - base));
    outline({base - nl * (D / 2), apex, base + nl * (D / 2)}, true);
    centre_line(base, apex);
}

void PartDrawing::prism(const std::vector<Pt>& bottom, const std::vector<Pt>& top)
{
    outline(bottom, true);
    outline(top, true);
    // Corners are joined by index, so both polygons must list them in the same order. If one has
    // more corners, the extra ones get no edge.
    for (std::size_t i = 0; i < std::min(bottom.size(), top.size()); ++i)
        outline({bottom[i], top[i]});
}

std::vector<Pt> PartDrawing::divided_circle(Pt centre, double D, const Division& division)
{
    return divided_ellipse(centre, D / 2, D / 2, division);
}

std::vector<Pt> PartDrawing::divided_ellipse(Pt centre, double rx, double ry, const Division& division)
{
    // At least one part, since the step angle below divides by it.
    const int parts = std::max(1, division.parts);
    const double sense = division.clockwise ? -1.0 : 1.0;
    // A half needs both of its ends, so 12 parts give 12 / 2 + 1 = 7 points. A whole turn gives
    // 12, as a thirteenth would repeat the first.
    const int count = division.half ? parts / 2 + 1 : parts;
    const auto at = [&](double a) { return Pt{centre.x + rx * cos_deg(a), centre.y + ry * sin_deg(a)}; };
    // The outward normal's direction at parameter angle a.
    const auto outward = [&](double a) { return atan2_deg(rx * sin_deg(a), ry * cos_deg(a)); };
    if (division.half) {
        ellipse(centre, rx, ry, 0, Line::outline, division.start, sense * 180.0);
        if (division.centre_lines) {
            centre_line(at(division.start), at(division.start + 180));
            centre_line(centre, at(division.start + sense * 90));
        }
    } else {
        ellipse(centre, rx, ry);
        if (division.centre_lines) {
            centre_line({centre.x - rx, centre.y}, {centre.x + rx, centre.y});
            centre_line({centre.x, centre.y - ry}, {centre.x, centre.y + ry});
        }
    }
    std::vector<Pt> points;
    // The caller's numbers replace the generated ones entirely. If they are fewer than the points,
    // the remaining points get a tick but no number.
    const auto numbers = !division.numbers.empty() ? division.numbers : division_numbers(count, division.first);
    for (int i = 0; i < count; ++i) {
        // The step is a fraction of the full turn even for a half: point 3 of 12 parts lies 90
        // degrees from the start. Ticks and numbers use the normal's direction instead of this
        // angle, because the two differ when rx and ry do.
        const double a = division.start + sense * 360.0 * i / parts;
        const Pt p = at(a);
        points.push_back(p);
        tick(p, outward(a));
        if (static_cast<std::size_t>(i) < numbers.size() && !numbers[static_cast<std::size_t>(i)].empty())
            number(p, outward(a), numbers[static_cast<std::size_t>(i)], 8);
    }
    if (!division.letter.empty()) {
        // letter_at is a fraction of the way through the points. For a half of 12 parts, 0.5 picks
        // index 3 of 0 to 6, and the leader then starts 3.5 * 30 = 105 degrees from the start.
        const auto k = static_cast<std::size_t>(std::lround(std::clamp(division.letter_at, 0.0, 1.0) * (count - 1)));
        // Start the leader half a step past the point, clear of its number.
        const double a = division.start + sense * 360.0 * (static_cast<double>(k) + 0.5) / parts;
        leader(at(a), division.letter_degrees, division.letter, true, Mark::divided_circle);
    }
    return points;
}

// Each number goes at the first end of its line and is pushed away from the second end, so the
// order within a pair decides which end is numbered.
void PartDrawing::generators(const std::vector<std::pair<Pt, Pt>>& lines, const std::vector<std::string>& numbers)
{
    items_.push_back(GeneratorSet{lines});
    for (std::size_t i = 0; i < lines.size() && i < numbers.size(); ++i)
        if (!numbers[i].empty())
            number(lines[i].first, direction_degrees(lines[i].first - lines[i].second), numbers[i], 4);
}

DimRef PartDrawing::dimension(Mark mark, Dimension::Shape shape, Pt p1, Pt p2, bool left, double row, std::string letter)
{
    Dimension d;
    d.mark = mark;
    d.shape = shape;
    d.left = left;
    d.p1 = p1;
    d.p2 = p2;
    d.row = row;
    d.letter = std::move(letter);
    items_.push_back(std::move(d));
    // The handle refers to the item just appended, which lets callers chain changes such as as()
    // and clear_of() onto a dimension that is already in the drawing.
    return {items_, items_.size() - 1};
}

DimRef PartDrawing::linear_dim(Pt p1, Pt p2, Side side, std::string letter, double row)
{
    // Above and below measure horizontally, the other sides vertically. Above and left both set
    // the `left` flag, which is the left of p1-to-p2 when the points run rightwards or upwards
    // respectively.
    const bool across = side == Side::above || side == Side::below;
    return dimension(Mark::linear_dim, across ? Dimension::Shape::horizontal : Dimension::Shape::vertical, p1, p2,
                     side == Side::above || side == Side::left, row, std::move(letter));
}

DimRef PartDrawing::aligned_dim(Pt p1, Pt p2, std::string letter, double row, bool left)
{
    return dimension(Mark::aligned_dim, Dimension::Shape::aligned, p1, p2, left, row, std::move(letter));
}

DimRef PartDrawing::radius_dim(Pt centre, double r, double degrees, std::string letter)
{
    return dimension(Mark::radius_dim, Dimension::Shape::radius, centre, polar(centre, r, degrees), true, 0,
                     std::move(letter));
}

DimRef PartDrawing::diameter_dim(Pt centre, double D, double degrees, std::string letter)
{
    // Both ends lie on the rim, p1 opposite the requested angle and p2 at it, so the dimension
    // passes through the centre.
    return dimension(Mark::diameter_dim, Dimension::Shape::through, polar(centre, D / 2, degrees + 180),
                     polar(centre, D / 2, degrees), true, 0, std::move(letter));
}

void PartDrawing::angle_dim(Pt vertex, double from, double sweep, double radius, std::string letter, Mark mark)
{
    items_.push_back(AngleDim{mark, vertex, from, sweep, radius, std::move(letter)});
}

void PartDrawing::leader(Pt target, double degrees, std::string letter, bool arrow, Mark mark, double length)
{
    items_.push_back(Leader{mark, target, degrees, length, arrow, std::move(letter)});
}

void PartDrawing::thickness(Pt face, double degrees, std::string letter, double length)
{
    leader(face, degrees, std::move(letter), false, Mark::thickness, length);
}

void PartDrawing::strip(const StripSpec& s)
{
    const int parts = std::max(1, s.parts);
    // The strip runs along u and its heights rise to the left of it. A direction of zero length
    // would collapse the whole strip onto its origin.
    const Pt u = unit(s.direction), up = perpendicular(u);
    const auto base = [&](double f) { return s.origin + u * (s.length * f); };
    const auto top = [&](double f) { return base(f) + up * (s.height ? s.height(f) : 0.0); };

    std::vector<Pt> shape{base(0)};
    // Eight samples per part: 12 parts give 96 steps. With even spacing each ordinate falls on a
    // sample; ordinates placed by `stations` may fall between two, where the drawn curve is a
    // straight segment.
    const int steps = parts * 8;
    for (int i = 0; i <= steps; ++i)
        shape.push_back(top(static_cast<double>(i) / steps));
    shape.push_back(base(1));
    // With a baseline the shape closes along it as part of the development outline. Without one
    // the shape stays open at the bottom and a thin line marks where the base runs.
    development(shape, s.baseline);
    if (!s.baseline)
        thin({base(0), base(1)});

    // There is one more ordinate than parts, because both ends count; numbers supplied by the
    // caller win over the symmetric and the plain scheme.
    const auto numbers = !s.numbers.empty() ? s.numbers
                         : s.symmetric      ? symmetric_numbers(parts, s.first)
                                            : division_numbers(parts + 1, s.first);
    // Ordinate i's fraction of the length.
    const auto station = [&](int i) {
        return static_cast<std::size_t>(i) < s.stations.size() ? s.stations[static_cast<std::size_t>(i)]
                                                               : static_cast<double>(i) / parts;
    };
    GeneratorSet ordinates;
    for (int i = 0; i <= parts; ++i) {
        const double f = station(i);
        // The first and last ordinates are already edges of the outline, so only the inner ones
        // become generators, though the ends are still numbered.
        if (i > 0 && i < parts)
            ordinates.lines.emplace_back(base(f), top(f));
        if (static_cast<std::size_t>(i) < numbers.size() && !numbers[static_cast<std::size_t>(i)].empty())
            number(base(f), direction_degrees(up * -1.0), numbers[static_cast<std::size_t>(i)], 4);
    }
    items_.push_back(std::move(ordinates));
    if (!s.length_letter.empty())
        aligned_dim(base(0), base(1), s.length_letter, 2, false).as(Mark::strip);
    if (s.datum != 0)
        thin({base(0) + up * s.datum, base(1) + up * s.datum});
    if (!s.ordinate_letter.empty()) {
        // Clamping keeps the index on an existing ordinate, so a value past the end selects the
        // last one.
        const double f = station(std::clamp(s.ordinate_at, 0, parts));
        const Pt from = base(f) + up * s.datum;
        // Measured from a datum clear of the strip: a dimension in the open;
        // within it, beside the ordinate.
        const double h = s.height ? s.height(f) : 0.0;
        // For an ordinate of height 50, a datum of 80 or -10 gets a dimension line, while a datum
        // of 20 gets just the letter, at height 35, halfway between datum and curve.
        if (s.datum > h || (s.datum < 0 && s.datum < h))
            aligned_dim(from, top(f), s.ordinate_letter, 0, false).as(Mark::strip);
        else
            letter(along(from, top(f), 0.5), direction_degrees(u), s.ordinate_letter, Mark::strip, 3);
    }
    if (!s.step_letter.empty()) {
        const double f1 = station(1);
        // The dimension sits at the higher of its two ordinates and parallel to the base, so it
        // measures the step along the base and not the slope of the curve.
        const double h = std::max(s.height ? s.height(0) : 0.0, s.height ? s.height(f1) : 0.0);
        aligned_dim(base(0) + up * h, base(f1) + up * h, s.step_letter, 1, true).as(Mark::strip);
    }
}

void PartDrawing::fan(const FanSpec& s)
{
    const int parts = std::max(1, s.parts);
    // f runs from 0 to 1 over the sweep, and a negative sweep turns the fan clockwise. Without an
    // inner function the inner curve shrinks to the apex and the fan is a full sector.
    const auto angle = [&](double f) { return s.from + s.sweep * f; };
    const auto outer = [&](double f) { return polar(s.apex, s.outer ? s.outer(f) : 0.0, angle(f)); };
    const auto inner = [&](double f) { return s.inner ? polar(s.apex, s.inner(f), angle(f)) : s.apex; };

    const int steps = parts * 8;
    std::vector<Pt> shape;
    for (int i = 0; i <= steps; ++i)
        shape.push_back(outer(static_cast<double>(i) / steps));
    if (s.inner) {
        // The inner curve is walked backwards so that the polygon goes out along one curve and
        // back along the other; walking both forwards would make its sides cross.
        for (int i = steps; i >= 0; --i)
            shape.push_back(inner(static_cast<double>(i) / steps));
    } else {
        shape.push_back(s.apex);
    }
    development(shape, true);
    if (s.inner) {  // the bounding radii carried on to the apex
        thin({inner(0), s.apex});
        thin({inner(1), s.apex});
    }

    GeneratorSet set;
    // Starts at 1 and stops before `parts`, since the two bounding radii already belong to the
    // outline.
    for (int i = 1; i < parts; ++i) {
        const double f = static_cast<double>(i) / parts;
        set.lines.emplace_back(inner(f), outer(f));
    }
    items_.push_back(std::move(set));
    const auto numbers = !s.numbers.empty() ? s.numbers
                         : s.symmetric      ? symmetric_numbers(parts)
                                            : division_numbers(parts + 1);
    for (int i = 0; i <= parts && static_cast<std::size_t>(i) < numbers.size(); ++i) {
        const double f = static_cast<double>(i) / parts;
        if (!numbers[static_cast<std::size_t>(i)].empty())
            number(outer(f), angle(f), numbers[static_cast<std::size_t>(i)], 4);
    }
    // The outer radius is measured on the first edge and the inner one on the last, so they do not
    // overlap. With a positive sweep, the right of the first edge and the left of the last both
    // face away from the pattern.
    if (!s.outer_letter.empty())
        aligned_dim(s.apex, outer(0), s.outer_letter, 1, false).as(Mark::fan);
    if (!s.inner_letter.empty() && s.inner)
        aligned_dim(s.apex, inner(1), s.inner_letter, 1, true).as(Mark::fan);
    if (!s.angle_letter.empty()) {
        // Half way in to the nearest point of the inner curve (or a third of the outer radius).
        double r = s.outer ? s.outer(0) * 0.3 : 0.0;
        if (s.inner) {
            r = s.inner(0);
            // The radius may vary along the inner curve, so its smallest sampled value is used;
            // half of that keeps the angle's arc between the apex and the curve. A minimum of 200
            // gives an arc at 100.
            for (int i = 1; i <= steps; ++i)
                r = std::min(r, s.inner(static_cast<double>(i) / steps));
            r *= 0.5;
        }
        angle_dim(s.apex, s.from, s.sweep, r, s.angle_letter, Mark::fan);
    }
    if (!s.generator_letter.empty()) {
        const double f = static_cast<double>(std::clamp(s.generator_at, 0, parts)) / parts;
        aligned_dim(inner(f), outer(f), s.generator_letter, 0, true).as(Mark::fan);
    }
    if (!s.chord_letter.empty()) {
        // The chord's dimension on the side away from the apex, clear of the rim.
        const Pt a = outer(0), b = outer(1), across = perpendicular(unit(b - a));
        // `across` points to the left of a-to-b. A negative dot product means the apex is on the
        // right, so the dimension goes left, and the other way round.
        const bool left = (s.apex.x - a.x) * across.x + (s.apex.y - a.y) * across.y < 0;
        double bulge = 0;
        for (int i = 0; i <= steps; ++i) {
            const Pt p = outer(static_cast<double>(i) / steps) - a;
            // The furthest the rim reaches past the chord on the dimension's side. With a constant
            // radius of 100 and a sweep of 90, the chord is 70.7 from the apex, so the bulge is
            // 29.3 and the dimension has to clear that much.
            bulge = std::max(bulge, (p.x * across.x + p.y * across.y) * (left ? 1 : -1));
        }
        aligned_dim(a, b, s.chord_letter, 1, left).as(Mark::fan).clear_of(bulge);
    }
}

void PartDrawing::hatch(std::vector<Pt> polygon) { items_.push_back(Hatch{std::move(polygon)}); }

void PartDrawing::caption(Pt at, std::string text)
{
    // A label needs a mark, but letters() reads it just for the letter role, so for captions and
    // numbers Mark::leader is only a filler.
    items_.push_back(Label{Label::Role::caption, Mark::leader, at, 90, 0, std::move(text)});
}

void PartDrawing::number(Pt at, double degrees, std::string text, double gap)
{
    items_.push_back(Label{Label::Role::number, Mark::leader, at, degrees, gap, std::move(text)});
}

void PartDrawing::letter(Pt at, double degrees, std::string text, Mark mark, double gap)
{
    items_.push_back(Label{Label::Role::letter, mark, at, degrees, gap, std::move(text)});
}

void PartDrawing::tick(Pt at, double degrees) { items_.emplace_back(std::in_place_type<Tick>, at, degrees); }

// Lists the dimension letters in drawing order. Dimensions, angles and leaders without a letter
// are skipped, and so are captions and numbers, which are labels but name no dimension.
std::vector<DrawnLetter> PartDrawing::letters() const
{
    std::vector<DrawnLetter> out;
    for (const auto& item : items_) {
        if (const auto* d = std::get_if<Dimension>(&item); d && !d->letter.empty())
            out.push_back({d->letter, d->mark});
        else if (const auto* a = std::get_if<AngleDim>(&item); a && !a->letter.empty())
            out.push_back({a->letter, a->mark});
        else if (const auto* l = std::get_if<Leader>(&item); l && !l->letter.empty())
            out.push_back({l->letter, l->mark});
        else if (const auto* t = std::get_if<Label>(&item); t && t->role == Label::Role::letter)
            out.push_back({t->text, t->mark});
    }
    return out;
}

std::vector<std::string> division_numbers(int count, int first)
{
    std::vector<std::string> out;
    // Up to 7 points are all numbered; beyond that only the first three and the last are, so 13
    // points from 1 read 1, 2, 3, blanks, 13. Blanks are kept so that index i still matches point
    // i.
    for (int i = 0; i < count; ++i)
        out.push_back(count <= 7 || i < 3 || i == count - 1 ? std::to_string(first + i) : std::string());
    return out;
}

std::vector<std::string> symmetric_numbers(int parts, int first)
{
    const int half = parts / 2;
    std::vector<std::string> out;
    for (int i = 0; i <= parts; ++i) {
        // Distance to the nearer end, so numbers rise to the middle and fall again: 4 parts from 1
        // give 1, 2, 3, 2, 1. An odd count repeats the middle number. Past 7 distinct numbers,
        // only the three nearest each end and the middle remain.
        const int k = std::min(i, parts - i);
        out.push_back(half + 1 <= 7 || k < 3 || k == half ? std::to_string(first + k) : std::string());
    }
    return out;
}

double distance(Pt3 a, Pt3 b)
{
    const Pt3 v = b - a;
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

Pt third_corner(Pt a, Pt b, double r_a, double r_b, bool left)
{
    // The floor avoids dividing by zero when a and b coincide; the unit vector is then zero too,
    // and the result is a itself.
    const double c = std::max(length(b - a), 1e-9);
    const Pt u = unit(b - a);
    // The law of cosines gives the foot of the corner on the line ab, and the height follows from
    // Pythagoras. With c = 5, r_a = 3 and r_b = 4 the foot is 1.8 from a and the height is 2.4. If
    // the sides cannot meet, the height is held at 0 and the corner falls on the line.
    const double along_ab = (r_a * r_a - r_b * r_b + c * c) / (2 * c);
    const double off = std::sqrt(std::max(0.0, r_a * r_a - along_ab * along_ab));
    return a + u * along_ab + perpendicular(u) * (left ? off : -off);
}

// Unrolls a surface by triangulation: each rule forms a triangle with the one before, and the
// triangle is rebuilt flat from its true side lengths. Consecutive rules must share one end, since
// just one new corner is computed per step.
std::vector<std::pair<Pt, Pt>> lay_flat(const std::vector<std::pair<Pt3, Pt3>>& rules, Pt origin, double degrees)
{
    std::vector<std::pair<Pt, Pt>> flat;
    if (rules.empty())
        return flat;
    flat.push_back({origin, polar(origin, distance(rules[0].first, rules[0].second), degrees)});
    for (std::size_t i = 1; i < rules.size(); ++i) {
        const auto& [was_a, was_b] = rules[i - 1];
        const auto& [a, b] = rules[i];
        const auto [fa, fb] = flat.back();
        // If the first end stayed put, the second is the new corner; otherwise the second is taken
        // as unchanged. Right of fa-to-fb and left of fb-to-fa are the same side, so the pattern
        // keeps unrolling one way: to the right when the first rule points up.
        if (distance(a, was_a) < 1e-9)
            flat.push_back({fa, third_corner(fa, fb, distance(a, b), distance(was_b, b), false)});
        else
            flat.push_back({third_corner(fb, fa, distance(b, a), distance(was_a, a), true), fb});
    }
    return flat;
}

std::vector<Pt> convex_hull(std::vector<Pt> pts)
{
    // Sorting by x, then y, lets the lower chain be built left to right and the upper one right to
    // left. Fewer than three points come back sorted but otherwise unchanged.
    std::sort(pts.begin(), pts.end(), [](Pt a, Pt b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3)
        return pts;
    const auto cross = [](Pt o, Pt a, Pt b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Pt> h(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // Drops the last point while it does not make a left turn, which also removes points lying
        // on a straight edge.
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0)
            --k;
        h[k++] = pts[i];
    }
    // t keeps the second pass from popping points of the finished lower chain. The rightmost point
    // is already on it, so this pass starts with the one before.
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0)
            --k;
        h[k++] = pts[i - 1];
    }
    // The upper chain ends on the starting point again, so that repeat is cut off. The hull runs
    // counterclockwise.
    h.resize(k - 1);
    return h;
}

}  // namespace sheet
