// Transition pieces from a round (or oblong) mouth to a square or rectangular
// one, developed by triangulation: the true lengths of the lines from the
// corners of the rectangular mouth to the division points of the round one.
#pragma once

#include "core/page_description.h"

namespace sheet {

const WindowDesc& square_to_round_connector_window();

void compute_round_top_square_bottom_connector(const BoxTexts& boxes, ResultList& out);
void compute_round_top_rect_bottom_connector(const BoxTexts& boxes, ResultList& out);
void compute_round_top_rect_bottom_eccentric_connector(const BoxTexts& boxes, ResultList& out);
void compute_rect_top_round_bottom_connector(const BoxTexts& boxes, ResultList& out);
void compute_oblong_top_rect_bottom_connector(const BoxTexts& boxes, ResultList& out);
void compute_round_top_rect_oblique_bottom_connector(const BoxTexts& boxes, ResultList& out);
void compute_round_top_rect_side_bottom_connector(const BoxTexts& boxes, ResultList& out);
void compute_rect_oblique_top_round_side_bottom_connector(const BoxTexts& boxes, ResultList& out);
void compute_oblique_round_top_square_bottom_connector(const BoxTexts& boxes, ResultList& out);
void compute_rect_oblique_top_oblong_side_bottom_connector(const BoxTexts& boxes, ResultList& out);
void compute_round_top_rect_bottom_two_section_elbow(const BoxTexts& boxes, ResultList& out);
void compute_round_top_square_bottom_trouser_tee(const BoxTexts& boxes, ResultList& out);

}  // namespace sheet
