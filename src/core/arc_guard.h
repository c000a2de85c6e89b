// Arcsine and arccosine that accept arguments up to 1e-7 outside [-1, 1] and
// give 0 for anything further out (and for NaN).
#pragma once

namespace sheet {

double arcsin_or_zero(double x);
double arccos_or_zero(double x);

}  // namespace sheet
