// Elbows, hoppers, connectors and tees of flat plate with square or
// rectangular mouths: true lengths of edges and diagonals for their lay-out.
#pragma once

#include "core/page_description.h"

namespace sheet {

// Hands out a read-only reference, so the caller neither owns nor frees the description, and the
// object behind it has to outlive the call.
const WindowDesc& flat_plate_fitting_window();

// This and the fourteen functions below share one signature, so a single function pointer type
// fits them all; the texts come in read-only, and with no return value the results go back through
// out.
void compute_two_section_right_angle_rect_elbow(const BoxTexts& boxes, ResultList& out);
void compute_square_hopper(const BoxTexts& boxes, ResultList& out);
void compute_two_section_right_angle_square_elbow(const BoxTexts& boxes, ResultList& out);
void compute_two_section_rect_mouth_oblique_hopper(const BoxTexts& boxes, ResultList& out);
void compute_two_section_square_any_angle_elbow(const BoxTexts& boxes, ResultList& out);
void compute_three_section_rect_connector(const BoxTexts& boxes, ResultList& out);
void compute_three_section_right_angle_turned_rect_elbow(const BoxTexts& boxes, ResultList& out);
void compute_three_section_right_angle_rect_mouth_connector(const BoxTexts& boxes, ResultList& out);
void compute_three_section_staggered_rect_mouth_connector(const BoxTexts& boxes, ResultList& out);
void compute_four_section_varying_right_angle_elbow(const BoxTexts& boxes, ResultList& out);
// Differs from compute_three_section_right_angle_turned_rect_elbow only in word order; with
// identical signatures, swapping the two still compiles.
void compute_right_angle_turned_three_section_rect_elbow(const BoxTexts& boxes, ResultList& out);
void compute_square_mouth_trouser_tee(const BoxTexts& boxes, ResultList& out);
void compute_rect_mouth_trouser_tee(const BoxTexts& boxes, ResultList& out);
void compute_square_mouth_right_angle_tee(const BoxTexts& boxes, ResultList& out);
void compute_rect_mouth_fork_tee(const BoxTexts& boxes, ResultList& out);

}  // namespace sheet
