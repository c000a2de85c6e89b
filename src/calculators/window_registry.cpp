// Which category windows the program has: one row per group.
#include "calculators/window_registry.h"

#include "calculators/cylinder_cone/cylinder_cone_fitting_window.h"
#include "calculators/flat_plate/flat_plate_component_window.h"
#include "calculators/flat_plate/flat_plate_fitting_window.h"
#include "calculators/plane_curved/plane_curved_intersection_window.h"
#include "calculators/plane_curved/plane_curved_plate_combination_window.h"
#include "calculators/single_section/elbow_and_tee_window.h"
#include "calculators/single_section/serpentine_pipe_window.h"
#include "calculators/single_section/single_section_pipe_window.h"
#include "calculators/transitions/non_developable_surface_window.h"
#include "calculators/transitions/round_to_round_connector_window.h"
#include "calculators/transitions/square_to_round_connector_window.h"
#include "core/catalogue.h"
#include "core/windows_without_calculations.h"

namespace sheet {

namespace {

using Describe = const WindowDesc& (*)();

// The position in this array is the group number, so the rows must keep the order of the
// catalogue's groups: group 8, for instance, opens square_to_round_connector_window. The rows are
// function pointers, so a description is fetched only when its group is asked for. A row too many
// fails to compile, but a missing one leaves a null pointer at the end, which window_description
// would call.
constexpr Describe windows[catalogue_group_count] = {
    single_section_pipe_window,
    elbow_and_tee_window,
    flat_plate_component_window,
    flat_plate_fitting_window,
    cylinder_cone_fitting_window,
    serpentine_pipe_window,
    plane_curved_plate_combination_window,
    plane_curved_intersection_window,
    square_to_round_connector_window,
    round_to_round_connector_window,
    non_developable_surface_window,
    cone_frustum_window,
    square_rect_frustum_window,
    section_steel_window,
    vessel_head_window,
    helix_window,
};

}  // namespace

const WindowDesc* window_description(int group)
{
    if (group < 0 || group >= catalogue_group_count)
        return nullptr;
    // Calls the row's function and passes on the address of the object it refers to, so that
    // object must outlive the call.
    return &windows[group]();
}

}  // namespace sheet
