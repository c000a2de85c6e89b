// The part drawings of the single-section pipe window, one function per page,
// each drawn in proportion from one set of dimensions written in it.
#include <cmath>

#include "core/part_drawing.h"

namespace sheet {

namespace {

// A cylinder cut obliquely: front view with the cut at φ to the axis and the
// wall t, the half plan divided below it, and the development to the right
// on the same baseline. f is measured from the line at height H, where the
// cut crosses the axis; up to 90° on the inner skin (r), beyond on the outer (r1).
PartDrawing oblique_cut_cylinder()
{
    const double D = 300, H = 300, phi = 60, t = 10, R = D / 2;
    const double r = (R - t) / tan_deg(phi), r1 = R / tan_deg(phi);
    PartDrawing d;

    // Front view: the pipe, its inner skin hidden, the axis running past the cut.
    d.outline({{-R, 0}, {R, 0}, {R, H + r1}, {-R, H - r1}}, true);
    d.hidden({{R - t, 0}, {R - t, H + (R - t) / tan_deg(phi)}});
    d.hidden({{-R + t, 0}, {-R + t, H - (R - t) / tan_deg(phi)}});
    d.centre_line({0, 0}, {0, H + r1 + 40});
    d.angle_dim({0, H}, 90 - phi, phi, 75, "φ");
    d.thin({{0, H}, {R, H}});  // where the cut crosses the axis: f is measured from here
    d.linear_dim({R, 0}, {R, H}, Side::right, "H");
    d.linear_dim({-R, H - r1}, {R, H + r1}, Side::above, "D").as(Mark::diameter_dim);
    d.thickness({-R + t / 2, 40}, 200);

    // Half plan below, divided from the long side; generators rise from it.
    const double plan_y = -R - 70;
    const auto points = d.divided_circle({0, plan_y}, D, {.parts = 12, .clockwise = true, .half = true, .letter_at = 0.3, .letter_degrees = -60});
    std::vector<std::pair<Pt, Pt>> lines;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double x = points[k].x;
        d.projector({x, plan_y}, {x, 0});
        if (k > 0 && k + 1 < points.size() && std::fabs(x) > 1e-6)  // the middle one lies on the axis
            lines.push_back({{x, 0}, {x, H + x / tan_deg(phi)}});
    }
    d.generators(lines);

    // Development at the mean diameter, on the front view's baseline.
    const double L = (D - t) * 3.1415926535, gap = 150;
    d.strip({.origin = {R + gap, 0},
             .length = L,
             .height = [&](double u) {
                 const double c = cos_deg(360 * u);
                 return H + (c > 0 ? r : r1) * c;
             },
             .parts = 12,
             .symmetric = true,
             .length_letter = "L",
             .datum = H,
             .ordinate_letter = "f",
             .ordinate_at = 11});
    d.linear_dim({R + gap, H}, {R + gap, H + r}, Side::left, "r");
    d.linear_dim({R + gap + L / 2, H}, {R + gap + L / 2, H - r1}, Side::right, "r1", 0.6);
    return d;
}

const DrawingEntry drawings[] = {
    {"oblique_cut_cylinder", oblique_cut_cylinder},
};

}  // namespace

std::span<const DrawingEntry> single_section_pipe_drawings() { return drawings; }

}  // namespace sheet
