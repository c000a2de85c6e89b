// The part drawings of the elbow and tee window, one function per page, each
// drawn in proportion from one set of dimensions written in it.
#include "core/part_drawing.h"

namespace sheet {

namespace {

const DrawingEntry drawings[] = {
    {"", nullptr},
};

}  // namespace

std::span<const DrawingEntry> elbow_and_tee_drawings() { return std::span(drawings).subspan(1); }

}  // namespace sheet
