// The part drawings of the plane and curved intersection window, one function
// per page, each drawn in proportion from one set of dimensions written in it.
#include <cmath>

#include "core/part_drawing.h"

namespace sheet {

namespace {

const DrawingEntry drawings[] = {
    {"", nullptr},
};

}  // namespace

std::span<const DrawingEntry> plane_curved_intersection_drawings() { return std::span(drawings).subspan(1); }

}  // namespace sheet
