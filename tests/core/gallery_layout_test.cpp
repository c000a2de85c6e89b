// The picture galleries' tile tables and the first gallery's layout, scroll
// and wheel arithmetic.
#include <gtest/gtest.h>

#include <string>

#include "core/catalogue.h"
#include "core/gallery_layout.h"

using namespace sheet;

TEST(GalleryTiles, GroupsInGalleryOrderItemsInCatalogueOrder)
{
    EXPECT_EQ(gallery_tiles(Gallery::QuickSelect).size(), 127u);
    EXPECT_EQ(gallery_tiles(Gallery::QuickSelect2).size(), 45u);
    // The first and last tile of each group's run: groups 1, 2, 3, 0, 4 to 10
    // in the first gallery, 11 to 15 in the second.
    constexpr Gallery first = Gallery::QuickSelect;
    constexpr Gallery second = Gallery::QuickSelect2;
    struct {
        Gallery gallery;
        int tile, group, item;
    } const rows[] = {
        {first, 0, 1, 0},     {first, 8, 1, 8},     {first, 9, 2, 0},    {first, 20, 2, 11},
        {first, 23, 2, 14},   {first, 24, 3, 0},    {first, 38, 3, 14},  {first, 39, 0, 0},
        {first, 45, 0, 6},    {first, 46, 4, 0},    {first, 68, 4, 22},  {first, 69, 5, 0},
        {first, 71, 5, 2},    {first, 72, 6, 0},    {first, 77, 6, 5},   {first, 81, 6, 9},
        {first, 82, 7, 0},    {first, 96, 7, 14},   {first, 97, 8, 0},   {first, 108, 8, 11},
        {first, 109, 9, 0},   {first, 118, 9, 9},   {first, 119, 10, 0}, {first, 126, 10, 7},
        {second, 0, 11, 0},   {second, 3, 11, 3},   {second, 4, 12, 0},  {second, 9, 12, 5},
        {second, 10, 13, 0},  {second, 27, 13, 17}, {second, 28, 14, 0}, {second, 38, 14, 10},
        {second, 39, 15, 0},  {second, 44, 15, 5},
    };
    for (const auto& r : rows)
        EXPECT_EQ(gallery_tiles(r.gallery)[static_cast<std::size_t>(r.tile)], (TileRef{r.group, r.item}))
            << (r.gallery == first ? "first" : "second") << " tile " << r.tile;
}

TEST(GalleryTiles, DesignedPlacesInReadingOrder)
{
    EXPECT_EQ(designed_tile_picture(Gallery::QuickSelect, 0), (Rect{9, 9, 100, 100}));
    EXPECT_EQ(designed_tile_picture(Gallery::QuickSelect, 77), (Rect{9 + 99 * 0, 9 + 130 * 7, 100, 100}));
    EXPECT_EQ(designed_tile_picture(Gallery::QuickSelect, 126), (Rect{9 + 99 * 5, 9 + 130 * 11, 100, 100}));
    EXPECT_EQ(designed_tile_picture(Gallery::QuickSelect2, 44), (Rect{8 + 99 * 4, 16 + 128 * 4, 100, 100}));
    EXPECT_EQ(tile_caption_rect({8, 16, 100, 100}), (Rect{8, 115, 100, 32}));
}

