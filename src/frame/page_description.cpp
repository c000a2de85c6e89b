#include "frame/page_description.h"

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

std::string_view BoxTexts::text(std::string_view box) const
{
    for (const auto& [name, value] : texts_)
        if (name == box)
            return value;
    return {};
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
