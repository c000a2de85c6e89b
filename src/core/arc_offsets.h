// The arc-height calculator: for an arc of radius R over a chord of length L,
// the height of the arc above the chord at N equal steps a from the chord's
// midpoint, for marking the arc out point by point.
#pragma once

#include <span>

#include "core/page_description.h"

namespace sheet {

// The calculator's three edit boxes, each with the caption of the button that
// serves as its label (the buttons 按钮1, 按钮2 and 按钮4 have no handler).
std::span<const InputBox> arc_offset_inputs();

// The click of 画弧线计算: reads R (编辑框1), L (编辑框2) and N (编辑框4) and
// APPENDS "a=", then "h0=", "h1=", ... to `out`, which the window keeps for
// as long as it is open, so each press adds its lines below the earlier ones.
void arc_offsets(const BoxTexts& boxes, ResultList& out);

}  // namespace sheet
