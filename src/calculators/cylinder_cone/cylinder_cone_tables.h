// What the compute files of the cylinder and cone fitting window share: the
// degree conversions of its elbow pages and the table over the
// equal divisions of a circle.
#pragma once

#include "core/conventions.h"
#include "core/result_lines.h"

namespace sheet::cylinder_cone {

inline double radians(double degrees) { return degrees * pi / 180.0; }
// The elbow pages show an angle kept in radians this way.
inline double shown_degrees(double radians) { return radians / pi * 180.0; }

// A table over a circle cut into `divisions` equal parts: the window's step
// and k are set afresh, the pass count is taken once from the real `passes`,
// the body gets the division's angle in degrees (step·k formed in double, so
// an angle a hair off 90 is not rounded onto it) and k grows by one after
// every pass.
template <class Variables, class Body>
void division_table(Variables& v, ResultList& out, double divisions, double passes, Body&& body)
{
    v.step = 360.0 / divisions;
    v.k = 0.0;
    run_table(out, passes, [&] {
        body(v.step * v.k);
        v.k = v.k + 1.0;
    });
}

}  // namespace sheet::cylinder_cone
