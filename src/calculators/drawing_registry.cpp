/*
 * Looks a part's drawing up by identifier, first among those already built, then in the windows'
 * tables in listed order, keeping what it builds for later calls.
 */
#include "calculators/drawing_registry.h"

#include <memory>
#include <vector>

namespace sheet {

namespace {

// The drawings files, one per window.
using DrawingTable = std::span<const DrawingEntry> (*)();
const DrawingTable drawing_tables[] = {
    single_section_pipe_drawings,
    elbow_and_tee_drawings,
    serpentine_pipe_drawings,
    frustum_and_vessel_head_drawings,
    section_steel_and_helix_drawings,
    cylinder_cone_fitting_drawings,
    plane_curved_intersection_drawings,
    plane_curved_plate_combination_drawings,
    non_developable_surface_drawings,
    round_to_round_connector_drawings,
    square_to_round_connector_drawings,
    flat_plate_component_drawings,
    flat_plate_fitting_drawings,
};

}  // namespace

const PartDrawing* part_drawing(std::string_view part_id)
{
    struct Built {
        std::string_view part_id;
        // Held by pointer so that addresses already handed out stay valid when the vector grows.
        std::unique_ptr<PartDrawing> drawing;
    };
    static std::vector<Built> built;
    for (const auto& b : built)
        if (b.part_id == part_id)
            return b.drawing.get();
    for (const DrawingTable table : drawing_tables)
        for (const auto& entry : table())
            if (entry.part_id == part_id) {
                // The key kept is the table entry's view, not the caller's, whose text may not
                // outlive the call.
                built.push_back({entry.part_id, std::make_unique<PartDrawing>(entry.draw())});
                return built.back().drawing.get();
            }
    // A miss is not remembered: asking again walks the tables again.
    return nullptr;
}

}  // namespace sheet
