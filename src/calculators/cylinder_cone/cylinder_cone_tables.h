// The table the elbow pages of the cylinder and cone fitting window run over
// the equal divisions of a circle.
#pragma once

#include "core/division_table.h"

namespace sheet::cylinder_cone {

// A table over a circle cut into `divisions` equal parts: the window's step
// is set afresh and its k counts the divisions from 0.
template <class Variables, class Body>
void division_table(Variables& v, ResultList& out, double divisions, double passes, Body&& body)
{
    v.step = DivisionStep(360.0, divisions);
    sheet::division_table(out, v.step, v.k, passes, body);
}

}  // namespace sheet::cylinder_cone
