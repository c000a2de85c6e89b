// The five category windows of groups 11 to 15: pages with pictures and input
// boxes whose compute buttons have no calculation behind them.
#pragma once

#include "core/page_description.h"

namespace sheet {

const WindowDesc& cone_frustum_window();         // group 11
const WindowDesc& square_rect_frustum_window();  // group 12
const WindowDesc& section_steel_window();        // group 13
const WindowDesc& vessel_head_window();          // group 14
const WindowDesc& helix_window();                // group 15

}  // namespace sheet
