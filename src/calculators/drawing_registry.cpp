#include "calculators/drawing_registry.h"

#include <memory>
#include <vector>

namespace sheet {

const PartDrawing* part_drawing(std::string_view part_id)
{
    struct Built {
        std::string_view part_id;
        std::unique_ptr<PartDrawing> drawing;
    };
    static std::vector<Built> built;
    for (const auto& b : built)
        if (b.part_id == part_id)
            return b.drawing.get();
    for (const auto table : {single_section_pipe_drawings(), elbow_and_tee_drawings(), serpentine_pipe_drawings()})
        for (const auto& entry : table)
            if (entry.part_id == part_id) {
                built.push_back({entry.part_id, std::make_unique<PartDrawing>(entry.draw())});
                return built.back().drawing.get();
            }
    return nullptr;
}

}  // namespace sheet
