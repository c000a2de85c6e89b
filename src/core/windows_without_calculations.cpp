/*
 * Builds the fixed descriptions of five windows from compact tables that list only names and
 * captions. Each accessor passes its table to lay_out_window, which calls lay_out_page per page to
 * work out every rectangle from the window's tab area, so the tables carry no control coordinates.
 * The result sits in a function-local static: the first call builds it and later calls return a
 * reference to the same object. Page order matters, because a page's position in the table picks
 * its picture name.
 */
#include "core/windows_without_calculations.h"

#include <array>

namespace sheet {

namespace {

// One page as listed: its controls' names and captions, without geometry.
struct Field {
    // Filled by position in the tables: the text shown first, then the name of the edit box it
    // belongs to. Swapping the two still compiles, as both are string views.
    std::string_view label, box;
};
// The name comes first and identifies the control; the caption may repeat between pages, as calc
// does.
struct Button {
    std::string_view name, caption;
};
// Exists only while a window is being built. Its views point at string literals, so the characters
// outlive the temporary tables.
struct PageRow {
    std::string_view part_id;
    std::string_view list;  // empty: the page has no result list
    // Placed left to right in this order; a page may list at most max_buttons before the row
    // outgrows its column.
    std::vector<Button> buttons;
    std::vector<Field> inputs;  // top to bottom
};

// Values that belong to the whole window. Only tab_rect takes part in the layout; geometry, group
// and designed_page pass through unchanged.
struct WindowRow {
    std::string_view class_name, title;
    int group;
    Rect geometry, tab_rect;
    // In each table below this value is smaller than the number of pages, for example 17 in the
    // window with 18 pages. Keep that true when removing or reordering pages.
    int designed_page;
};

constexpr std::string_view calc = "计算";

// Picture box k of a window is named after its page, counted from 1.
constexpr std::array<std::string_view, 18> picture_names = {
    "图片框1",  "图片框2",  "图片框3",  "图片框4",  "图片框5",  "图片框6",
    "图片框7",  "图片框8",  "图片框9",  "图片框10", "图片框11", "图片框12",
    "图片框13", "图片框14", "图片框15", "图片框16", "图片框17", "图片框18",
};

// Page layout, in the window's frame: a column at the left holds the labelled
// boxes one per row, the buttons in a row beneath them and the result list
// down to the bottom; the picture fills the rest of the tab control.
constexpr int edge_margin = 16;   // left, right and bottom
constexpr int top_margin = 40;    // clears the tab bar
constexpr int gap = 8;
// Distance from the top of one row to the top of the next. It must exceed row_height, and the
// difference of 8 is the visible space between rows.
constexpr int row_pitch = 30;
constexpr int row_height = 22;
constexpr int label_width = 160;  // "两端中心径点间垂直距离h" at 9 pt
constexpr int button_width = 100; // "折成直角计算" at 9 pt
constexpr int button_height = 26;
// Sets the column width and is not checked against the tables. A fourth button would start at x =
// 340 in a tab at 0 and reach into the picture, which starts at 348.
constexpr int max_buttons = 3;
// 3 * 100 + 2 * 8 = 316, so a full row of buttons spans the column exactly.
constexpr int column_width = max_buttons * button_width + (max_buttons - 1) * gap;
// What the label leaves over: 316 - 160 - 8 = 148. A wider label therefore narrows the boxes,
// while the picture stays where it is.
constexpr int box_width = column_width - label_width - gap;

// Works down the column with y as a running cursor, so inputs, buttons and list must be placed in
// that order. Example: tab {0, 0, 864, 480} with five inputs puts the boxes at y = 40 to 160, the
// buttons at 198 and the list at 232 with height 464 - 232 = 232.
PageDesc lay_out_page(const PageRow& row, std::size_t index, const Rect& tab)
{
    const int left = tab.left + edge_margin;
    const int bottom = tab.bottom() - edge_margin;
    int y = tab.top + top_margin;

    PageDesc page{row.part_id, {}, {}, {}};
    for (const auto& f : row.inputs) {
        // Label and box share y and height so that they line up. The third value is left empty.
        page.inputs.push_back({f.label, f.box, {}, {left, y, label_width, row_height},
                               {left + label_width + gap, y, box_width, row_height}});
        y += row_pitch;
    }
    // Added to the space already left by row_pitch, so the buttons start 16 below the last box.
    y += gap;
    int x = left;
    for (const auto& b : row.buttons) {
        page.buttons.push_back({b.name, b.caption, {x, y, button_width, button_height}, ButtonRole::Compute, nullptr});
        x += button_width + gap;
    }
    // Done once for the whole row, since all buttons share one y.
    y += button_height + gap;
    // The list takes whatever height remains, so each added input costs it 30. The longest page
    // here has eight inputs: in a tab 576 high its list starts at 322 and keeps 560 - 322 = 238.
    if (!row.list.empty())
        page.list = ListDesc{row.list, {left, y, column_width, bottom - y}};

    // Depends on the column width alone, so the picture has the same place and size on all pages
    // of a window. For a tab 864 by 480 it starts at 348 and measures 500 by 424.
    const int picture_left = left + column_width + edge_margin;
    const Rect picture{picture_left, tab.top + top_margin, tab.right() - edge_margin - picture_left,
                       bottom - tab.top - top_margin};
    // The index counts from 0 while the names count from 1. at() throws std::out_of_range for a
    // nineteenth page, so picture_names must grow before a window does.
    page.picture = {picture_names.at(index), picture, picture.width, picture.height};
    return page;
}

// Keeps the pages in table order and hands each its index for the picture name.
WindowDesc lay_out_window(const WindowRow& w, const std::vector<PageRow>& rows)
{
    // The tab control has the same name in all five windows, and the page list starts empty for
    // the loop to fill.
    WindowDesc desc{w.class_name, w.title, w.group, w.geometry, "高级选择夹1", w.tab_rect, {}, w.designed_page, {}};
    for (std::size_t k = 0; k < rows.size(); ++k)
        desc.pages.push_back(lay_out_page(rows[k], k, w.tab_rect));
    return desc;
}

}  // namespace

// The reference stays valid until static objects are destroyed at exit. Initialization is
// thread-safe, and if it throws, the next call tries again.
const WindowDesc& cone_frustum_window()
{
    // Control numbers need not follow page order: the third page uses 列表框4 and 按钮3, yet its
    // picture is 图片框3 by position. Moving a page changes its picture name but not its other names.
    static const WindowDesc w = lay_out_window(
        {"ConeFrustumWindow", "圆锥台", 11, {50, 50, 868, 512}, {0, 0, 864, 480}, 2},
        {
            {"right_angle_oblique_cone_frustum", "列表框1", {{"按钮1", calc}},
             {{"大端外径D", "编辑框1"}, {"小端外径d", "编辑框2"}, {"锥台高h", "编辑框3"},
              {"板厚δ", "编辑框4"}, {"大端圆周等分n", "编辑框5"}}},
            {"obtuse_acute_oblique_cone_frustum", "列表框2", {{"按钮2", calc}},
             {{"大端外径D", "编辑框6"}, {"小端外径d", "编辑框7"}, {"两端中心径点间垂直距离h", "编辑框8"},
              {"两端口偏心距b", "编辑框9"}, {"板厚δ", "编辑框10"}, {"圆周等分数n", "编辑框11"}}},
            {"flanged_right_cone", "列表框4", {{"按钮3", calc}},
             {{"弧中半径n1", "编辑框20"}, {"大端内半径m1", "编辑框21"}, {"折边区间夹角w", "编辑框22"},
              {"不记直边锥体高H", "编辑框23"}, {"板厚δ", "编辑框24"}, {"直边高h1", "编辑框25"},
              {"小端内半径n", "编辑框31"}}},
            {"cone_outer_stiffening_ring", "列表框5", {{"按钮4", calc}},
             {{"主锥大端内径D", "编辑框26"}, {"主锥小端内径d", "编辑框27"},
              {"主锥外皮间垂直距离h", "编辑框28"}, {"中径R1", "编辑框29"}, {"中径R2", "编辑框30"},
              {"锥体厚度δ1", "编辑框32"}, {"环体厚度δ2", "编辑框33"}}},
        });
    return w;
}

const WindowDesc& square_rect_frustum_window()
{
    // The first page fills the button row: x = 16, 124 and 232, the last ending at 332, the
    // column's right edge. Some labels, such as "里皮长l1 ", end in a space, which an exact text
    // match has to include.
    static const WindowDesc w = lay_out_window(
        {"SquareRectFrustumWindow", "方矩锥管", 12, {50, 50, 946, 599}, {0, 0, 941, 566}, 5},
        {
            {"folded_section_plate", "列表框5",
             {{"按钮5", "折成直角计算"}, {"按钮8", "任意角计算"}, {"按钮7", "双直角计算"}},
             {{"里皮长l1 ", "编辑框18"}, {"里皮长l2", "编辑框19"}, {"板厚δ", "编辑框20"},
              {"扳折角度α", "编辑框21"}, {"里皮长l3", "编辑框27"}}},
            {"straight_curved_section_plate", "列表框6", {{"按钮6", calc}},
             {{"里皮长l1 ", "编辑框22"}, {"里皮长l2", "编辑框23"}, {"板厚δ", "编辑框24"},
              {"扳折角度α", "编辑框25"}, {"内皮弯曲半径r", "编辑框26"}}},
            {"square_connector", "列表框1", {{"按钮1", calc}},
             {{"里皮长a1 ", "编辑框1"}, {"管体高H", "编辑框2"}, {"板厚δ", "编辑框3"}}},
            {"parallel_ends_eccentric_square_pipe", "列表框2", {{"按钮2", calc}},
             {{"偏心距e", "编辑框4"}, {"里皮高H", "编辑框5"}, {"里皮长a1", "编辑框6"}, {"板厚δ", "编辑框7"}}},
            {"parallel_ends_single_eccentric_square_frustum", "列表框3", {{"按钮3", calc}},
             {{"偏心距e", "编辑框8"}, {"上里皮边长b", "编辑框9"}, {"下里皮边长a", "编辑框10"},
              {"里皮高H", "编辑框11"}, {"板厚δ", "编辑框12"}}},
            {"rounded_rect_box", "列表框4", {{"按钮4", calc}},
             {{"圆角半径r", "编辑框13"}, {"盒料高H", "编辑框14"}, {"外皮长a", "编辑框15"},
              {"外皮宽b", "编辑框16"}, {"板厚δ", "编辑框17"}}},
        });
    return w;
}

const WindowDesc& section_steel_window()
{
    // Uses all 18 entries of picture_names. Box numbers often run out of order within a page,
    // because the rows follow the order on screen; each name still occurs once per window.
    static const WindowDesc w = lay_out_window(
        {"SectionSteelWindow", "型钢", 13, {50, 50, 950, 646}, {0, 0, 944, 616}, 17},
        {
            {"inner_bent_channel_rect_frame", "列表框1", {{"按钮1", calc}},
             {{"槽钢宽h", "编辑框1"}, {"平均腿厚t", "编辑框2"}, {"外皮长a", "编辑框3"},
              {"外皮长c", "编辑框4"}, {"折弯角数n", "编辑框5"}}},
            {"outer_bent_angle_rect_frame", "列表框2", {{"按钮2", calc}},
             {{"里皮长a", "编辑框7"}, {"里皮长c", "编辑框8"}, {"角（槽）钢宽b", "编辑框10"},
              {"平均腿厚t", "编辑框6"}, {"折弯角数n", "编辑框9"}}},
            {"inner_outer_bent_mixed_angle_rect_frame", "列表框3", {{"按钮3", calc}},
             {{"外皮长a", "编辑框12"}, {"外皮长c", "编辑框14"}, {"外皮长d", "编辑框16"},
              {"外皮长m", "编辑框17"}, {"外皮长e", "编辑框18"}, {"角钢宽b", "编辑框13"},
              {"平均腿厚t", "编辑框11"}}},
            {"inner_bent_angle_regular_polygon_frame", "列表框4", {{"按钮4", calc}},
             {{"外皮长a", "编辑框20"}, {"角钢宽b", "编辑框21"}, {"平均腿厚t", "编辑框19"},
              {"正多边形边数n", "编辑框22"}}},
            {"outer_bent_angle_regular_polygon_frame", "列表框5", {{"按钮5", calc}},
             {{"外皮长a", "编辑框24"}, {"角钢宽b", "编辑框25"}, {"平均腿厚t", "编辑框23"},
              {"正多边形边数n", "编辑框26"}}},
            {"cylinder_helical_stair_triangle_bracket", "列表框6", {{"按钮6", calc}},
             {{"外皮长a", "编辑框28"}, {"外皮长c", "编辑框30"}, {"外皮长d", "编辑框31"},
              {"外皮长e", "编辑框32"}, {"角钢宽b", "编辑框29"}, {"平均腿厚t", "编辑框27"},
              {"β", "编辑框33"}}},
            {"inner_bent_angle_rounded_rect_frame", "列表框7", {{"按钮7", calc}},
             {{"外皮长a", "编辑框35"}, {"外皮长c", "编辑框37"}, {"角钢宽b", "编辑框36"},
              {"平均腿厚t", "编辑框34"}}},
            {"in_shell_section_steel_length_and_notch", "列表框8", {{"按钮8", calc}},
             {{"筒内径R2", "编辑框38"}, {"附着圆管外径D", "编辑框39"}, {"b1角钢宽b1", "编辑框41"},
              {"b1角钢腿厚t1", "编辑框40"}, {"b2角钢宽b2", "编辑框43"}, {"b2角钢腿厚t2", "编辑框42"},
              {"h", "编辑框44"}}},
            {"conical_roof_stiffening_angle", "列表框9", {{"按钮9", calc}},
             {{"顶盖大端半径R", "编辑框45"}, {"顶盖上口管外皮半径r", "编辑框46"}, {"角钢宽b", "编辑框47"},
              {"斜度", "编辑框48"}}},
            {"inner_bent_rounded_equilateral_triangle_frame", "列表框10", {{"按钮10", calc}},
             {{"a", "编辑框49"}, {"b", "编辑框50"}, {"t", "编辑框51"}, {"重心距离Z0", "编辑框52"},
              {"r", "编辑框53"}}},
            {"inner_bent_angle_any_angle_triangle_frame", "列表框11", {{"按钮11", calc}},
             {{"a", "编辑框54"}, {"c", "编辑框55"}, {"β2", "编辑框56"}, {"t", "编辑框57"},
              {"b", "编辑框58"}}},
            {"channel_ring_corner_cut", "列表框12", {{"按钮12", calc}},
             {{"圈外径R", "编辑框60"}, {"槽钢大面宽h", "编辑框59"}}},
            {"inner_outer_bent_channel_ring", "列表框13", {{"按钮13", calc}},
             {{"内圈外径D1", "编辑框61"}, {"重心距Z0", "编辑框62"}, {"外圈内径D2", "编辑框63"}}},
            {"inner_outer_bent_angle_ring", "列表框14", {{"按钮14", calc}},
             {{"角钢圈外径D1", "编辑框64"}, {"重心距Z0", "编辑框65"}, {"角钢圈内径D2", "编辑框66"}}},
            {"inner_outer_bent_unequal_leg_angle_ring", "列表框15", {{"按钮15", calc}},
             {{"内角钢圈外径D1", "编辑框67"}, {"长边重心距Y0", "编辑框68"}, {"外角钢圈内径D2", "编辑框69"}}},
            {"flat_bent_channel_ring", "列表框16", {{"按钮16", calc}},
             {{"圈内径D", "编辑框71"}, {"大面宽h", "编辑框70"}}},
            {"flat_bent_i_beam_ring", "列表框17", {{"按钮17", calc}},
             {{"圈内径D", "编辑框73"}, {"工字钢高h", "编辑框72"}}},
            {"edge_bent_i_beam_ring", "列表框18", {{"按钮18", calc}},
             {{"圈内径D", "编辑框75"}, {"小面宽b", "编辑框74"}}},
        });
    return w;
}

// No page of this window has a result list.
const WindowDesc& vessel_head_window()
{
    // The {} in second place is the empty list name, so lay_out_page skips the list. The eleventh
    // page shows that numbers can have gaps: its button is 按钮12, its picture 图片框11.
    static const WindowDesc w = lay_out_window(
        {"VesselHeadWindow", "封头", 14, {50, 50, 900, 621}, {0, 0, 897, 589}, 10},
        {
            {"flat_top_sharp_corner_head_blank", {}, {{"按钮1", calc}},
             {{"D1", "编辑框1"}, {"h", "编辑框2"}, {"δ", "编辑框3"}}},
            {"flat_top_round_corner_head_blank", {}, {{"按钮2", calc}},
             {{"D2", "编辑框5"}, {"δ", "编辑框6"}, {"r", "编辑框7"}}},
            {"flat_top_round_corner_straight_flange_head_blank", {}, {{"按钮3", calc}},
             {{"D2", "编辑框9"}, {"δ", "编辑框10"}, {"r", "编辑框11"}, {"h", "编辑框12"}}},
            {"spherical_cap_head_blank", {}, {{"按钮4", calc}},
             {{"D1", "编辑框4"}, {"δ", "编辑框8"}, {"R", "编辑框13"}, {"h", "编辑框14"}}},
            {"spherical_cap_straight_flange_head_blank", {}, {{"按钮5", calc}},
             {{"D1", "编辑框15"}, {"h", "编辑框16"}, {"h1", "编辑框17"}, {"R", "编辑框18"},
              {"δ", "编辑框19"}}},
            {"hemispherical_head_blank", {}, {{"按钮6", calc}},
             {{"D1", "编辑框20"}, {"δ", "编辑框21"}}},
            {"straight_flange_hemispherical_head_blank", {}, {{"按钮7", calc}},
             {{"D1", "编辑框22"}, {"h", "编辑框23"}, {"R", "编辑框24"}, {"δ", "编辑框25"}}},
            {"spherical_cap_flat_rim_blank", {}, {{"按钮8", calc}},
             {{"D1", "编辑框26"}, {"h", "编辑框27"}, {"D2", "编辑框28"}, {"R", "编辑框29"}}},
            {"hemispherical_flat_rim_blank", {}, {{"按钮9", calc}},
             {{"D1", "编辑框30"}, {"D2", "编辑框31"}}},
            {"standard_elliptic_head_blank", {}, {{"按钮10", calc}},
             {{"D1", "编辑框32"}, {"h1", "编辑框33"}, {"δ", "编辑框34"}}},
            {"segmented_spherical_head", {}, {{"按钮12", calc}},
             {{"顶圆弦半径r7", "编辑框40"}, {"球中心半径R", "编辑框41"}, {"球内皮半径R1", "编辑框42"},
              {"一扇板等分数n", "编辑框43"}, {"瓜瓣数m", "编辑框44"}}},
        });
    return w;
}

const WindowDesc& helix_window()
{
    // Names such as 编辑框1 also occur in the other windows, so a control name identifies a control
    // only together with its window.
    static const WindowDesc w = lay_out_window(
        {"HelixWindow", "螺旋", 15, {50, 50, 966, 608}, {0, 0, 960, 576}, 0},
        {
            {"cylinder_screw_conveyor_flight", "列表框1", {{"按钮1", calc}},
             {{"芯轴外径D", "编辑框1"}, {"叶片宽B", "编辑框2"}, {"螺旋管高S", "编辑框3"}}},
            {"equal_width_cone_screw_conveyor_flight", "列表框2", {{"按钮2", calc}},
             {{"大端外径D1", "编辑框4"}, {"小端外径d1", "编辑框54"}, {"叶片宽B", "编辑框5"},
              {"内螺旋线等分线m", "编辑框6"}, {"螺旋管高S", "编辑框7"}}},
            {"unequal_width_cone_screw_conveyor_flight", "列表框3", {{"按钮3", calc}},
             {{"大端叶片外径D1", "编辑框8"}, {"小端叶片外径D3", "编辑框9"}, {"导程数n", "编辑框10"},
              {"芯轴直径d", "编辑框11"}, {"螺旋管高S", "编辑框12"}, {"内螺旋线等分线m", "编辑框13"}}},
            {"square_pipe_wound_any_angle_helix", "列表框5", {{"按钮5", calc}},
             {{"r1", "编辑框18"}, {"r2", "编辑框19"}, {"c", "编辑框20"}, {"h", "编辑框21"}, {"B", "编辑框22"},
              {"δ", "编辑框23"}, {"包角Q", "编辑框24"}}},
            {"square_rect_pipe_wound_any_angle_helix", "列表框6", {{"按钮6", calc}},
             {{"r1", "编辑框25"}, {"r2", "编辑框26"}, {"c1", "编辑框27"}, {"c2", "编辑框28"},
              {"B", "编辑框55"}, {"h", "编辑框29"}, {"板厚δ", "编辑框30"}, {"包角Q", "编辑框31"}}},
            {"square_rect_pipe_wound_any_angle_helix_2", "列表框7", {{"按钮7", calc}},
             {{"r1", "编辑框32"}, {"r2", "编辑框33"}, {"c", "编辑框34"}, {"h", "编辑框35"},
              {"B1", "编辑框36"}, {"B2", "编辑框37"}, {"偏心差f", "编辑框39"}, {"包角Q", "编辑框40"},
              {"展开料等分数n", "编辑框38"}}},
        });
    return w;
}

}  // namespace sheet
