// Every window's part drawings, found by part identifier. It lists the
// drawings files of all windows, so it stands atop calculators/, beside the
// window registry, and the vocabulary in core/ knows nothing of it.
#pragma once

#include <span>
#include <string_view>

#include "core/part_drawing.h"

namespace sheet {

// The drawing of a part, built once on first use; nullptr for an identifier
// no drawings file lists.
const PartDrawing* part_drawing(std::string_view part_id);

// Each window's drawings file defines one of these tables.
std::span<const DrawingEntry> single_section_pipe_drawings();
std::span<const DrawingEntry> elbow_and_tee_drawings();
std::span<const DrawingEntry> serpentine_pipe_drawings();
std::span<const DrawingEntry> frustum_and_vessel_head_drawings();
std::span<const DrawingEntry> section_steel_and_helix_drawings();
std::span<const DrawingEntry> cylinder_cone_fitting_drawings();
std::span<const DrawingEntry> plane_curved_intersection_drawings();
std::span<const DrawingEntry> plane_curved_plate_combination_drawings();
std::span<const DrawingEntry> non_developable_surface_drawings();
std::span<const DrawingEntry> round_to_round_connector_drawings();
std::span<const DrawingEntry> square_to_round_connector_drawings();
std::span<const DrawingEntry> flat_plate_component_drawings();
std::span<const DrawingEntry> flat_plate_fitting_drawings();

}  // namespace sheet
