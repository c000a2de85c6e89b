// The part drawings of the round-to-round connector window, one function per
// page, each drawn in proportion from one set of dimensions written in it.
// Each part is modelled in space from its two mouths, divided alike; the
// development lays the triangles between neighbouring division points flat
// by their true sides (the a lines join like points, the b lines a top
// point to the next bottom one), so every line drawn has the length the
// page's tables give it.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/part_drawing.h"

namespace sheet {

namespace {

// A mouth as a curve of its division parameter, in degrees.
using Curve = std::function<Pt3(double)>;

// Front view (x, z) and plan (x, y) below it.
Pt front(Pt3 p) { return {p.x, p.z}; }
Pt plan(Pt3 p, double plan_y) { return {p.x, plan_y + p.y}; }

// The points of a curve at `parts` equal steps over `sweep` degrees from `from`.
std::vector<Pt3> points(const Curve& c, double from, double sweep, int parts)
{
    std::vector<Pt3> pts;
    for (int k = 0; k <= parts; ++k)
        pts.push_back(c(from + sweep * k / parts));
    return pts;
}


// A view's outline: the hull of both mouths, and each mouth's edge in it.
template <class Project>
void view(PartDrawing& d, const Curve& bottom, const Curve& top, Project project)
{
    std::vector<Pt> pts = projected(points(bottom, 0, 360, 90), project);
    const std::vector<Pt> upper = projected(points(top, 0, 360, 90), project);
    pts.insert(pts.end(), upper.begin(), upper.end());
    d.outline(convex_hull(pts), true);
}

// Numbers 0 ... count - 1 (at most 7 shown), as the tables count the points.
std::vector<std::string> numbered(int count) { return division_numbers(count); }

// The development of the rules (top, bottom) laid flat from `origin` at
// `degrees`: the outline through both mouths' points and the two seams,
// the inner rules as generators numbered at their top end where `numbers`
// gives one.
std::vector<std::pair<Pt, Pt>> develop(PartDrawing& d, const std::vector<std::pair<Pt3, Pt3>>& rules, Pt origin,
                                       double degrees, const std::vector<std::string>& numbers = {})
{
    const auto flat = lay_flat(rules, origin, degrees);
    std::vector<Pt> top_edge, bottom_edge;
    std::vector<std::pair<Pt, Pt>> inner;
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < flat.size(); ++i) {
        if (top_edge.empty() || length(top_edge.back() - flat[i].first) > 1e-6)
            top_edge.push_back(flat[i].first);
        if (bottom_edge.empty() || length(bottom_edge.back() - flat[i].second) > 1e-6)
            bottom_edge.push_back(flat[i].second);
        if (i > 0 && i + 1 < flat.size()) {
            inner.push_back({flat[i].first, flat[i].second});
            const bool new_top = length(flat[i].first - flat[i - 1].first) > 1e-6;
            shown.push_back(new_top && i < numbers.size() ? numbers[i] : "");
        }
    }
    d.development(top_edge);
    d.development(bottom_edge);
    d.development({flat.front().first, flat.front().second});
    d.development({flat.back().first, flat.back().second});
    d.generators(inner, shown);
    return flat;
}

// The rules between like-divided mouths: a from top k to bottom k, b from
// top k to bottom k + 1 (or from top k + 1 to bottom k with `top_leads`),
// with the top points' numbers.
struct Zigzag {
    std::vector<std::pair<Pt3, Pt3>> rules;
    std::vector<std::string> numbers;
    std::vector<std::size_t> a, b;  // where the a and b lines stand in `rules`
};

Zigzag zigzag(const std::vector<Pt3>& top, const std::vector<Pt3>& bottom, bool top_leads = false)
{
    Zigzag z;
    const std::vector<std::string> names = numbered(static_cast<int>(top.size()));
    for (std::size_t k = 0; k < top.size() && k < bottom.size(); ++k) {
        z.a.push_back(z.rules.size());
        z.rules.push_back({top[k], bottom[k]});
        z.numbers.push_back(names[k]);
        if (k + 1 < top.size() && k + 1 < bottom.size()) {
            z.b.push_back(z.rules.size());
            z.rules.push_back(top_leads ? std::pair{top[k + 1], bottom[k]} : std::pair{top[k], bottom[k + 1]});
            z.numbers.push_back(top_leads ? names[k + 1] : "");
        }
    }
    return z;
}

// A flat rule's true length, lettered along it.
void rule_letter(PartDrawing& d, std::pair<Pt, Pt> rule, const std::string& letter)
{
    d.aligned_dim(rule.first, rule.second, letter, 0);
}

// Plan lines between like points of two mouths, and the b lines between them.
void plan_rules(PartDrawing& d, const Zigzag& z, double plan_y)
{
    std::vector<std::pair<Pt, Pt>> lines;
    for (const auto& [t, b] : z.rules)
        lines.push_back({plan(t, plan_y), plan(b, plan_y)});
    d.generators(lines);
}

// The rules between like-divided top and bottom points shown in plan and
// developed, a_index's a line and b_index's b line lettered (a b line is
// numbered by the later of its two points).
void develop_a_b(PartDrawing& d, const Zigzag& z, double plan_y, Pt origin, double degrees, std::size_t a_index,
                 std::size_t b_index)
{
    plan_rules(d, z, plan_y);
    const auto flat = develop(d, z.rules, origin, degrees, z.numbers);
    rule_letter(d, flat[z.a[a_index]], "a" + std::to_string(a_index));
    rule_letter(d, flat[z.b[b_index]], "b" + std::to_string(b_index + 1));
}

// An oblong top (half circles R, their centres L apart) over a round bottom
// D. A quarter is drawn developed: the part between the right half circle
// and the bottom's quarter (a cone, whose apex the tables measure from)
// triangulated between like points, then the plane triangle on the straight
// side, h high.
PartDrawing oblong_top_round_bottom_connector()
{
    const double D = 360, R = 90, L = 240, H = 260;
    const double plan_y = -D / 2 - 90;
    PartDrawing d;
    const Curve bottom = [&](double t) { return Pt3{D / 2 * cos_deg(t), D / 2 * sin_deg(t), 0}; };
    const Curve top = [&](double t) {
        const double c = cos_deg(t);
        return Pt3{(c >= 0 ? L / 2 : -L / 2) + R * c, R * sin_deg(t), H};
    };
    view(d, bottom, top, front);
    d.centre_line({0, -10}, {0, H + 10});
    d.linear_dim({-D / 2, 0}, {D / 2, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({-D / 2, 0}, {-L / 2 - R, H}, Side::left, "H");

    // Plan: the circle divided, the oblong above it.
    d.divided_circle({0, plan_y}, D, {.numbers = numbered(4), .letter_at = 0.62, .letter_degrees = -135});
    d.arc({L / 2, plan_y}, R, -90, 180);
    d.arc({-L / 2, plan_y}, R, 90, 180);
    d.outline({{-L / 2, plan_y + R}, {L / 2, plan_y + R}});
    d.outline({{-L / 2, plan_y - R}, {L / 2, plan_y - R}});
    d.centre_cross({L / 2, plan_y}, R);
    d.centre_cross({-L / 2, plan_y}, R);
    d.radius_dim({-L / 2, plan_y}, R, 135, "R");
    d.linear_dim({-L / 2, plan_y}, {L / 2, plan_y}, Side::below, "L").clear_of(plan_y - R);
    const Zigzag z = zigzag(points(top, 0, 90, 3), points(bottom, 0, 90, 3));
    plan_rules(d, z, plan_y);

    // Quarter development, then the half plane triangle on the straight side.
    auto rules = z.rules;
    rules.push_back({Pt3{0, R, H}, Pt3{0, D / 2, 0}});
    std::vector<std::string> numbers = z.numbers;
    const auto flat = develop(d, rules, {D / 2 + 160, plan_y - 80}, 100, numbers);
    rule_letter(d, flat.back(), "h");
    return d;
}

// A round top D over an oblong bottom: half circles R, each centre L from
// the round mouth's axis. A quarter developed: the part over a half circle
// (a cone, whose apex the tables measure from) triangulated between like
// points, then the plane triangle on the straight side.
PartDrawing round_top_oblong_bottom_connector()
{
    const double D = 180, R = 160, L = 150, H = 250;
    const double plan_y = -R - 100;
    PartDrawing d;
    const Curve top = [&](double t) { return Pt3{D / 2 * cos_deg(t), D / 2 * sin_deg(t), H}; };
    const Curve bottom = [&](double t) {
        const double c = cos_deg(t);
        return Pt3{(c >= 0 ? L : -L) + R * c, R * sin_deg(t), 0};
    };
    view(d, bottom, top, front);
    d.centre_line({0, -10}, {0, H + 10});
    d.linear_dim({-D / 2, H}, {D / 2, H}, Side::above, "D").as(Mark::diameter_dim);
    d.linear_dim({-L - R, 0}, {-D / 2, H}, Side::left, "H");

    d.divided_circle({0, plan_y}, D, {.numbers = numbered(4), .letter_at = 0.62, .letter_degrees = -100});
    d.arc({L, plan_y}, R, -90, 180);
    d.arc({-L, plan_y}, R, 90, 180);
    d.outline({{-L, plan_y + R}, {L, plan_y + R}});
    d.outline({{-L, plan_y - R}, {L, plan_y - R}});
    d.centre_cross({L, plan_y}, R);
    d.centre_cross({-L, plan_y}, R);
    d.radius_dim({-L, plan_y}, R, 225, "R");
    d.linear_dim({0, plan_y}, {L, plan_y}, Side::below, "L").clear_of(plan_y - R);
    const Zigzag z = zigzag(points(top, 0, 90, 3), points(bottom, 0, 90, 3));
    plan_rules(d, z, plan_y);

    auto rules = z.rules;
    rules.push_back({Pt3{0, D / 2, H}, Pt3{0, R, 0}});
    develop(d, rules, {L + R + 120, plan_y - 60}, 100, z.numbers);
    return d;
}

// The half of an oblong top (half circles R, the straight sides L long)
// over a round bottom R set E off across: the plane triangle on the near
// straight side (h high, a to its end), the b lines from each top point to
// the next bottom one over the half circle, the far straight side's triangle.
PartDrawing oblong_top_round_bottom_eccentric_connector()
{
    const double R = 110, L = 220, H = 250, E = 90;
    const double plan_y = -E - R - 90;
    PartDrawing d;
    // Both mouths' points measured from +y, clockwise seen from above.
    const Curve bottom = [&](double t) { return Pt3{R * sin_deg(t), R * cos_deg(t), 0}; };
    const Curve top = [&](double t) {
        const double s = sin_deg(t);
        return Pt3{(s >= 0 ? L / 2 : -L / 2) + R * s, E + R * cos_deg(t), H};
    };
    view(d, bottom, top, front);
    d.centre_line({0, -10}, {0, H + 10});
    d.linear_dim({-L / 2 - R, H}, {-R, 0}, Side::left, "H");
    d.linear_dim({-L / 2, H}, {L / 2, H}, Side::above, "L");

    d.divided_circle({0, plan_y}, 2 * R, {.start = 90, .clockwise = true, .half = true, .numbers = numbered(7),
                                          .letter_at = 0.75, .letter_degrees = -120});
    d.arc({0, plan_y}, R, 90, 180);
    d.arc({L / 2, plan_y + E}, R, -90, 180);
    d.arc({-L / 2, plan_y + E}, R, 90, 180);
    d.outline({{-L / 2, plan_y + E + R}, {L / 2, plan_y + E + R}});
    d.outline({{-L / 2, plan_y + E - R}, {L / 2, plan_y + E - R}});
    d.centre_line({-L / 2 - R - 10, plan_y + E}, {L / 2 + R + 10, plan_y + E});
    d.radius_dim({L / 2, plan_y + E}, R, 30, "R");
    d.linear_dim({L / 2 + R, plan_y}, {L / 2 + R, plan_y + E}, Side::right, "E");
    const Zigzag z = zigzag(points(top, 0, 180, 6), points(bottom, 0, 180, 6));
    plan_rules(d, z, plan_y);

    std::vector<std::pair<Pt3, Pt3>> rules{{Pt3{0, E + R, H}, Pt3{0, R, 0}}};
    rules.insert(rules.end(), z.rules.begin(), z.rules.end());
    rules.push_back({Pt3{0, E - R, H}, Pt3{0, -R, 0}});
    std::vector<std::string> numbers{""};
    numbers.insert(numbers.end(), z.numbers.begin(), z.numbers.end());
    const auto flat = develop(d, rules, {L / 2 + R + 150, plan_y - 60}, 100, numbers);
    rule_letter(d, flat.front(), "h");
    rule_letter(d, flat[1], "a");
    rule_letter(d, flat[1 + z.b[2]], "b3");
    return d;
}

// An oblong top (half circles R, straight sides L) over a like oblong turned
// a quarter turn, its near half circle E off across. The half over the near
// bottom half circle is developed: the plane triangle on the top's straight
// side (h, a), the b lines over the quarter, and on to the bottom's straight
// side, c to its end.
PartDrawing oblong_top_oblong_bottom_turned_connector()
{
    const double R = 100, L = 200, H = 240, E = 80;
    const double plan_y = -R - L - 110;
    PartDrawing d;
    const Curve bottom = [&](double t) {
        const double c = cos_deg(t);
        return Pt3{R * sin_deg(t), (c >= 0 ? 0.0 : -L) + R * c, 0};
    };
    const Curve top = [&](double t) {
        const double s = sin_deg(t);
        return Pt3{(s >= 0 ? L / 2 : -L / 2) + R * s, E + R * cos_deg(t), H};
    };
    view(d, bottom, top, front);
    d.centre_line({0, -10}, {0, H + 10});
    d.linear_dim({-L / 2 - R, H}, {-R, 0}, Side::left, "H");
    d.linear_dim({-L / 2, H}, {L / 2, H}, Side::above, "L");

    // The bottom's near half circle, its quarter divided as the tables run.
    d.arc({0, plan_y}, R, 0, 180);
    for (int k = 0; k <= 3; ++k) {
        const Pt p = plan(bottom(30.0 * k), plan_y);
        d.tick(p, 90 - 30.0 * k);
        d.number(p, 90 - 30.0 * k, std::to_string(k));
    }
    d.leader(plan(bottom(-45), plan_y), 150, "n", false, Mark::divided_circle);
    d.arc({0, plan_y - L}, R, 180, 180);
    d.outline({{R, plan_y}, {R, plan_y - L}});
    d.outline({{-R, plan_y}, {-R, plan_y - L}});
    d.arc({L / 2, plan_y + E}, R, -90, 180);
    d.arc({-L / 2, plan_y + E}, R, 90, 180);
    d.outline({{-L / 2, plan_y + E + R}, {L / 2, plan_y + E + R}});
    d.outline({{-L / 2, plan_y + E - R}, {L / 2, plan_y + E - R}});
    d.centre_line({0, plan_y - L - R - 10}, {0, plan_y + E + R + 10});
    d.radius_dim({0, plan_y - L}, R, -45, "R");
    d.linear_dim({-L / 2 - R, plan_y}, {-L / 2 - R, plan_y + E}, Side::left, "E");
    const Zigzag z = zigzag(points(top, 0, 90, 3), points(bottom, 0, 90, 3));
    plan_rules(d, z, plan_y);

    std::vector<std::pair<Pt3, Pt3>> rules{{Pt3{0, E + R, H}, Pt3{0, R, 0}}};
    rules.insert(rules.end(), z.rules.begin(), z.rules.end());
    rules.push_back({top(90), Pt3{R, -L, 0}});
    std::vector<std::string> numbers{""};
    numbers.insert(numbers.end(), z.numbers.begin(), z.numbers.end());
    const auto flat = develop(d, rules, {L / 2 + R + 150, plan_y + 60}, 100, numbers);
    rule_letter(d, flat.front(), "h");
    rule_letter(d, flat[1], "a");
    rule_letter(d, flat[1 + z.b[1]], "b2");
    rule_letter(d, flat.back(), "c");
    return d;
}

// A round top D over an elliptic bottom with semi-axes A (across) and B
// (from front to back), H apart. A quarter developed by its a and b lines.
PartDrawing round_top_elliptic_bottom_connector()
{
    const double D = 200, A = 260, B = 170, H = 240;
    const double plan_y = -B - 90;
    PartDrawing d;
    const Curve top = [&](double t) { return Pt3{D / 2 * sin_deg(t), D / 2 * cos_deg(t), H}; };
    const Curve bottom = [&](double t) { return Pt3{A * sin_deg(t), B * cos_deg(t), 0}; };
    view(d, bottom, top, front);
    d.centre_line({0, -10}, {0, H + 10});
    d.linear_dim({-D / 2, H}, {D / 2, H}, Side::above, "D").as(Mark::diameter_dim);
    d.linear_dim({-A, 0}, {-D / 2, H}, Side::left, "H");

    d.ellipse({0, plan_y}, A, B);
    d.centre_cross({0, plan_y}, A);
    d.divided_circle({0, plan_y}, D, {.start = 90, .clockwise = true, .numbers = numbered(4), .letter_at = 0.6,
                                      .letter_degrees = -150});
    d.linear_dim({0, plan_y}, {A, plan_y}, Side::below, "A").clear_of(plan_y - B);
    d.linear_dim({0, plan_y}, {0, plan_y + B}, Side::left, "B").clear_of(-A);
    const Zigzag z = zigzag(points(top, 0, 90, 3), points(bottom, 0, 90, 3));
    develop_a_b(d, z, plan_y, {A + 130, plan_y - 40}, 100, 1, 1);
    return d;
}

// A round bottom D with a round side mouth d standing upright, its plane L
// from the bottom's axis and its centre H up. The half developed by its a
// and b lines; the side mouth is divided in N parts (side view), the bottom
// in N1 (plan).
PartDrawing round_side_mouth_round_bottom_connector()
{
    const double D = 300, d_top = 160, L = 300, H = 220;
    const double R = D / 2, r = d_top / 2, plan_y = -R - 150, side_x = L + 80 + r;
    PartDrawing d;
    const Curve bottom = [&](double t) { return Pt3{R * cos_deg(t), R * sin_deg(t), 0}; };
    const Curve top = [&](double t) { return Pt3{L, r * sin_deg(t), H - r * cos_deg(t)}; };
    view(d, bottom, top, front);
    d.centre_line({-10, H}, {L + 10, H});
    d.centre_line({0, -10}, {0, 40});
    d.linear_dim({-R, 0}, {R, 0}, Side::below, "D").as(Mark::diameter_dim);
    d.linear_dim({0, 0}, {L, H - r}, Side::below, "L", 2);
    d.linear_dim({L, 0}, {L, H}, Side::right, "H");

    // Side view: the side mouth's true circle, divided.
    d.divided_circle({side_x, H}, d_top, {.start = -90, .clockwise = true, .half = true, .numbers = numbered(7),
                                          .letter = "N", .letter_at = 0.1, .letter_degrees = -30});
    d.arc({side_x, H}, r, -90, 180, Line::hidden);
    d.diameter_dim({side_x, H}, d_top, 45, "d");

    d.divided_circle({0, plan_y}, D, {.half = true, .numbers = numbered(7), .letter = "N1", .letter_at = 0.6,
                                      .letter_degrees = 135});
    d.arc({0, plan_y}, R, 180, 180);
    d.outline({{L, plan_y - r}, {L, plan_y + r}});
    const Zigzag z = zigzag(points(top, 0, 180, 6), points(bottom, 0, 180, 6));
    develop_a_b(d, z, plan_y, {L + 140, plan_y - 60}, 95, 1, 3);
    return d;
}

// A round top r inclined at β to a round bottom R: the two mouth planes meet
// in a line L from the bottom's centre and L1 from the top's. The half
// developed by its a and b lines, the bottom divided in N.
PartDrawing round_oblique_top_round_bottom_connector()
{
    const double R = 150, beta = 30, r = 100, L = 420, L1 = 300;
    const double plan_y = -R - 140;
    PartDrawing d;
    const Curve bottom = [&](double t) { return Pt3{R * cos_deg(t), R * sin_deg(t), 0}; };
    const Curve top = [&](double t) {
        const double along_plane = L1 - r * cos_deg(t);  // from the meeting line, up the top's plane
        return Pt3{L - along_plane * cos_deg(beta), r * sin_deg(t), along_plane * sin_deg(beta)};
    };
    view(d, bottom, top, front);
    const Pt meet{L, 0};
    const Pt top_centre{L - L1 * cos_deg(beta), L1 * sin_deg(beta)};
    d.thin({front(top(0)), meet});
    d.thin({{R, 0}, meet});
    d.angle_dim(meet, 180 - beta, beta, 110, "β");
    d.centre_line({0, -10}, {0, 60});
    d.linear_dim({0, 0}, meet, Side::below, "L");
    d.aligned_dim(top_centre, meet, "L1", 1, true);

    d.divided_circle({0, plan_y}, 2 * R, {.half = true, .numbers = numbered(7), .letter = "N", .letter_at = 0.6,
                                          .letter_degrees = 135});
    d.arc({0, plan_y}, R, 180, 180);
    d.radius_dim({0, plan_y}, R, -60, "R");
    const Zigzag z = zigzag(points(top, 0, 180, 6), points(bottom, 0, 180, 6), true);
    plan_rules(d, z, plan_y);
    d.ellipse({top_centre.x, plan_y}, r * cos_deg(beta), r);
    d.radius_dim({top_centre.x, plan_y}, r, -90, "r");  // across the view, the top's radius shows true

    const auto flat = develop(d, z.rules, {L + 120, plan_y - 40}, 95, z.numbers);
    rule_letter(d, flat[z.a[2]], "a2");
    rule_letter(d, flat[z.b[3]], "b4");
    return d;
}

// A round top d over the section of a pipe D by a plane inclined at β, the
// top concentric with it, H above the section's centre. The half developed
// by its a and b lines, divided in N.
PartDrawing round_top_oblique_elliptic_bottom_connector()
{
    const double D = 300, beta = 20, d_top = 160, H = 260;
    const double R = D / 2, r = d_top / 2, plan_y = -R - 120;
    PartDrawing d;
    const Curve bottom = [&](double t) { return Pt3{R * cos_deg(t), R * sin_deg(t), R * cos_deg(t) * tan_deg(beta)}; };
    const Curve top = [&](double t) { return Pt3{r * cos_deg(t), r * sin_deg(t), H}; };
    view(d, bottom, top, front);
    d.centre_line({0, -R * tan_deg(beta) - 10}, {0, H + 10});
    const Pt low = front(bottom(180));
    // β between the section's line, produced past its low end, and a level line.
    d.thin({low, low - Pt{D * 0.45, 0}});
    d.thin({low, low - Pt{cos_deg(beta), sin_deg(beta)} * (D * 0.45)});
    d.angle_dim(low, 180, beta, D * 0.38, "β");
    d.linear_dim({-r, H}, {r, H}, Side::above, "d").as(Mark::diameter_dim);
    d.linear_dim({-R, 0}, {-r, H}, Side::left, "H").clear_of(-R);
    d.thin({{-R, 0}, {0, 0}});

    d.divided_circle({0, plan_y}, D, {.half = true, .numbers = numbered(7), .letter = "N", .letter_at = 0.6,
                                      .letter_degrees = 135});
    d.arc({0, plan_y}, R, 180, 180);
    d.circle({0, plan_y}, r);
    d.diameter_dim({0, plan_y}, D, -45, "D");
    const Zigzag z = zigzag(points(top, 0, 180, 6), points(bottom, 0, 180, 6), true);
    develop_a_b(d, z, plan_y, {R + 150, plan_y - 40}, 95, 2, 3);
    return d;
}

// A round top D over a square bottom L × L with rounded corners of radius r:
// each corner is part of an oblique cone, the sides plane. A quarter is
// developed: half a side's plane triangle (h), the corner's part, half the
// next side's.
PartDrawing round_top_rounded_square_bottom_connector()
{
    const double D = 220, H = 240, r = 70, L = 400;
    const double plan_y = -L / 2 - 90, c = L / 2 - r;
    PartDrawing d;
    const Curve top = [&](double t) { return Pt3{D / 2 * cos_deg(t), D / 2 * sin_deg(t), H}; };
    // The bottom's corner arcs and straight sides, by the top's parameter.
    const Curve bottom = [&](double t) {
        const double cx = cos_deg(t) >= 0 ? c : -c, cy = sin_deg(t) >= 0 ? c : -c;
        return Pt3{cx + r * cos_deg(t), cy + r * sin_deg(t), 0};
    };
    view(d, bottom, top, front);
    d.centre_line({0, -10}, {0, H + 10});
    d.linear_dim({-D / 2, H}, {D / 2, H}, Side::above, "D").as(Mark::diameter_dim);
    d.linear_dim({-L / 2, 0}, {-D / 2, H}, Side::left, "H");

    std::vector<Pt> rounded;
    for (int q = 0; q < 4; ++q)
        for (int k = 0; k <= 9; ++k) {
            const double t = 90.0 * q + 10.0 * k;
            rounded.push_back(plan(bottom(t), plan_y));
        }
    d.outline(rounded, true);
    d.divided_circle({0, plan_y}, D, {.numbers = numbered(4), .letter = "N", .letter_at = 0.62,
                                      .letter_degrees = -135});
    d.radius_dim({c, plan_y + c}, r, 45, "r").as(Mark::diameter_dim);
    d.linear_dim({-L / 2, plan_y - L / 2}, {L / 2, plan_y - L / 2}, Side::below, "L");
    d.linear_dim({L / 2, plan_y - c}, {L / 2, plan_y + c}, Side::right, "B");
    const Zigzag z = zigzag(points(top, 0, 90, 3), points(bottom, 0, 90, 3), true);
    plan_rules(d, z, plan_y);
    d.thin({plan(top(90), plan_y), {0, plan_y + L / 2}});

    // A quarter, from the middle of the right side round the corner to the middle of the far side.
    std::vector<std::pair<Pt3, Pt3>> rules{{top(0), Pt3{L / 2, 0, 0}}};
    rules.insert(rules.end(), z.rules.begin(), z.rules.end());
    rules.push_back({top(90), Pt3{0, L / 2, 0}});
    std::vector<std::string> numbers{""};
    numbers.insert(numbers.end(), z.numbers.begin(), z.numbers.end());
    const auto flat = develop(d, rules, {L / 2 + 140, plan_y - 60}, 95, numbers);
    rule_letter(d, flat.front(), "h");
    return d;
}

// A round top D, H above the axis of a pipe d, over a saddle W wide on the
// pipe. A quarter developed by its a and b lines, then the plane triangle
// down to the saddle's side; the top divided in N.
PartDrawing round_top_saddle_bottom_connector()
{
    const double D = 200, H = 300, d_pipe = 300, W = 240;
    const double R = D / 2, r = d_pipe / 2, W1 = W / 2, plan_y = -r - W1 - 90, side_x = r + 80 + W1;
    // The saddle reaches round the pipe to where the side faces touch it.
    const double beta1 = atan2_deg(R, H), beta2 = std::acos(r / std::sqrt(R * R + H * H)) * 180 / 3.1415926535;
    const double reach = beta1 + beta2;  // degrees of the pipe's arc from the top, each way
    PartDrawing d;
    const Curve top = [&](double t) { return Pt3{R * sin_deg(t), R * cos_deg(t), H}; };
    // The saddle's edges at y = ±W1 round the pipe, in step with the top's points.
    const Curve saddle = [&](double t) {
        const double u = std::remainder(t, 360.0);
        const bool near = std::fabs(u) <= 90;
        const double delta = reach * (near ? u : (u > 0 ? 180 - u : -180 - u)) / 90;
        return Pt3{r * sin_deg(delta), near ? W1 : -W1, r * cos_deg(delta)};
    };

    // Front view along the pipe: the pipe's circle, the connector on it.
    std::vector<Pt> body{front(saddle(90)), front(top(90)), front(top(270)), front(saddle(270))};
    d.outline(body);
    d.outline(projected(points(saddle, 0, 90, 18), front));
    d.outline(projected(points(saddle, 270, 90, 18), front));
    d.outline({front(top(90)), front(top(270))});
    d.circle({0, 0}, r);
    d.centre_cross({0, 0}, r);
    d.diameter_dim({0, 0}, d_pipe, -135, "d");
    d.linear_dim({-R, H}, {R, H}, Side::above, "D").as(Mark::diameter_dim);
    d.linear_dim({0, 0}, {-R, H}, Side::left, "H").clear_of(-r);

    // Side view: the saddle's width on the pipe.
    const auto on_side = [&](Pt3 p) { return Pt{side_x - p.y, p.z}; };
    view(d, saddle, top, on_side);
    d.outline({{side_x - W1 - 40, r}, {side_x + W1 + 40, r}});
    d.outline({{side_x - W1 - 40, -r}, {side_x + W1 + 40, -r}});
    d.centre_line({side_x - W1 - 40, 0}, {side_x + W1 + 40, 0});
    d.linear_dim(on_side(saddle(0)), on_side(saddle(180)), Side::below, "W").clear_of(-r);

    // Plan: the top divided, the saddle's outline.
    d.divided_circle({0, plan_y}, D, {.start = 90, .clockwise = true, .numbers = numbered(4), .letter = "N",
                                      .letter_at = 0.6, .letter_degrees = -150});
    const double x_edge = r * sin_deg(reach);
    d.outline({{-x_edge, plan_y - W1}, {x_edge, plan_y - W1}, {x_edge, plan_y + W1}, {-x_edge, plan_y + W1}}, true);
    const Zigzag z = zigzag(points(top, 0, 90, 3), points(saddle, 0, 90, 3), true);
    plan_rules(d, z, plan_y);

    auto rules = z.rules;
    rules.push_back({top(90), Pt3{x_edge, 0, r * cos_deg(reach)}});
    const auto flat = develop(d, rules, {side_x + W1 + 100, plan_y - 80}, 95, z.numbers);
    rule_letter(d, flat[z.a[2]], "a2");
    rule_letter(d, flat[z.b[0]], "b1");
    return d;
}

const DrawingEntry drawings[] = {
    {"oblong_top_round_bottom_connector", oblong_top_round_bottom_connector},
    {"round_top_oblong_bottom_connector", round_top_oblong_bottom_connector},
    {"oblong_top_round_bottom_eccentric_connector", oblong_top_round_bottom_eccentric_connector},
    {"oblong_top_oblong_bottom_turned_connector", oblong_top_oblong_bottom_turned_connector},
    {"round_top_elliptic_bottom_connector", round_top_elliptic_bottom_connector},
    {"round_side_mouth_round_bottom_connector", round_side_mouth_round_bottom_connector},
    {"round_oblique_top_round_bottom_connector", round_oblique_top_round_bottom_connector},
    {"round_top_oblique_elliptic_bottom_connector", round_top_oblique_elliptic_bottom_connector},
    {"round_top_rounded_square_bottom_connector", round_top_rounded_square_bottom_connector},
    {"round_top_saddle_bottom_connector", round_top_saddle_bottom_connector},
};

}  // namespace

std::span<const DrawingEntry> round_to_round_connector_drawings() { return drawings; }

}  // namespace sheet
