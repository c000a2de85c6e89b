// The part drawings of the flat-plate fitting window, one function per page,
// each drawn in proportion from one set of dimensions written in it: front
// view with its side view or plan, and the developments of the sections
// laid out from the true lengths the page computes.
#include <cmath>

#include "calculators/flat_plate/flat_plate_drawing_parts.h"
#include "core/part_drawing.h"

namespace sheet {

namespace {

const DrawingEntry drawings[] = {
    {"", nullptr},
};

}  // namespace

std::span<const DrawingEntry> flat_plate_fitting_drawings() { return std::span(drawings).subspan(1); }

}  // namespace sheet
