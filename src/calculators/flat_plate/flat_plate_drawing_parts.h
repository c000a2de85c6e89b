// Pieces shared by the drawings of the flat-plate windows: points of the part
// in space, their front view, plan and side view, and developments laid out
// face by face from the true lengths of the edges.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/part_drawing.h"

namespace sheet::flat_plate {

// A point of the part: x across the front view, y away from the viewer, z up.
using P3 = Pt3;

// Front view: x across, z up. Plan (first angle, below the front view): the
// far side towards the front view, seen from above, its centre at y0.
// Side view (left view, right of the front view): y across from x0, z up.
inline Pt front(P3 p) { return {p.x, p.z}; }
inline Pt plan(P3 p, double y0) { return {p.x, y0 + p.y}; }
inline Pt side(P3 p, double x0) { return {x0 - p.y, p.z}; }

// The band of faces between two rings of points (bottom[i] to top[i] is a
// fold line), laid out flat from the first fold line, bottom at `b0`, top
// in direction `degrees`, the faces following to its right. Each face is
// split into two triangles on bottom[i] - top[i + 1], or on top[i] -
// bottom[i + 1] where `top_first[i]` is set.
struct Band {
    std::vector<Pt> bottom, top;
    std::vector<bool> top_first;
};

inline Band develop(const std::vector<P3>& bottom, const std::vector<P3>& top, Pt b0, double degrees,
                    std::vector<bool> top_first = {})
{
    Band band;
    band.top_first = top_first;
    band.top_first.resize(bottom.size(), false);
    band.bottom.push_back(b0);
    band.top.push_back(polar(b0, distance(bottom[0], top[0]), degrees));
    for (std::size_t i = 0; i + 1 < bottom.size() && i + 1 < top.size(); ++i) {
        const Pt B = band.bottom[i], T = band.top[i];
        const bool same_top = distance(top[i], top[i + 1]) < 1e-9, same_bottom = distance(bottom[i], bottom[i + 1]) < 1e-9;
        Pt B1, T1;
        if (band.top_first[i]) {
            B1 = same_bottom ? B : third_corner(B, T, distance(bottom[i], bottom[i + 1]), distance(top[i], bottom[i + 1]), false);
            T1 = same_top ? T : third_corner(B1, T, distance(bottom[i + 1], top[i + 1]), distance(top[i], top[i + 1]), false);
        } else {
            T1 = same_top ? T : third_corner(B, T, distance(bottom[i], top[i + 1]), distance(top[i], top[i + 1]), false);
            B1 = same_bottom ? B : third_corner(B, T1, distance(bottom[i], bottom[i + 1]), distance(bottom[i + 1], top[i + 1]), false);
        }
        band.bottom.push_back(B1);
        band.top.push_back(T1);
    }
    return band;
}

// The line each face of the band was split on.
inline std::pair<Pt, Pt> diagonal(const Band& band, std::size_t face)
{
    return band.top_first[face] ? std::pair{band.top[face], band.bottom[face + 1]}
                                : std::pair{band.bottom[face], band.top[face + 1]};
}

// The same band laid out from its first top point `t0`, the first bottom
// point lying in direction `degrees` from it: a pyramid's faces fan about
// their apex.
inline Band develop_from_top(const std::vector<P3>& bottom, const std::vector<P3>& top, Pt t0, double degrees)
{
    return develop(bottom, top, polar(t0, distance(bottom[0], top[0]), degrees), degrees + 180);
}

// A pyramid's faces (base ring closed, its first point repeated at the end)
// fanned about their apex at `at`, hanging symmetrically below it.
inline Band pyramid_fan(const std::vector<P3>& base, P3 apex, Pt at)
{
    const std::vector<P3> top(base.size(), apex);
    const Band trial = develop_from_top(base, top, at, -90);
    const double sweep = std::fabs(direction_degrees(trial.bottom.back() - at) + 90 +
                                   (direction_degrees(trial.bottom.back() - at) < -90 ? 360 : 0));
    return develop_from_top(base, top, at, -90 - sweep / 2);
}

// The band turned so that the chord of its bottom edge runs along +x (the
// faces hanging below their top when they fan), then moved so that the top
// left corner of the box round it lies at `corner`.
inline Band levelled(const Band& band, Pt corner)
{
    const Pt chord = band.bottom.back() - band.bottom.front();
    const double c = chord.x / length(chord), s = -chord.y / length(chord);
    const auto turn = [&](Pt p) { return Pt{p.x * c - p.y * s, p.x * s + p.y * c}; };
    Band out;
    out.top_first = band.top_first;
    double left = 1e300, top = -1e300;
    for (const auto* ring : {&band.bottom, &band.top})
        for (const Pt& p : *ring) {
            const Pt q = turn(p);
            left = std::min(left, q.x);
            top = std::max(top, q.y);
        }
    for (const Pt& p : band.bottom)
        out.bottom.push_back(turn(p) - Pt{left, top} + corner);
    for (const Pt& p : band.top)
        out.top.push_back(turn(p) - Pt{left, top} + corner);
    return out;
}

// The band levelled with the middle of its top edge at `top_centre`.
inline Band levelled_centred(const Band& band, Pt top_centre)
{
    Band out = levelled(band, {});
    double right = -1e300;
    for (const auto* ring : {&out.bottom, &out.top})
        for (const Pt& p : *ring)
            right = std::max(right, p.x);
    return levelled(band, top_centre - Pt{right / 2, 0});
}

// The split lines of the faces given, thin.
inline void draw_diagonals(PartDrawing& d, const Band& band, std::initializer_list<std::size_t> faces)
{
    for (const std::size_t face : faces) {
        const auto [p, q] = diagonal(band, face);
        d.thin({p, q});
    }
}

// The letter of a face's split line, along it.
inline void mark_diagonal(PartDrawing& d, const Band& band, std::size_t face, const char* letter)
{
    const auto [p, q] = diagonal(band, face);
    d.aligned_dim(p, q, letter, 0);
}

// The developed band: its outline in the accent, the inner fold lines thin.
inline void draw_band(PartDrawing& d, const Band& band)
{
    std::vector<Pt> shape = band.bottom;
    for (auto it = band.top.rbegin(); it != band.top.rend(); ++it)
        if (shape.empty() || length(*it - shape.back()) > 1e-9)
            shape.push_back(*it);
    d.development(shape, true);
    for (std::size_t i = 1; i + 1 < band.bottom.size(); ++i)
        if (length(band.bottom[i] - band.top[i]) > 1e-9)
            d.thin({band.bottom[i], band.top[i]});
}

}  // namespace sheet::flat_plate
