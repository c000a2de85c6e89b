// Surfaces that cannot be developed exactly and are laid out by gores, zones
// or strips: spherical heads and tanks, a toroidal head, helicoids and
// half-turn spiral ducts of rectangular section.
#pragma once

#include "core/page_description.h"

namespace sheet {

const WindowDesc& non_developable_surface_window();

void compute_hemispherical_head(const BoxTexts& boxes, ResultList& out);
void compute_spherical_tank(const BoxTexts& boxes, ResultList& out);
void compute_flat_top_toroidal_head(const BoxTexts& boxes, ResultList& out);
void compute_right_helicoid_between_two_cylinders(const BoxTexts& boxes, ResultList& out);
void compute_right_helicoid_between_cylinder_and_cone(const BoxTexts& boxes, ResultList& out);
void compute_oblique_helicoid_between_two_cylinders(const BoxTexts& boxes, ResultList& out);
void compute_rect_constant_section_half_turn_helix(const BoxTexts& boxes, ResultList& out);
void compute_rect_variable_section_half_turn_helix(const BoxTexts& boxes, ResultList& out);

}  // namespace sheet
