// Which category windows the program has: one row per group.
#include "calculators/single_section/elbow_and_tee_window.h"
#include "calculators/single_section/serpentine_pipe_window.h"
#include "calculators/single_section/single_section_pipe_window.h"
#include "frame/page_description.h"
#include "frame/windows_without_calculations.h"

namespace sheet {

namespace {

using Describe = const WindowDesc& (*)();

constexpr Describe windows[16] = {
    single_section_pipe_window,
    elbow_and_tee_window,
    nullptr,  // 2 FlatPlateComponentWindow
    nullptr,  // 3 FlatPlateFittingWindow
    nullptr,  // 4 CylinderConeFittingWindow
    serpentine_pipe_window,
    nullptr,  // 6 PlaneCurvedPlateCombinationWindow
    nullptr,  // 7 PlaneCurvedIntersectionWindow
    nullptr,  // 8 SquareToRoundConnectorWindow
    nullptr,  // 9 RoundToRoundConnectorWindow
    nullptr,  // 10 NonDevelopableSurfaceWindow
    cone_frustum_window,
    square_rect_frustum_window,
    section_steel_window,
    vessel_head_window,
    helix_window,
};

}  // namespace

const WindowDesc* window_description(int group)
{
    if (group < 0 || group >= 16 || windows[group] == nullptr)
        return nullptr;
    return &windows[group]();
}

}  // namespace sheet
