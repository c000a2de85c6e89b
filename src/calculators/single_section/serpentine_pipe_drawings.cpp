// The part drawings of the serpentine pipe window, one function per page, each
// drawn in proportion from one set of dimensions written in it.
#include "core/part_drawing.h"

namespace sheet {

namespace {

const DrawingEntry drawings[] = {
    {"", nullptr},
};

}  // namespace

std::span<const DrawingEntry> serpentine_pipe_drawings() { return std::span(drawings).subspan(1); }

}  // namespace sheet
