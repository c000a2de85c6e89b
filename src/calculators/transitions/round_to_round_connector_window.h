// Transition pieces joining round, oblong, elliptic, rounded-square and
// saddle-shaped mouths, developed by triangulation: the true lengths of the
// lines between division points of the two mouths.
#pragma once

#include "core/page_description.h"

namespace sheet {

const WindowDesc& round_to_round_connector_window();

void compute_oblong_top_round_bottom_connector(const BoxTexts& boxes, ResultList& out);
void compute_round_top_oblong_bottom_connector(const BoxTexts& boxes, ResultList& out);
void compute_oblong_top_round_bottom_eccentric_connector(const BoxTexts& boxes, ResultList& out);
void compute_oblong_top_oblong_bottom_turned_connector(const BoxTexts& boxes, ResultList& out);
void compute_round_top_elliptic_bottom_connector(const BoxTexts& boxes, ResultList& out);
void compute_round_side_mouth_round_bottom_connector(const BoxTexts& boxes, ResultList& out);
void compute_round_oblique_top_round_bottom_connector(const BoxTexts& boxes, ResultList& out);
void compute_round_top_oblique_elliptic_bottom_connector(const BoxTexts& boxes, ResultList& out);
void compute_round_top_rounded_square_bottom_connector(const BoxTexts& boxes, ResultList& out);
void compute_round_top_saddle_bottom_connector(const BoxTexts& boxes, ResultList& out);

}  // namespace sheet
