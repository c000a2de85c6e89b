// The two picture galleries as data and arithmetic: which part type each tile
// stands for, where the tiles were designed, and how the first gallery fits
// itself to the screen, follows its scroll bar and answers the mouse wheel.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "core/page_description.h"

namespace sheet {

enum class Gallery {
    QuickSelect,   // groups 0 to 10, 11 tiles a row, scrolled
    QuickSelect2,  // groups 11 to 15, 10 tiles a row, fixed
};

// The part type a tile opens: item `item` of catalogue group `group`.
struct TileRef {
    int group = 0;
    int item = 0;
    friend bool operator==(const TileRef&, const TileRef&) = default;
};

// Tiles in reading order, row by row, left to right.
std::span<const TileRef> gallery_tiles(Gallery gallery);

// The designed place of a tile's 100 x 100 picture.
Rect designed_tile_picture(Gallery gallery, int tile);

// The caption label under a picture: 32 high, its top one pixel inside the
// picture's bottom edge.
inline Rect tile_caption_rect(const Rect& picture) { return {picture.left, picture.top + 99, picture.width, 32}; }

// The caption under a tile: the item's gallery caption, else its title.
std::string_view tile_caption(const TileRef& tile);

// Every tile shows the hand pointer over its picture, except this one of the
// first gallery, which keeps the default pointer.
inline constexpr int quick_select_plain_pointer_tile = 20;

// The first gallery's scroll bar runs from 0 to this position.
inline constexpr int quick_select_scroll_max = 870;

// The first gallery laid over the screen (sw x sh): the window, its canvas
// 画板1 and the scroll bar 纵向滚动条1 at the canvas's right edge.
struct QuickSelectWindowLayout {
    Rect window;
    Rect canvas;
    Rect scroll_bar;
};
QuickSelectWindowLayout init_quick_select_window(int screen_width, int screen_height);

// The tile widths and column lefts, worked from the main window's size. The
// main window is first held to at least 800 wide or else 600 high (one of the
// two at most), and the result says what it becomes.
struct QuickSelectTileLayout {
    int main_width = 0;
    int main_height = 0;
    int tile_width = 0;                // of every picture and caption label
    std::array<int, 11> column_left{};  // column 0 keeps its designed 9
};
QuickSelectTileLayout layout_quick_select_tiles(int main_width, int main_height);

// The canvas's top for a scroll bar position.
int quick_select_canvas_top(int position);

// One wheel event of `notches` (positive away from the user) at scroll
// position `position`: the canvas's new top (none: it stays where it is) and
// the scroll bar's new position, before the bar clamps it to its range.
struct WheelStep {
    std::optional<int> canvas_top;
    int position = 0;
};
WheelStep on_quick_select_wheel(int position, int notches);

// Whole wheel notches in the angle deltas received so far (120 eighths of a
// degree each); what is left of a notch stays pending for the next event, so
// a fine-grained wheel or a touchpad also scrolls.
int take_wheel_notches(int& pending, int angle_delta);

}  // namespace sheet
