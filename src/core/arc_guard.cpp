/*
 * Computes the arcsine as atan(x/√(1 − x²)) and the arccosine as half_pi minus that arcsine.
 */
#include "core/arc_guard.h"

#include <cmath>

#include "core/conventions.h"

namespace sheet {

double arcsin_or_zero(double x)
{
    if (less(x - (-1.0), -1e-7) || greater(x - 1.0, 1e-7))
        return 0.0;
    const double t = x * x;
    const double u = 1.0 - t;
    const double s = std::sqrt(u);
    // At x = ±1 this is ±infinity, which atan turns into ±π/2.
    const double q = x / s;
    return std::atan(q);
}

double arccos_or_zero(double x)
{
    if (greater(x - 1.0, 1e-7) || less(x - (-1.0), -1e-7))
        return 0.0;
    return half_pi - arcsin_or_zero(x);
}

}  // namespace sheet
