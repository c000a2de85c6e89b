// Degrees and radians, with pi as the workshop formulas write it. Radians
// become degrees in two groupings that round differently; each formula keeps
// the one it is written with.
#pragma once

#include "core/conventions.h"

namespace sheet {

// degrees·π/180.
inline double radians(double degrees) { return degrees * pi / 180.0; }

// radians·180/π: the product first.
inline double degrees(double radians) { return radians * 180.0 / pi; }

// radians/π·180: the quotient first.
inline double degrees_pi_first(double radians) { return radians / pi * 180.0; }

}  // namespace sheet
