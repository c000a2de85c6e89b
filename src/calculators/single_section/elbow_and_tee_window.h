// Round-pipe elbows and tees: two-section and multi-section elbows of equal
// diameter, equal-diameter and Y tees, two reducing tees and a tapered elbow.
#pragma once

#include "core/page_description.h"

namespace sheet {

const WindowDesc& elbow_and_tee_window();

void compute_two_section_equal_cylinder_elbow(const BoxTexts& boxes, ResultList& out);
void compute_two_section_equal_any_angle_elbow(const BoxTexts& boxes, ResultList& out);
void compute_multi_section_equal_right_angle_cylinder_elbow(const BoxTexts& boxes, ResultList& out);
void compute_multi_section_equal_any_angle_cylinder_elbow(const BoxTexts& boxes, ResultList& out);
void compute_equal_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_equal_y_shaped_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_reducing_orthogonal_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_reducing_oblique_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_tapered_elbow(const BoxTexts& boxes, ResultList& out);

}  // namespace sheet
