// Parts made of flat plate: pyramids, tapered ducts, prism ducts and square
// connectors, laid out from the true lengths of their edges and diagonals.
#pragma once

#include "core/page_description.h"

namespace sheet {

// Declares the interface of one calculator window: an accessor lends a read-only reference to the
// window's description, and the compute functions read the box texts through a const reference and
// hand everything back through `out`, since they return nothing.
const WindowDesc& flat_plate_component_window();

// This signature is repeated down to the last function, so one function pointer type fits them
// all, and exchanging two of them by mistake still compiles.
void compute_regular_triangular_pyramid(const BoxTexts& boxes, ResultList& out);
void compute_regular_square_pyramid(const BoxTexts& boxes, ResultList& out);
void compute_regular_hexagonal_pyramid(const BoxTexts& boxes, ResultList& out);
void compute_square_frustum(const BoxTexts& boxes, ResultList& out);
void compute_rect_frustum(const BoxTexts& boxes, ResultList& out);
void compute_oblique_bottom_square_frustum(const BoxTexts& boxes, ResultList& out);
void compute_oblique_top_rect_prism(const BoxTexts& boxes, ResultList& out);
void compute_rect_turned_connector(const BoxTexts& boxes, ResultList& out);
// Overloading could not separate this from compute_oblique_bottom_square_frustum, as the parameter
// types are equal; only the longer name does.
void compute_oblique_bottom_square_frustum_by_face_angle(const BoxTexts& boxes, ResultList& out);
void compute_oblique_top_square_frustum(const BoxTexts& boxes, ResultList& out);
void compute_top_twisted_45_square_frustum(const BoxTexts& boxes, ResultList& out);
void compute_top_twisted_45_connector(const BoxTexts& boxes, ResultList& out);
void compute_square_mouth_right_angle_connector(const BoxTexts& boxes, ResultList& out);
void compute_square_mouth_oblique_hopper(const BoxTexts& boxes, ResultList& out);
void compute_square_mouth_right_angle_eccentric_connector(const BoxTexts& boxes, ResultList& out);

}  // namespace sheet
