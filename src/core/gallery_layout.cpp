#include "core/gallery_layout.h"

#include <initializer_list>
#include <vector>

#include "core/catalogue.h"
#include "core/conventions.h"

namespace sheet {

namespace {

// Every item of the groups, in this group order and in catalogue order within a group.
std::vector<TileRef> tiles_of(std::initializer_list<int> group_order)
{
    std::vector<TileRef> tiles;
    for (int g : group_order) {
        const auto items = part_catalogue()[static_cast<std::size_t>(g)].items;
        for (int k = 0; k < static_cast<int>(items.size()); ++k)
            tiles.push_back({g, k});
    }
    return tiles;
}

struct TileGrid {
    int per_row, left, top, column_step, row_step;
};

TileGrid grid_of(Gallery gallery)
{
    return gallery == Gallery::QuickSelect ? TileGrid{11, 9, 9, 99, 130} : TileGrid{10, 8, 16, 99, 128};
}

}  // namespace

std::span<const TileRef> gallery_tiles(Gallery gallery)
{
    // The elbows and tees lead the first gallery, ahead of the single-section pipes.
    static const std::vector<TileRef> first = tiles_of({1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10});
    static const std::vector<TileRef> second = tiles_of({11, 12, 13, 14, 15});
    return gallery == Gallery::QuickSelect ? first : second;
}

Rect designed_tile_picture(Gallery gallery, int tile)
{
    const TileGrid g = grid_of(gallery);
    const int column = tile % g.per_row;
    const int row = tile / g.per_row;
    return {g.left + g.column_step * column, g.top + g.row_step * row, 100, 100};
}

std::string_view tile_caption(const TileRef& tile)
{
    const CatalogueItem* item = catalogue_item(tile.group, tile.item);
    if (!item)
        return {};
    return item->gallery_caption.empty() ? item->title : item->gallery_caption;
}

QuickSelectWindowLayout init_quick_select_window(int sw, int sh)
{
    QuickSelectWindowLayout l;
    l.window = {0, 0, sw, sh - 30};
    l.canvas = {1, 1, sw - 23, 1576};
    l.scroll_bar = {l.canvas.width, 1, 22, sh - 63};
    return l;
}

QuickSelectTileLayout layout_quick_select_tiles(int main_width, int main_height)
{
    QuickSelectTileLayout l;
    l.main_width = main_width;
    l.main_height = main_height;
    if (l.main_width < 800)
        l.main_width = 800;
    else if (l.main_height < 600)
        l.main_height = 600;
    l.tile_width = trunc_to_int32(l.main_width / 11.5);
    // Each column starts one pixel inside the right edge of the one before,
    // read from that column's top control as it was just placed.
    l.column_left[0] = 9;
    for (std::size_t c = 0; c + 1 < l.column_left.size(); ++c)
        l.column_left[c + 1] = l.column_left[c] + l.tile_width - 1;
    return l;
}

int quick_select_canvas_top(int position) { return 8 - position; }

WheelStep on_quick_select_wheel(int position, int notches)
{
    if (position >= quick_select_scroll_max)
        return {std::nullopt, 860};
    // The canvas follows the position read before the wheel moves it.
    return {quick_select_canvas_top(position), trunc_to_int32(position - 10.0 * notches)};
}

int take_wheel_notches(int& pending, int angle_delta)
{
    pending += angle_delta;
    const int notches = pending / 120;
    pending -= notches * 120;
    return notches;
}

}  // namespace sheet
