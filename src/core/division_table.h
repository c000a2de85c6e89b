// The table over the equal divisions of a circle, or of an arc of it, that
// every window's series of lines runs through.
#pragma once

#include <type_traits>

#include "core/conventions.h"
#include "core/result_lines.h"

namespace sheet {

// The angle of division k in degrees: the stored step times the index, formed
// in double, so an angle a hair off 90 is not rounded onto it.
inline double division_angle(double step, double k) { return step * k; }

// A table over divisions `step` degrees apart. The index k (a calculation
// variable of the window) starts at `first` and grows by one after every
// pass; the pass count is taken once from the real `passes`. The body gets
// division k's angle, unless it takes none and forms its own (as tables
// over the chords between divisions k and k + 1 do).
template <class Index, class Body>
void division_table(ResultList& out, const Single& step, Index& k, double first, double passes, Body&& body)
{
    k = first;
    run_table(out, passes, [&] {
        if constexpr (std::is_invocable_v<Body&, double>)
            body(division_angle(step, k));
        else
            body();
        k = k + 1.0;
    });
}

// The same table with k starting at 0.
template <class Index, class Body>
void division_table(ResultList& out, const Single& step, Index& k, double passes, Body&& body)
{
    division_table(out, step, k, 0.0, passes, body);
}

}  // namespace sheet
