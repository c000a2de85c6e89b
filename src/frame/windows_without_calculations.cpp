#include "frame/windows_without_calculations.h"

namespace sheet {

const WindowDesc& cone_frustum_window()
{
    static const WindowDesc w{"ConeFrustumWindow", "圆锥台", 11, {50, 50, 868, 512}, "高级选择夹1", {0, 0, 864, 480}, {}, 2, {}};
    return w;
}
const WindowDesc& square_rect_frustum_window() { return cone_frustum_window(); }
const WindowDesc& section_steel_window() { return cone_frustum_window(); }
const WindowDesc& vessel_head_window() { return cone_frustum_window(); }
const WindowDesc& helix_window() { return cone_frustum_window(); }

}  // namespace sheet
