#include "core/arc_offsets.h"

#include <cmath>

#include "core/conventions.h"

namespace sheet {

namespace {

// The calculator's variables, kept for the whole run like a category window's.
struct Variables {
    Single R, L, a, h;
    Single H0;  // from the arc's centre to the chord
    Whole N;    // steps over half the chord
    Whole k;    // step index
};

Variables v;

const InputBox inputs[] = {
    {"半径R", "编辑框1", {}, {16, 16, 80, 32}, {104, 16, 96, 32}},
    {"弦长L", "编辑框2", {}, {16, 56, 80, 32}, {104, 56, 96, 32}},
    {"等分数N", "编辑框4", {}, {16, 96, 80, 32}, {104, 96, 96, 32}},
};

}  // namespace

std::span<const InputBox> arc_offset_inputs() { return inputs; }

void arc_offsets(const BoxTexts& boxes, ResultList& out)
{
    v.R = boxes.number("编辑框1");
    v.L = boxes.number("编辑框2");
    v.N = boxes.number("编辑框4");
    v.a = v.L / v.N / 2.0;
    out.add("a=", v.a);
    v.H0 = std::sqrt(v.R * v.R - v.L * v.L / 4.0);
    v.k = 0;
    run_table(out, v.N, [&] {
        v.h = std::sqrt(v.R * v.R - ((v.k * v.a) * v.k) * v.a) - v.H0;
        out.add_series("h", v.k, "=", v.h);
        v.k = v.k + 1;
    });
}

}  // namespace sheet
