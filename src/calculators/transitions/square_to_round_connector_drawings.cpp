// The part drawings of the square-to-round connector window, one function per
// page, each drawn in proportion from one set of dimensions written in it.
// Each part is modelled in space from its two mouths; the views are its
// projections and the development lays its triangles flat by their true
// sides, so every line drawn has the length the page's formula gives it.
#include <algorithm>
#include <functional>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/part_drawing.h"

namespace sheet {

namespace {

using P3 = Pt3;

bool same(P3 a, P3 b) { return distance(a, b) < 1e-6; }

// Front view (x, z) and plan (x, y) with the plan's origin at `plan_y`:
// first angle, the plan below the front view, its near side down.
Pt front(P3 p) { return {p.x, p.z}; }
Pt plan(P3 p, double plan_y) { return {p.x, plan_y + p.y}; }


// The corners of a rectangle L × W centred on the axis at height z,
// counterclockwise seen from above from the near right one.
std::vector<P3> rectangle(double L, double W, double z = 0)
{
    return {{L / 2, -W / 2, z}, {L / 2, W / 2, z}, {-L / 2, W / 2, z}, {-L / 2, -W / 2, z}};
}

// Numbers of a quarter's points: 0 ... parts/4 from `first`, the rest blank.
std::vector<std::string> quarter_numbers(int count, int first, int shown)
{
    std::vector<std::string> numbers(static_cast<std::size_t>(count));
    for (int i = 0; i < shown; ++i)
        numbers[static_cast<std::size_t>((first + i) % count)] = std::to_string(i);
    return numbers;
}

// A mouth of the part: its points in order (counterclockwise seen from
// above), each with the parameter it was taken at and its number in the
// views ("" for none). A round mouth also gives its points by parameter, so
// that the touching points of the plane faces can be put in exactly.
struct Mouth {
    std::vector<P3> points;
    std::vector<double> params;
    std::vector<std::string> numbers;
    std::function<P3(double)> at = {};
};

// A circle of diameter D about `centre` in the plane of the unit vectors `u`
// (parameter 0) and `v` (parameter 90), divided into `parts`, numbered with `numbers`.
Mouth round_mouth(P3 centre, double D, std::vector<std::string> numbers, P3 u = {1, 0, 0}, P3 v = {0, 1, 0},
                  int parts = 12)
{
    Mouth m;
    m.at = [=](double deg) {
        const double c = D / 2 * cos_deg(deg), s = D / 2 * sin_deg(deg);
        return centre + P3{u.x * c + v.x * s, u.y * c + v.y * s, u.z * c + v.z * s};
    };
    for (int k = 0; k < parts; ++k) {
        m.params.push_back(360.0 * k / parts);
        m.points.push_back(m.at(360.0 * k / parts));
        m.numbers.push_back(k < static_cast<int>(numbers.size()) ? numbers[static_cast<std::size_t>(k)] : "");
    }
    return m;
}

// A rule of the surface: a straight line from a corner of the polygonal
// mouth to a point of the curved one. Successive rules of a development
// share one end; the triangle between them is laid flat beside the one before.
struct Rule {
    P3 corner, point;
    std::string number;  // the curved mouth's point number
    bool drawn = true;   // false: a diagonal of a plane face, only to lay it flat
};

P3 cross(P3 a, P3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The triangulated surface between a polygon (corners counterclockwise seen
// from above) and a curved mouth: the plane face on each polygon side touches
// the mouth at one point, and each corner's fan runs from the touching point
// of the side before it to that of the side after it.
struct Transition {
    std::vector<P3> corners;
    Mouth mouth;
    // Per side i (corner i to i + 1): the mouth point it touches, or the
    // first and last of a straight run it lies against.
    std::vector<std::size_t> touch, touch_last;

    // How far the mouth reaches out past the plane through side i and p,
    // outward being away from the polygon.
    template <class Points>
    double overreach(std::size_t i, P3 p, const Points& mouth_points) const
    {
        const P3 a = corners[i], b = corners[(i + 1) % corners.size()];
        P3 n = cross(b - a, p - a);
        const double nl = std::sqrt(dot(n, n));
        if (nl < 1e-9)
            return 1e9;
        n = {n.x / nl, n.y / nl, n.z / nl};
        P3 middle;
        const double share = 1.0 / static_cast<double>(corners.size());
        for (const P3& c : corners)
            middle = middle + P3{c.x * share, c.y * share, c.z * share};
        if (dot(n, middle - a) > 0)
            n = {-n.x, -n.y, -n.z};
        double worst = -1e9;
        for (const P3& q : mouth_points)
            worst = std::max(worst, dot(n, q - a));
        return worst;
    }

    Transition(std::vector<P3> polygon, Mouth curved) : corners(std::move(polygon)), mouth(std::move(curved))
    {
        // Put each side's exact touching point into a round mouth.
        if (mouth.at) {
            std::vector<P3> dense;
            for (double deg = 0; deg < 360; deg += 1)
                dense.push_back(mouth.at(deg));
            for (std::size_t i = 0; i < corners.size(); ++i) {
                // A whole-degree search, then tenths about its best: the
                // mouth is convex, so the overreach has one valley there.
                double best = 0, least = 1e18;
                for (double deg = 0; deg < 360; deg += 1)
                    if (const double o = overreach(i, mouth.at(deg), dense); o < least)
                        least = o, best = deg;
                const double around = best;
                for (double deg = around - 1; deg <= around + 1 + 1e-9; deg += 0.1)
                    if (const double o = overreach(i, mouth.at(deg), dense); o < least)
                        least = o, best = std::fmod(deg + 360, 360);
                bool near = false;
                for (double p : mouth.params)
                    near = near || std::fabs(std::remainder(p - best, 360.0)) < 3;
                if (!near) {
                    const auto where = std::upper_bound(mouth.params.begin(), mouth.params.end(), best);
                    const auto k = where - mouth.params.begin();
                    mouth.params.insert(where, best);
                    mouth.points.insert(mouth.points.begin() + k, mouth.at(best));
                    mouth.numbers.insert(mouth.numbers.begin() + k, "");
                }
            }
        }
        const std::size_t count = mouth.points.size();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            std::vector<double> o(count);
            double least = 1e18;
            for (std::size_t k = 0; k < count; ++k)
                least = std::min(least, o[k] = overreach(i, mouth.points[k], mouth.points));
            // A straight side of an oblong touches a run of points.
            std::size_t first = 0, last = 0;
            for (std::size_t k = 0; k < count; ++k) {
                const bool on = o[k] < least + 1e-6;
                if (on && !(o[(k + count - 1) % count] < least + 1e-6))
                    first = k;
                if (on && !(o[(k + 1) % count] < least + 1e-6))
                    last = k;
            }
            touch.push_back(first);
            touch_last.push_back(last);
        }
    }

    P3 point(std::size_t k) const { return mouth.points[k % mouth.points.size()]; }
    P3 touching(std::size_t side) const { return point(touch[side % corners.size()]); }
    P3 side_middle(std::size_t i) const
    {
        const P3 a = corners[i % corners.size()], b = corners[(i + 1) % corners.size()];
        return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
    }

    // The mouth points of corner i's fan, first to last (the last may pass the count).
    std::pair<std::size_t, std::size_t> fan(std::size_t i) const
    {
        const std::size_t from = touch_last[(i + corners.size() - 1) % corners.size()];
        std::size_t to = touch[i];
        if (to < from)
            to += mouth.points.size();
        return {from, to};
    }

    // The rules from the middle of side `first` counterclockwise to the
    // middle of side `last` (add the corner count to go round).
    std::vector<Rule> rules(std::size_t first, std::size_t last) const
    {
        const std::size_t count = mouth.points.size();
        std::vector<Rule> r{{side_middle(first), touching(first), ""}};
        for (std::size_t i = first + 1; i <= last; ++i) {
            const auto [from, to] = fan(i % corners.size());
            if (r.size() > 1 && !same(r.back().point, point(from)))
                r.push_back({corners[i % corners.size()], r.back().point, "", false});
            for (std::size_t k = from; k <= to; ++k)
                r.push_back({corners[i % corners.size()], point(k), mouth.numbers[k % count]});
        }
        r.push_back({side_middle(last), touching(last), ""});
        return r;
    }

    // The folds from the corners, all of them or those on the near half (y <= 0).
    template <class Project>
    void folds(PartDrawing& d, Project project, bool near_only = false) const
    {
        std::vector<std::pair<Pt, Pt>> lines;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto [from, to] = fan(i);
            for (std::size_t k = from; k <= to; ++k) {
                const P3 p = point(k);
                if (near_only && (p.y > 1e-6 || corners[i].y > 1e-6))
                    continue;
                lines.push_back({project(corners[i]), project(p)});
            }
        }
        d.generators(lines);
    }

    // The outline of a view: the hull of both mouths.
    template <class Project>
    void view(PartDrawing& d, Project project) const
    {
        std::vector<Pt> pts;
        for (const P3& p : corners)
            pts.push_back(project(p));
        for (double deg = 0; mouth.at && deg < 360; deg += 2)
            pts.push_back(project(mouth.at(deg)));
        for (const P3& p : mouth.points)
            pts.push_back(project(p));
        d.outline(convex_hull(pts), true);
    }

    template <class Project>
    std::vector<Pt> polygon(Project project) const
    {
        std::vector<Pt> pts;
        for (const P3& p : corners)
            pts.push_back(project(p));
        return pts;
    }
};

// The development of successive rules: each flat rule as (corner, point),
// the first laid from `origin` at `degrees`, the rest running to its right.
std::vector<std::pair<Pt, Pt>> unfold(const std::vector<Rule>& rules, Pt origin, double degrees)
{
    std::vector<std::pair<Pt3, Pt3>> lines;
    for (const Rule& r : rules)
        lines.push_back({r.corner, r.point});
    return lay_flat(lines, origin, degrees);
}

// A laid-out development: the rules and where each lies flat.
struct Development {
    std::vector<Rule> rules;
    std::vector<std::pair<Pt, Pt>> flat;

