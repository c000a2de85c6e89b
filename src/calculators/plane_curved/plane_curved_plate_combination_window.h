// Plates of plane and curved parts joined: square connectors with rounded
// corners, arched and transverse arched elbows, an oblong elbow and two
// oblong tees, developed from their typed dimensions.
#pragma once

#include "core/page_description.h"

namespace sheet {

const WindowDesc& plane_curved_plate_combination_window();

void compute_single_round_corner_square_connector(const BoxTexts& boxes, ResultList& out);
void compute_rounded_square_connector(const BoxTexts& boxes, ResultList& out);
void compute_two_section_arched_elbow(const BoxTexts& boxes, ResultList& out);
void compute_three_section_right_angle_arched_elbow(const BoxTexts& boxes, ResultList& out);
void compute_four_section_right_angle_arched_elbow(const BoxTexts& boxes, ResultList& out);
void compute_two_section_transverse_arched_elbow(const BoxTexts& boxes, ResultList& out);
void compute_three_section_right_angle_transverse_arched_elbow(const BoxTexts& boxes, ResultList& out);
void compute_four_section_right_angle_oblong_elbow(const BoxTexts& boxes, ResultList& out);
void compute_right_angle_oblong_tee(const BoxTexts& boxes, ResultList& out);
void compute_parallel_mouth_oblong_trouser_tee(const BoxTexts& boxes, ResultList& out);

}  // namespace sheet
