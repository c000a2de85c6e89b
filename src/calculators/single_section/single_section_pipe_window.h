// Parts made of one curved sheet: cylinders and cones cut obliquely or
// joining two mouths, developed over the equal divisions of their circle.
#pragma once

#include "core/page_description.h"

namespace sheet {

const WindowDesc& single_section_pipe_window();

void compute_oblique_cut_cylinder(const BoxTexts& boxes, ResultList& out);
void compute_oblique_cut_elliptic_cylinder(const BoxTexts& boxes, ResultList& out);
void compute_parallel_round_mouth_elliptic_cylinder_connector(const BoxTexts& boxes, ResultList& out);
void compute_truncated_right_cone(const BoxTexts& boxes, ResultList& out);
void compute_oblique_cut_right_cone(const BoxTexts& boxes, ResultList& out);
void compute_right_elliptic_cone(const BoxTexts& boxes, ResultList& out);
void compute_parallel_round_mouth_oblique_elliptic_cone(const BoxTexts& boxes, ResultList& out);

}  // namespace sheet
