// Flat-plate ducts, columns and pyramids meeting curved plates: square and
// rectangular ducts on cylinders and a cone, a small cylinder into a V-topped
// cylinder, round pipes on square columns and square pyramids, and a
// rectangular duct crossing a right cone.
#pragma once

#include "core/page_description.h"

namespace sheet {

const WindowDesc& plane_curved_intersection_window();

void compute_cylinder_orthogonal_two_section_rect_elbow(const BoxTexts& boxes, ResultList& out);
void compute_small_cylinder_into_v_shaped_top_large_cylinder(const BoxTexts& boxes, ResultList& out);
void compute_square_pipe_orthogonal_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_rect_pipe_oblique_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_rect_pipe_offset_oblique_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_square_pipe_orthogonal_cone(const BoxTexts& boxes, ResultList& out);
void compute_twisted_45_square_pipe_orthogonal_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_round_pipe_orthogonal_square_column_tee(const BoxTexts& boxes, ResultList& out);
void compute_round_pipe_oblique_square_column_tee(const BoxTexts& boxes, ResultList& out);
void compute_inverted_square_pyramid_orthogonal_cylinder_tee(const BoxTexts& boxes, ResultList& out);
void compute_cylinder_orthogonal_square_pyramid(const BoxTexts& boxes, ResultList& out);
void compute_cylinder_level_square_pyramid(const BoxTexts& boxes, ResultList& out);
void compute_cylinder_offset_square_pyramid(const BoxTexts& boxes, ResultList& out);
void compute_cylinder_oblique_square_pyramid(const BoxTexts& boxes, ResultList& out);
void compute_rect_pipe_transverse_right_cone(const BoxTexts& boxes, ResultList& out);

}  // namespace sheet
