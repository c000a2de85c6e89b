// Pipe fittings built from cylinders and cones: multi-section elbows,
// equal-diameter tees with and without gussets, reducing tees and crosses,
// cone tees, cone branches and Y-shaped tees, developed over the equal
// divisions of their circles.
#pragma once

#include "core/page_description.h"

namespace sheet {

const WindowDesc& cylinder_cone_fitting_window();

// One compute procedure per page, in page order (page 15 has two).
void compute_three_section_parallel_mouth_equal_cylinder_elbow(const BoxTexts& boxes, ResultList& out);
void compute_two_section_any_angle_cone_elbow(const BoxTexts& boxes, ResultList& out);
void compute_two_section_right_angle_cylinder_cone_elbow(const BoxTexts& boxes, ResultList& out);
void compute_two_section_any_angle_cylinder_cone_elbow(const BoxTexts& boxes, ResultList& out);
void compute_two_section_any_angle_cone_cylinder_elbow(const BoxTexts& boxes, ResultList& out);
void compute_three_section_parallel_mouth_reducing_cylinder_cone_elbow(const BoxTexts& boxes, ResultList& out);
void compute_three_section_right_angle_reducing_cylinder_cone_elbow(const BoxTexts& boxes, ResultList& out);
void compute_equal_trouser_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_equal_cylinder_tee_with_oblique_branch(const BoxTexts& boxes, ResultList& out);
void compute_four_section_equal_right_angle_two_way_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_equal_y_shaped_gusset_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_equal_gusset_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_equal_orthogonal_gusset_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_t_shaped_equal_gusset_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_orthogonal_equal_cylinder_tee_with_gusset(const BoxTexts& boxes, ResultList& out);
void compute_reducing_oblique_offset_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_reducing_oblique_offset_cylinder_tee_right_angle(const BoxTexts& boxes, ResultList& out);
void compute_reducing_offset_cylinder_cross(const BoxTexts& boxes, ResultList& out);
void compute_orthogonal_cone_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_trouser_elliptic_cone_tee(const BoxTexts& boxes, ResultList& out);
void compute_cone_orthogonal_cylinder_branch(const BoxTexts& boxes, ResultList& out);
void compute_cylinder_main_three_cone_branch_cross(const BoxTexts& boxes, ResultList& out);
void compute_y_shaped_cone_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_y_shaped_cylinder_cone_tee(const BoxTexts& boxes, ResultList& out);

}  // namespace sheet