TEST(GalleryTiles, TwentyOneCaptionsDifferFromTheTitles)
{
    struct Row {
        Gallery gallery;
        int tile;
        const char* caption;
    };
    const Row rows[] = {
        {Gallery::QuickSelect, 0, "两节等径直角圆柱弯头"},
        {Gallery::QuickSelect, 1, "两节等径任意角圆柱弯头"},
        {Gallery::QuickSelect, 11, "正六棱锥"},
        {Gallery::QuickSelect, 23, "方口直角偏心连接管 "},
        {Gallery::QuickSelect, 34, "直角换向三节矩形口弯管"},
        {Gallery::QuickSelect, 66, "圆柱主管接三锥支管四通管"},
        {Gallery::QuickSelect, 77, "两节横拱形弯管"},
        {Gallery::QuickSelect, 83, "小圆柱管直叉V形顶大圆柱管"},
        {Gallery::QuickSelect2, 1, "钝角锐角斜圆锥台"},
        {Gallery::QuickSelect2, 4, "断面呈折线形板料"},
        {Gallery::QuickSelect2, 6, "正方连接管料计算"},
        {Gallery::QuickSelect2, 8, "两端口平行单偏心方锥管"},
        {Gallery::QuickSelect2, 9, "带圆角矩形盒料计算"},
        {Gallery::QuickSelect2, 21, "槽钢圈切角计算"},
        {Gallery::QuickSelect2, 28, "整料压制平顶清角封头坯料直径计算"},
        {Gallery::QuickSelect2, 29, "整料压制平顶圆角封头坯料直径计算"},
        {Gallery::QuickSelect2, 31, "整料压制球缺封头坯料直径计算"},
        {Gallery::QuickSelect2, 32, "整料压制球缺直边封头坯料直径计算"},
        {Gallery::QuickSelect2, 34, "整料压制直边半球形封头坯料直径"},
        {Gallery::QuickSelect2, 37, "整料压制标准椭圆封头坯料直径"},
        {Gallery::QuickSelect2, 38, "瓜瓣球形封头料"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(tile_caption(gallery_tiles(r.gallery)[static_cast<std::size_t>(r.tile)]), r.caption)
            << "tile " << r.tile;

    // Every other tile shows its item's title.
    int differing = 0;
    for (Gallery g : {Gallery::QuickSelect, Gallery::QuickSelect2})
        for (const TileRef& t : gallery_tiles(g))
            differing += tile_caption(t) != catalogue_item(t.group, t.item)->title;
    EXPECT_EQ(differing, 21);
}

TEST(QuickSelectLayout, FitsTheScreen)
{
    const QuickSelectWindowLayout l = init_quick_select_window(1024, 768);
    EXPECT_EQ(l.window, (Rect{0, 0, 1024, 738}));
    EXPECT_EQ(l.canvas, (Rect{1, 1, 1001, 1576}));
    EXPECT_EQ(l.scroll_bar, (Rect{1001, 1, 22, 705}));
}

TEST(QuickSelectLayout, TilesFromTheMainWindowsWidth)
{
    const QuickSelectTileLayout l = layout_quick_select_tiles(1024, 743);
    EXPECT_EQ(l.main_width, 1024);
    EXPECT_EQ(l.main_height, 743);
    EXPECT_EQ(l.tile_width, 89);  // 1024 / 11.5 = 89.04
    const std::array<int, 11> lefts = {9, 97, 185, 273, 361, 449, 537, 625, 713, 801, 889};
    EXPECT_EQ(l.column_left, lefts);
}

TEST(QuickSelectLayout, HoldsTheMainWindowToAMinimumWidthOrElseHeight)
{
    struct {
        int width, height, new_width, new_height, tile_width;
    } const rows[] = {
        {700, 500, 800, 500, 69},   // too narrow: widened, the low height left alone
        {1024, 500, 1024, 600, 89}, // wide enough but too low: raised
        {800, 600, 800, 600, 69},   // 800 / 11.5 = 69.57
        {1920, 1055, 1920, 1055, 166},
    };
    for (const auto& r : rows) {
        const QuickSelectTileLayout l = layout_quick_select_tiles(r.width, r.height);
        EXPECT_EQ(l.main_width, r.new_width) << r.width << "x" << r.height;
        EXPECT_EQ(l.main_height, r.new_height) << r.width << "x" << r.height;
        EXPECT_EQ(l.tile_width, r.tile_width) << r.width << "x" << r.height;
        EXPECT_EQ(l.column_left[10], 9 + 10 * (r.tile_width - 1)) << r.width << "x" << r.height;
    }
}

TEST(QuickSelectScroll, WheelMovesTenPerNotchAndBouncesBackFromTheEnd)
{
    struct {
        int position, notches;
        std::optional<int> canvas_top;
        int new_position;
    } const rows[] = {
        {0, -1, 8, 10},        // towards the user: down the tiles
        {500, 2, -492, 480},   // away from the user: back up
        {869, -1, -861, 879},  // the bar itself clamps to 870
        {870, -1, std::nullopt, 860},
        {870, 3, std::nullopt, 860},
        {900, 1, std::nullopt, 860},
    };
    for (const auto& r : rows) {
        const WheelStep s = on_quick_select_wheel(r.position, r.notches);
        EXPECT_EQ(s.canvas_top, r.canvas_top) << r.position << " " << r.notches;
        EXPECT_EQ(s.position, r.new_position) << r.position << " " << r.notches;
    }
}

TEST(QuickSelectScroll, PartNotchesAddUpToWholeOnes)
{
    int pending = 0;
    EXPECT_EQ(take_wheel_notches(pending, 60), 0);
    EXPECT_EQ(take_wheel_notches(pending, 60), 1);
    EXPECT_EQ(take_wheel_notches(pending, 240), 2);
    EXPECT_EQ(take_wheel_notches(pending, -150), -1);
    EXPECT_EQ(take_wheel_notches(pending, -90), -1);
    EXPECT_EQ(pending, 0);
}
