/*
 * Keeps a page's box texts, lays its inputs on a two-column grid and chooses which page and
 * compute button apply. Lookups are linear scans that stop at the first match.
 */
#include "core/page_description.h"

namespace sheet {

void BoxTexts::set(std::string box, std::string text)
{
    for (auto& [name, value] : texts_)
        if (name == box) {
            value = std::move(text);
            return;
        }
    texts_.emplace_back(std::move(box), std::move(text));
}

// The view points into the stored string, so use it before the next set(), which may overwrite or
// move that string.
std::string_view BoxTexts::text(std::string_view box) const
{
    for (const auto& [name, value] : texts_)
        if (name == box)
            return value;
    return {};
}

std::vector<InputBox> grid_inputs(std::initializer_list<Field> fields, const InputGrid& grid)
{
    std::vector<InputBox> inputs;
    int cell = 0;
    for (const Field& f : fields) {
        const GridColumn& col = grid.columns[cell % 2];
        // Two cells share a row: with the default spacing, cell 3 is in the right column at 32 +
        // 32 * 1 = 64.
        const int top = grid.first_top + grid.row_step * (cell / 2);
        inputs.push_back({f.label, f.box, {}, {col.label_left, top, col.label_width, grid.height},
                          {col.box_left, top, col.box_width, grid.height}, grid.font});
        ++cell;
    }
    return inputs;
}

int select_requested_page(const WindowDesc& window, int current_group, int current_item)
{
    int page = window.designed_page;
    for (int k = 0; k < static_cast<int>(window.pages.size()); ++k)
        if (current_item == k && current_group == window.group)
            page = k;
    return page;
}

const ButtonDesc* first_compute_button(const PageDesc& page)
{
    for (const auto& b : page.buttons)
        if (b.role == ButtonRole::Compute)
            return &b;
    return nullptr;
}

}  // namespace sheet