    // The flat rule from this corner to this point, to letter it.
    std::pair<Pt, Pt> rule(P3 corner, P3 point) const
    {
        for (std::size_t i = 0; i < rules.size(); ++i)
            if (same(rules[i].corner, corner) && same(rules[i].point, point))
                return flat[i];
        return flat.front();
    }
};

// Lays the rules flat and draws them: the outline (both mouths' edges and
// the seams) in the accent colour, the inner rules as numbered generators.
Development develop(PartDrawing& d, std::vector<Rule> rules, Pt origin, double degrees)
{
    Development dev{std::move(rules), {}};
    dev.flat = unfold(dev.rules, origin, degrees);
    const auto& flat = dev.flat;
    std::vector<Pt> corner_edge, point_edge;
    for (const auto& [b, t] : flat) {
        if (corner_edge.empty() || length(corner_edge.back() - b) > 1e-6)
            corner_edge.push_back(b);
        if (point_edge.empty() || length(point_edge.back() - t) > 1e-6)
            point_edge.push_back(t);
    }
    d.development(corner_edge);
    d.development(point_edge);
    d.development({flat.front().first, flat.front().second});
    d.development({flat.back().first, flat.back().second});
    std::vector<std::pair<Pt, Pt>> inner;
    std::vector<std::string> numbers;
    for (std::size_t i = 1; i + 1 < flat.size(); ++i) {
        if (!dev.rules[i].drawn)
            continue;
        inner.push_back({flat[i].second, flat[i].first});
        // A point shared by two fans is numbered once.
        const bool again = same(dev.rules[i].point, dev.rules[i - 1].point);
        numbers.push_back(again ? "" : dev.rules[i].number);
    }
    d.generators(inner, numbers);
    return dev;
}

// Marks a flat rule's true length with its letter.
void rule_letter(PartDrawing& d, std::pair<Pt, Pt> rule, const std::string& letter)
{
    d.aligned_dim(rule.first, rule.second, letter, 0);
}

// The half development of a part symmetric about the plane through side 0's
// middle: h on the seam there, a1 from corner 1 to point 1, b5 from corner
// 2 to point 5.
void half_development_h_a_b(PartDrawing& d, const Transition& part, Pt origin)
{
    const Development dev = develop(d, part.rules(0, 2), origin, 100);
    rule_letter(d, dev.flat.front(), "h");
    rule_letter(d, dev.rule(part.corners[1], part.point(1)), "a1");
    rule_letter(d, dev.rule(part.corners[2], part.point(5)), "b5");
}

// A round top over a square bottom. β is the inner angle between a side face
// and the base, seen in the front view where the side face through the
// middle of the right side shows as an edge; the wall t stands across that
// face. f runs from a corner to the division points 0 ... 2 of its quarter,
// h is the side triangle's height, from a side's middle to point 0.
PartDrawing round_top_square_bottom_connector()
{
    const double D = 240, L = 400, H = 240;
    const double plan_y = -L / 2 - 90;
    PartDrawing d;
    const Transition part(rectangle(L, L),
                          round_mouth({0, 0, H}, D, quarter_numbers(12, 0, 4)));

    // Front view: the side faces of the left and right sides show as edges.
    part.view(d, front);
    part.folds(d, front, true);
    const Pt foot{L / 2, 0}, rim{D / 2, H};
    const Pt inward = perpendicular(unit(rim - foot));
    const double wall = 14;  // the wall drawn 14 thick so that its faces stand apart
    d.thin({foot + inward * wall, rim + inward * wall});
    d.thickness(along(foot, rim, 0.7) + inward * (wall / 2), 10);
    const double slope = direction_degrees(Pt{-D / 2, H} - Pt{-L / 2, 0});  // the left face, seen edge on
    d.angle_dim({-L / 2, 0}, 0, slope, 60, "β");
    d.centre_line({0, -10}, {0, H + 10});
    d.linear_dim({-L / 2, 0}, {-D / 2, H}, Side::left, "H");
    d.linear_dim({-D / 2, H}, {D / 2, H}, Side::above, "D").as(Mark::diameter_dim);

    // Plan: the square, the divided circle and the folds from the corners.
    const auto on_plan = [&](P3 p) { return plan(p, plan_y); };
    d.outline(part.polygon(on_plan), true);
    d.divided_circle({0, plan_y}, D, {.numbers = quarter_numbers(12, 0, 4), .letter_at = 0.62, .letter_degrees = -135});
    part.folds(d, on_plan);
    d.linear_dim(on_plan(part.corners[3]), on_plan(part.corners[0]), Side::below, "L");

    // Half development from the seam at the middle of the near side.
    const Development dev = develop(d, part.rules(3, 5), {L / 2 + 110, plan_y - 60}, 95);
    rule_letter(d, dev.rule(part.corners[1], part.point(1)), "f1");
    rule_letter(d, dev.flat.back(), "h");
    return d;
}

// A round top over a rectangular bottom L × W. h is the height of the plane
// triangle on a long side L; f runs from a corner to the points 0 ... 3 of
// its quarter.
PartDrawing round_top_rect_bottom_connector()
{
    const double D = 200, L = 440, W = 300, H = 260;
    const double plan_y = -W / 2 - 90;
    PartDrawing d;
    const Transition part(rectangle(L, W),
                          round_mouth({0, 0, H}, D, quarter_numbers(12, 0, 4)));

    part.view(d, front);
    part.folds(d, front, true);
    d.centre_line({0, -10}, {0, H + 10});
    d.linear_dim({-L / 2, 0}, {-D / 2, H}, Side::left, "H");
    d.linear_dim({-D / 2, H}, {D / 2, H}, Side::above, "D").as(Mark::diameter_dim);

    const auto on_plan = [&](P3 p) { return plan(p, plan_y); };
    d.outline(part.polygon(on_plan), true);
    d.divided_circle({0, plan_y}, D, {.numbers = quarter_numbers(12, 0, 4), .letter_at = 0.62, .letter_degrees = -135});
    part.folds(d, on_plan);
    d.linear_dim(on_plan(part.corners[3]), on_plan(part.corners[0]), Side::below, "L");
    d.linear_dim(on_plan(part.corners[3]), on_plan(part.corners[2]), Side::left, "W");

    // Half development from the middle of the near long side.
    const Development dev = develop(d, part.rules(3, 5), {-L / 2 - 20, plan_y - W / 2 - 400}, 60);
    rule_letter(d, dev.rule(part.corners[1], part.point(1)), "f1");
    rule_letter(d, dev.flat.back(), "h");
    return d;
}

// A round top over a rectangle L × W set off centre: e and f are the round
// mouth's distances from the two sides through corner A (x and y), and the
// tables a, b, c, d run from corners A, B, C, D over a quarter each.
PartDrawing round_top_rect_bottom_eccentric_connector()
{
    const double D = 200, L = 440, W = 320, e = 150, f = 120, H = 240;
    const double plan_y = -(W - f) - 100;
    PartDrawing d;
    const Transition part({{e, f, 0}, {-(L - e), f, 0}, {-(L - e), -(W - f), 0}, {e, -(W - f), 0}},
                          round_mouth({0, 0, H}, D, division_numbers(12)));

    part.view(d, front);
    part.folds(d, front, true);
    d.centre_line({0, -10}, {0, H + 10});
    d.linear_dim({-(L - e), 0}, {-D / 2, H}, Side::left, "H");
    d.linear_dim({-D / 2, H}, {D / 2, H}, Side::above, "D").as(Mark::diameter_dim);

    const auto on_plan = [&](P3 p) { return plan(p, plan_y); };
    const std::vector<Pt> rect = part.polygon(on_plan);
    d.outline(rect, true);
    d.divided_circle({0, plan_y}, D, {.numbers = division_numbers(12), .letter_at = 0.4, .letter_degrees = 160});
    part.folds(d, on_plan);
    d.linear_dim(rect[2], rect[3], Side::below, "L");
    d.linear_dim({0, plan_y}, rect[3], Side::below, "e").clear_of(rect[3].y);
    d.linear_dim(rect[2], rect[1], Side::left, "W");
    d.linear_dim({0, plan_y}, rect[0], Side::right, "f");

    // The whole development, opened along the side through A and D.
    const Development dev = develop(d, part.rules(3, 7), {e + 130, plan_y - 40}, 95);
    rule_letter(d, dev.rule(part.corners[0], part.point(1)), "a1");
    rule_letter(d, dev.rule(part.corners[1], part.point(4)), "b4");
    rule_letter(d, dev.rule(part.corners[2], part.point(7)), "c7");
    rule_letter(d, dev.rule(part.corners[3], part.point(10)), "d10");
    return d;
}

// A rectangular top L × W over a round bottom, the round centre e from the
// short side at the b table's corner and centred across W. h runs from the
// middle of the far short side to point 0; a from its corner over points
// 0 ... 3, b from the near short side's corner over 3 ... 6.
PartDrawing rect_top_round_bottom_connector()
{
    const double L = 440, W = 260, e = 160, D = 240, H = 250;
    const double plan_y = -W / 2 - 90;
    PartDrawing d;
    const Transition part({{L - e, -W / 2, H}, {L - e, W / 2, H}, {-e, W / 2, H}, {-e, -W / 2, H}},
                          round_mouth({0, 0, 0}, D, division_numbers(7)));

    part.view(d, front);
    part.folds(d, front, true);
    d.centre_line({0, -10}, {0, H + 10});
    d.linear_dim({-e, H}, {-D / 2, 0}, Side::left, "H");
    d.linear_dim({-D / 2, 0}, {D / 2, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({-e, H}, {L - e, H}, Side::above, "L");

    const auto on_plan = [&](P3 p) { return plan(p, plan_y); };
    const std::vector<Pt> rect = part.polygon(on_plan);
    d.outline(rect, true);
    d.divided_circle({0, plan_y}, D, {.numbers = division_numbers(7), .letter_at = 0.3, .letter_degrees = -60});
    part.folds(d, on_plan);
    d.linear_dim(rect[3], {0, plan_y}, Side::below, "e").clear_of(rect[3].y);
    d.linear_dim(rect[0], rect[1], Side::right, "W");

    // Half development from the middle of the far short side.
    half_development_h_a_b(d, part, {L - e + 120, plan_y - 30});
    return d;
}

// The oblong mouth of radius R with its half circles' centres `straight`
// apart along x, at height z: the right half from -90 to 90 degrees and the
// left from 90 to 270, `parts` parts each; the right half's points from 0
// degrees on numbered 0, 1, ...
Mouth oblong_mouth(double straight, double R, double z, int parts)
{
    Mouth m;
    for (int half = 0; half < 2; ++half)
        for (int k = 0; k <= parts; ++k) {
            const double deg = -90 + 180.0 * half + 180.0 * k / parts;
            const double cx = half == 0 ? straight / 2 : -straight / 2;
            m.points.push_back({cx + R * cos_deg(deg), R * sin_deg(deg), z});
            m.params.push_back(deg);
            m.numbers.push_back(half == 0 && k >= parts / 2 ? std::to_string(k - parts / 2) : "");
        }
    return m;
}

// The oblong in plan: the right half divided and numbered, the left half and
// the straight sides drawn, the radius marked on the left half.
void oblong_plan(PartDrawing& d, Pt centre, double straight, double R, const std::string& radius_letter)
{
    const Pt right = centre + Pt{straight / 2, 0}, left = centre - Pt{straight / 2, 0};
    d.divided_circle(right, 2 * R, {.start = -90, .half = true, .numbers = {"", "", "", "0", "1", "2", "3"},
                                    .letter_at = 0.2, .letter_degrees = -60});
    d.arc(left, R, 90, 180);
    d.outline({left + Pt{0, R}, right + Pt{0, R}});
    d.outline({left - Pt{0, R}, right - Pt{0, R}});
    d.centre_cross(left, R);
    d.radius_dim(left, R, 135, radius_letter);
}

// An oblong top (half circles of radius R, their centres L1 apart) over a
// rectangle L × W. f runs from a corner over points 0 ... 3 of the near
// half circle; a from the corner to the middle of the straight side, where
// the quarter development is opened.
PartDrawing oblong_top_rect_bottom_connector()
{
    const double L = 460, W = 300, L1 = 200, R = 80, H = 240;
    const double plan_y = -W / 2 - 90;
    PartDrawing d;
    const Transition part(rectangle(L, W),
                          oblong_mouth(L1, R, H, 6));

    part.view(d, front);
    part.folds(d, front, true);
    d.centre_line({0, -10}, {0, H + 10});
    d.linear_dim({-L / 2, 0}, {-L1 / 2 - R, H}, Side::left, "H");
    d.linear_dim({-L / 2, 0}, {L / 2, 0}, Side::below, "L");

    const auto on_plan = [&](P3 p) { return plan(p, plan_y); };
    d.outline(part.polygon(on_plan), true);
    oblong_plan(d, {0, plan_y}, L1, R, "L1");
    part.folds(d, on_plan);
    for (const double sx : {-1.0, 1.0})
        for (const double sy : {-1.0, 1.0})
            d.thin({{sx * L / 2, plan_y + sy * W / 2}, {0, plan_y + sy * R}});
    d.linear_dim({-L1 / 2, plan_y}, {L1 / 2, plan_y}, Side::below, "L1").clear_of(plan_y - R);
    d.linear_dim({-L / 2, plan_y - W / 2}, {-L / 2, plan_y + W / 2}, Side::left, "W");

    // A quarter development, from the middle of the far long side to the
    // middle of the right short side.
    const P3 corner = part.corners[1], middle{0, R, H};
    std::vector<Rule> rules{{{0, W / 2, 0}, middle, ""}, {corner, middle, ""}};
    for (std::size_t k = 6; k >= 3; --k)
        rules.push_back({corner, part.point(k), part.mouth.numbers[k]});
    rules.push_back({{L / 2, 0, 0}, part.point(3), ""});
    const Development dev = develop(d, rules, {L / 2 + 100, plan_y - 60}, 90);
    rule_letter(d, dev.flat[1], "a");
    rule_letter(d, dev.flat[4], "f1");
    return d;
}

// A round top over an oblique rectangular bottom: the bottom falls H1 over
// its plan length L, its high end lies H2 below the round mouth and L1 out
// from the centre. h runs from the high end's middle to point 0; a from the
// high end's corner, b from the low end's, the plane side face between
// them touching the mouth past point 3.
PartDrawing round_top_rect_oblique_bottom_connector()
{
    const double D = 220, L = 460, H1 = 110, L1 = 180, H2 = 130, W = 260;
    const double top = H1 + H2, plan_y = -W / 2 - 90;
    PartDrawing d;
    const Transition part({{L1, -W / 2, H1}, {L1, W / 2, H1}, {-(L - L1), W / 2, 0}, {-(L - L1), -W / 2, 0}},
                          round_mouth({0, 0, top}, D, division_numbers(7)));

    part.view(d, front);
    part.folds(d, front, true);
    d.centre_line({0, -10}, {0, top + 10});
    d.linear_dim({-(L - L1), 0}, {L1, H1}, Side::below, "L");
    d.linear_dim({-(L - L1), 0}, {L1, H1}, Side::right, "H1");
    d.linear_dim({L1, H1}, {D / 2, top}, Side::right, "H2");
    d.linear_dim({-D / 2, top}, {D / 2, top}, Side::above, "D").as(Mark::diameter_dim);
    d.linear_dim({0, top}, {L1, H1}, Side::above, "L1", 2);
    d.thin({{L1, top}, {D / 2, top}});  // the round mouth's plane, from which H2 is measured

    const auto on_plan = [&](P3 p) { return plan(p, plan_y); };
    d.outline(part.polygon(on_plan), true);
    d.divided_circle({0, plan_y}, D, {.numbers = division_numbers(7), .letter_at = 0.62, .letter_degrees = 195});
    part.folds(d, on_plan);
    d.linear_dim(on_plan(part.corners[3]), on_plan(part.corners[2]), Side::left, "W");

    // Half development from the middle of the high end.
    half_development_h_a_b(d, part, {L1 + 150, plan_y - 60});
    return d;
}

// A round top over a vertical rectangular mouth W × H1 standing L from the
// round mouth's axis, its top edge H2 below the round mouth. h runs from the
// middle of the rectangle's top edge to point 0; a from its top corner over
// points 0 ... 3, b from its bottom corner over 3 ... 6.
PartDrawing round_top_rect_side_bottom_connector()
{
    const double D = 220, H1 = 170, L = 320, H2 = 130, W = 240;
    const double top = H1 + H2, plan_y = -W / 2 - 90;
    PartDrawing d;
    const Transition part({{L, -W / 2, H1}, {L, W / 2, H1}, {L, W / 2, 0}, {L, -W / 2, 0}},
                          round_mouth({0, 0, top}, D, division_numbers(7)));

    part.view(d, front);
    part.folds(d, front, true);
    d.centre_line({0, -10}, {0, top + 10});
    d.linear_dim({-D / 2, top}, {D / 2, top}, Side::above, "D").as(Mark::diameter_dim);
    d.linear_dim({L, 0}, {L, H1}, Side::right, "H1");
    d.linear_dim({L, H1}, {D / 2, top}, Side::right, "H2");
    d.thin({{D / 2, top}, {L, top}});  // the round mouth's plane, from which H2 is measured
    d.linear_dim({0, 0}, {L, 0}, Side::below, "L");

    const auto on_plan = [&](P3 p) { return plan(p, plan_y); };
    part.view(d, on_plan);
    d.divided_circle({0, plan_y}, D, {.numbers = division_numbers(7), .letter_at = 0.62, .letter_degrees = -120});
    part.folds(d, on_plan);
    d.linear_dim(on_plan(part.corners[0]), on_plan(part.corners[1]), Side::right, "W");

    // Half development from the middle of the rectangle's top edge.
    half_development_h_a_b(d, part, {L + 140, plan_y - 40});
    return d;
}

// A rectangular oblique top over a round mouth, drawn with the round mouth
// level: the rectangle's W edges lie L2 and L1 from the round mouth's plane,
// the near one H out from its centre in that plane, the two L apart. h runs
// from the near edge's middle to point 0; a from its corner, b from the far
// edge's, the plane side face between them touching the mouth past point 3.
PartDrawing rect_oblique_top_round_side_bottom_connector()
{
    const double D = 220, L2 = 80, W = 260, H = 320, L = 300, L1 = 240;
    const double H2 = std::sqrt(L * L - (L1 - L2) * (L1 - L2));  // the oblique edge's run along the plane
    const double plan_y = -W / 2 - 90;
    PartDrawing d;
    const Transition part({{H, -W / 2, L2}, {H, W / 2, L2}, {H - H2, W / 2, L1}, {H - H2, -W / 2, L1}},
                          round_mouth({0, 0, 0}, D, division_numbers(7)));

    part.view(d, front);
    part.folds(d, front, true);
    d.centre_line({0, -10}, {0, L1 + 10});
    d.linear_dim({-D / 2, 0}, {D / 2, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({D / 2, 0}, {H, L2}, Side::right, "L2");
    d.linear_dim({-D / 2, 0}, {H - H2, L1}, Side::left, "L1");
    d.aligned_dim({H - H2, L1}, {H, L2}, "L");

    const auto on_plan = [&](P3 p) { return plan(p, plan_y); };
    d.outline(part.polygon(on_plan), true);
    d.divided_circle({0, plan_y}, D, {.numbers = division_numbers(7), .letter_at = 0.62, .letter_degrees = -120});
    part.folds(d, on_plan);
    d.linear_dim(on_plan(part.corners[0]), on_plan(part.corners[1]), Side::right, "W");
    d.linear_dim({0, plan_y}, on_plan(part.corners[0]), Side::below, "H").clear_of(plan_y - W / 2);

    // Half development from the middle of the near edge.
    half_development_h_a_b(d, part, {H + 140, plan_y - 40});
    return d;
}

// A round top inclined at β to a square bottom L × L, its centre H above
// the square's. The mouth shows as a line in the front view and as an
// ellipse in plan; h runs from the middle of the right side to point 0, a
// from the right corners, b from the left ones.
PartDrawing oblique_round_top_square_bottom_connector()
{
    const double D = 240, L = 400, H = 260, beta = 25;
    const double plan_y = -L / 2 - 100;
    PartDrawing d;
    const Transition part(rectangle(L, L),
                          round_mouth({0, 0, H}, D, division_numbers(7), {cos_deg(beta), 0, -sin_deg(beta)}));

    part.view(d, front);
    part.folds(d, front, true);
    const Pt high = front(part.mouth.at(180)), low = front(part.mouth.at(0));
    d.centre_line({0, -10}, {0, H + 10});
    // β between the mouth's line, produced, and a level line, off its low end.
    d.thin({low, low + Pt{D * 0.6, 0}});
    d.thin({low, polar(low, D * 0.6, -beta)});
    d.angle_dim(low, -beta, beta, 120, "β");
    d.aligned_dim(high, low, "D", 2).as(Mark::diameter_dim);
    d.linear_dim({L / 2, 0}, {0, H}, Side::right, "H", 2.5);
    d.linear_dim({-L / 2, 0}, {L / 2, 0}, Side::below, "L");

    // Plan: the square, the mouth seen as an ellipse with its points, the folds.
    const auto on_plan = [&](P3 p) { return plan(p, plan_y); };
    d.outline(part.polygon(on_plan), true);
    d.ellipse({0, plan_y}, D / 2 * cos_deg(beta), D / 2);
    d.centre_cross({0, plan_y}, D / 2);
    for (int k = 0; k < 12; ++k) {
        const Pt p = on_plan(part.mouth.at(30.0 * k));
        const double out = direction_degrees(p - Pt{0, plan_y});
        d.tick(p, out);
        if (k <= 6)
            d.number(p, out, std::to_string(k));
    }
    d.leader(on_plan(part.mouth.at(225)), 200, "n", false, Mark::divided_circle);
    part.folds(d, on_plan);

    // Half development from the middle of the right side.
    half_development_h_a_b(d, part, {L / 2 + 140, plan_y - 40});
    return d;
}

// A rectangular oblique top over an oblong mouth W long (half circles of
// radius R, their centres W/2 - R from its middle), drawn with the oblong
// level: the rectangle, W wide, has its edges L2 and L1 off the oblong's
// plane, the near one H out from its centre, the two L apart. h runs from
// the near edge's middle to the straight side's middle; a and b from the
// corners to the straight sides' middles, then over the half circle.
PartDrawing rect_oblique_top_oblong_side_bottom_connector()
{
    const double L = 300, H = 330, L1 = 240, R = 100, L2 = 80, W = 300;
    const double e = W / 2 - R, H1 = std::sqrt(L * L - (L1 - L2) * (L1 - L2));
    const double plan_y = -W / 2 - 100;
    PartDrawing d;
    Mouth oblong;
    for (int half = 0; half < 2; ++half)
        for (int k = 0; k <= 6; ++k) {
            const double deg = 180.0 * half + 30.0 * k;
            oblong.points.push_back({R * cos_deg(deg), (half == 0 ? e : -e) + R * sin_deg(deg), 0});
            oblong.params.push_back(deg);
            oblong.numbers.push_back(half == 0 ? std::to_string(k) : "");
        }
    const Transition part({{H, -W / 2, L2}, {H, W / 2, L2}, {H - H1, W / 2, L1}, {H - H1, -W / 2, L1}}, oblong);

    part.view(d, front);
    part.folds(d, front, true);
    d.centre_line({0, -10}, {0, L1 + 10});
    d.linear_dim({R, 0}, {H, L2}, Side::right, "L2");
    d.linear_dim({-R, 0}, {H - H1, L1}, Side::left, "L1");
    d.aligned_dim({H - H1, L1}, {H, L2}, "L");

    // Plan: the oblong with its far half circle divided, the rectangle, the folds.
    const auto on_plan = [&](P3 p) { return plan(p, plan_y); };
    d.outline(part.polygon(on_plan), true);
    d.divided_circle({0, plan_y + e}, 2 * R, {.half = true, .numbers = division_numbers(7), .letter_at = 0.75,
                                              .letter_degrees = 160});
    d.arc({0, plan_y - e}, R, 180, 180);
    d.outline({{R, plan_y - e}, {R, plan_y + e}});
    d.outline({{-R, plan_y - e}, {-R, plan_y + e}});
    d.centre_line({0, plan_y - W / 2}, {0, plan_y + W / 2});
    d.radius_dim({0, plan_y - e}, R, -135, "R");
    part.folds(d, on_plan);
    d.linear_dim(on_plan(part.corners[0]), on_plan(part.corners[1]), Side::right, "W");
    d.linear_dim({0, plan_y}, on_plan(part.corners[0]), Side::below, "H").clear_of(plan_y - W / 2);

    // Half development from the middle of the near edge to that of the far one.
    const P3 near_side{R, 0, 0}, far_side{-R, 0, 0};
    std::vector<Rule> rules{{{H, 0, L2}, near_side, ""}, {part.corners[1], near_side, ""}};
    for (std::size_t k = 0; k <= 3; ++k)
        rules.push_back({part.corners[1], part.point(k), part.mouth.numbers[k]});
    for (std::size_t k = 3; k <= 6; ++k)
        rules.push_back({part.corners[2], part.point(k), part.mouth.numbers[k]});
    rules.push_back({part.corners[2], far_side, ""});
    rules.push_back({{H - H1, 0, L1}, far_side, ""});
    const Development dev = develop(d, rules, {H + 150, plan_y - 40}, 100);
    rule_letter(d, dev.flat.front(), "h");
    rule_letter(d, dev.flat[1], "a");
    rule_letter(d, dev.flat[dev.flat.size() - 2], "b");
    return d;
}

// A two-piece elbow: a pipe D over a transition to the rectangle L × W. The
// joint's plane falls at β towards the inner side, its centre H2 above the
// rectangle, whose near edge lies L1 from the pipe's axis; the pipe, turned
// by 2β, runs H1 from the joint's centre. h runs from the near edge's middle
// to joint point 0; a from the near corners, b from the far ones; the pipe's
// strip E long with its offsets f from the square end.
PartDrawing round_top_rect_bottom_two_section_elbow()
{
    const double D = 200, H1 = 200, W = 240, H2 = 220, L = 300, beta = 18, L1 = 60;
    const double plan_y = -W / 2 - 150;
    PartDrawing d;
    const Transition part({{-L1, -W / 2, 0}, {-L1, W / 2, 0}, {-(L + L1), W / 2, 0}, {-(L + L1), -W / 2, 0}},
                          round_mouth({0, 0, H2}, D, division_numbers(7), {1, 0, -tan_deg(beta)}));

    // Front view: the transition, the joint and the pipe above it.
    part.view(d, front);
    part.folds(d, front, true);
    const Pt joint{0, H2}, pipe_end = polar(joint, H1, 90 - 2 * beta);
    d.cylinder(joint, pipe_end, D, beta);
    // β between the joint's line, produced, and a level line, off its low end.
    const Pt low = front(part.mouth.at(0));
    d.thin({low, low + Pt{D * 0.6, 0}});
    d.thin({low, polar(low, D * 0.6, -beta)});
    d.angle_dim(low, -beta, beta, 110, "β");
    d.linear_dim({-(L + L1), 0}, {-L1, 0}, Side::below, "L");
    d.linear_dim({-L1, 0}, {0, 0}, Side::below, "L1");
    d.linear_dim({-(L + L1), 0}, joint, Side::left, "H2");
    d.aligned_dim(joint, pipe_end, "H1", 4, false);
    d.linear_dim(pipe_end + polar({0, 0}, D / 2, 180 - 2 * beta), pipe_end + polar({0, 0}, D / 2, -2 * beta),
                 Side::above, "D").as(Mark::diameter_dim);

    // Plan of the transition: the joint projects onto the pipe's circle.
    const auto on_plan = [&](P3 p) { return plan(p, plan_y); };
    d.outline(part.polygon(on_plan), true);
    part.view(d, on_plan);
    d.divided_circle({0, plan_y}, D, {.numbers = division_numbers(7), .letter_at = 0.85, .letter_degrees = -30});
    part.folds(d, on_plan);
    d.linear_dim(on_plan(part.corners[2]), on_plan(part.corners[3]), Side::left, "W");

    // Half development of the transition, from the near edge's middle.
    half_development_h_a_b(d, part, {D / 2 + 330, -60});

    // The pipe's strip, from its square end: the offsets f of the joint.
    const double E = D * 3.1415926535;
    d.strip({.origin = {-(L + L1), plan_y - W / 2 - 110 - H1},
             .length = E,
             .height = [&](double u) { return H1 - D / 2 * cos_deg(360 * u) * tan_deg(beta); },
             .parts = 12,
             .symmetric = true,
             .length_letter = "E",
             .datum = H1,
             .ordinate_letter = "f1",
             .ordinate_at = 1});
    return d;
}

// A trouser tee: two square legs L × L, their centres C apart, each a full
// oblique connector from the round mouth D, H above, cut by the middle
// plane. b runs from a leg's outer corners; the lines from its inner
// corners end at the middle plane, the part a beyond it cut away.
PartDrawing round_top_square_bottom_trouser_tee()
{
    const double D = 200, L = 220, H = 260, C = 520;
    const double plan_y = -L / 2 - 100;
    PartDrawing d;
    const double inner = -C / 2 + L / 2, outer = -C / 2 - L / 2;
    const Transition leg({{inner, -L / 2, 0}, {inner, L / 2, 0}, {outer, L / 2, 0}, {outer, -L / 2, 0}},
                         round_mouth({0, 0, H}, D, division_numbers(7)));
    // Where a line from a corner to a mouth point meets the middle plane (1: not before the mouth).
    const auto cut = [](P3 corner, P3 point) {
        return point.x <= 0 ? 1.0 : (0 - corner.x) / (point.x - corner.x);
    };
    const double crotch = H * cut({inner, 0, 0}, {D / 2, 0, H});

    // Front view: both legs, meeting in the middle plane.
    d.outline({{outer, 0}, {-D / 2, H}, {D / 2, H}, {-outer, 0}, {-inner, 0}, {0, crotch}, {inner, 0}}, true);
    d.outline({{outer, 0}, {inner, 0}});
    d.centre_line({0, crotch - 10}, {0, H + 10});
    d.linear_dim({outer, 0}, {-D / 2, H}, Side::left, "H");
    d.linear_dim({-D / 2, H}, {D / 2, H}, Side::above, "D").as(Mark::diameter_dim);

    // Plan: both squares, the circle, the folds of each leg up to the middle plane.
    d.outline({{outer, plan_y - L / 2}, {inner, plan_y - L / 2}, {inner, plan_y + L / 2}, {outer, plan_y + L / 2}}, true);
    d.outline({{-outer, plan_y - L / 2}, {-inner, plan_y - L / 2}, {-inner, plan_y + L / 2}, {-outer, plan_y + L / 2}},
              true);
    d.divided_circle({0, plan_y}, D, {.numbers = division_numbers(7), .letter_at = 0.3, .letter_degrees = 120});
    std::vector<std::pair<Pt, Pt>> folds;
    for (std::size_t i = 0; i < leg.corners.size(); ++i) {
        const auto [from, to] = leg.fan(i);
        for (std::size_t k = from; k <= to; ++k) {
            const P3 c = leg.corners[i], p = leg.point(k);
            const Pt a = plan(c, plan_y), b = along(a, plan(p, plan_y), cut(c, p));
            folds.push_back({a, b});
            folds.push_back({{-a.x, a.y}, {-b.x, b.y}});
        }
    }
    d.generators(folds);
    d.centre_cross({-C / 2, plan_y}, L / 2);
    d.centre_cross({C / 2, plan_y}, L / 2);
    d.linear_dim({-C / 2, plan_y}, {C / 2, plan_y}, Side::below, "C", 2).clear_of(plan_y - L / 2);
    d.linear_dim({outer, plan_y - L / 2}, {inner, plan_y - L / 2}, Side::below, "L");

    // Half development of one leg from the middle of its inner side, cut at the middle plane.
    const std::vector<Rule> rules = leg.rules(0, 2);
    const auto flat = unfold(rules, {-outer + 170, plan_y - 60}, 100);
    std::vector<Pt> corner_edge, cut_edge;
    std::vector<std::pair<Pt, Pt>> lines;
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < flat.size(); ++i) {
        const Pt end = along(flat[i].first, flat[i].second, cut(rules[i].corner, rules[i].point));
        if (corner_edge.empty() || length(corner_edge.back() - flat[i].first) > 1e-6)
            corner_edge.push_back(flat[i].first);
        if (cut_edge.empty() || length(cut_edge.back() - end) > 1e-6)
            cut_edge.push_back(end);
        if (i > 0 && i + 1 < flat.size()) {
            lines.push_back({end, flat[i].first});
            numbers.push_back(same(rules[i].point, rules[i - 1].point) ? "" : rules[i].number);
        }
    }
    d.development(corner_edge);
    d.development(cut_edge);
    d.development({flat.front().first, along(flat.front().first, flat.front().second, cut(rules[0].corner, rules[0].point))});
    d.development({flat.back().first, flat.back().second});
    d.generators(lines, numbers);
    rule_letter(d, flat[flat.size() - 3], "b5");
    // The seam's part beyond the middle plane, cut away with the crotch.
    const Pt end = along(flat.front().first, flat.front().second, cut(rules[0].corner, rules[0].point));
    d.phantom({end, flat.front().second});
    d.aligned_dim(end, flat.front().second, "a", 0);
    return d;
}

const DrawingEntry drawings[] = {
    {"round_top_square_bottom_connector", round_top_square_bottom_connector},
    {"round_top_rect_bottom_connector", round_top_rect_bottom_connector},
    {"round_top_rect_bottom_eccentric_connector", round_top_rect_bottom_eccentric_connector},
    {"rect_top_round_bottom_connector", rect_top_round_bottom_connector},
    {"oblong_top_rect_bottom_connector", oblong_top_rect_bottom_connector},
    {"round_top_rect_oblique_bottom_connector", round_top_rect_oblique_bottom_connector},
    {"round_top_rect_side_bottom_connector", round_top_rect_side_bottom_connector},
    {"rect_oblique_top_round_side_bottom_connector", rect_oblique_top_round_side_bottom_connector},
    {"oblique_round_top_square_bottom_connector", oblique_round_top_square_bottom_connector},
    {"rect_oblique_top_oblong_side_bottom_connector", rect_oblique_top_oblong_side_bottom_connector},
    {"round_top_rect_bottom_two_section_elbow", round_top_rect_bottom_two_section_elbow},
    {"round_top_square_bottom_trouser_tee", round_top_square_bottom_trouser_tee},
};

}  // namespace

std::span<const DrawingEntry> square_to_round_connector_drawings() { return drawings; }

}  // namespace sheet
