// Serpentine pipes of equal diameter: a three-section elbow from the offsets
// of its centre line, a right-angle three-section elbow and a five-section tee.
#pragma once

#include "core/page_description.h"

namespace sheet {

const WindowDesc& serpentine_pipe_window();

void compute_three_section_equal_serpentine_elbow(const BoxTexts& boxes, ResultList& out);
void compute_three_section_equal_right_angle_serpentine_elbow(const BoxTexts& boxes, ResultList& out);
void compute_five_section_equal_serpentine_tee(const BoxTexts& boxes, ResultList& out);

}  // namespace sheet
