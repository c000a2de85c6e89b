// The fixed catalogue of the 172 part types in 16 groups. Item k of group g is
// page k of group g's category window.
#pragma once

#include <span>
#include <string_view>

namespace sheet {

struct CatalogueItem {
    std::string_view title;     // as the category menu lists it
    std::string_view tab_title; // as its page's tab shows it
    std::string_view tooltip;   // mostly empty
    std::string_view gallery_caption = {};  // empty: the title
    std::string_view report_title = {};     // empty: the tab title
};

struct CatalogueGroup {
    std::string_view title;
    std::string_view subtitle;
    std::string_view window_class;  // the category window the group opens
    std::span<const CatalogueItem> items;
};

inline constexpr int catalogue_group_count = 16;

std::span<const CatalogueGroup> part_catalogue();

// The item of group g, index k; nullptr when there is none.
const CatalogueItem* catalogue_item(int group, int item);

}  // namespace sheet
