// The five category windows whose pages carry no calculation: their frames,
// a sample of their controls, and the one layout rule that places them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "calculators/window_registry.h"
#include "core/catalogue.h"
#include "core/page_description.h"
#include "core/windows_without_calculations.h"

using namespace sheet;

namespace {

using Describe = const WindowDesc& (*)();
constexpr Describe all_windows[] = {cone_frustum_window, square_rect_frustum_window, section_steel_window,
                                    vessel_head_window, helix_window};

const PageDesc& page_of(int group, int page)
{
    return all_windows[group - 11]().pages.at(static_cast<std::size_t>(page));
}

std::string buttons_of(const PageDesc& page)
{
    std::string s;
    for (const auto& b : page.buttons)
        s += (s.empty() ? "" : "|") + std::string(b.name) + " " + std::string(b.caption);
    return s;
}

// Characters, not bytes: every caption is UTF-8.
int characters(std::string_view s)
{
    int n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

bool overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

}  // namespace

TEST(WindowsWithoutCalculations, FramesMatchTheirCatalogueGroups)
{
    struct Row {
        const char* class_name;
        const char* title;
        int group;
        Rect geometry, tab;
        std::size_t pages;
        int designed_page;
    } const rows[] = {
        {"ConeFrustumWindow", "圆锥台", 11, {50, 50, 868, 512}, {0, 0, 864, 480}, 4, 2},
        {"SquareRectFrustumWindow", "方矩锥管", 12, {50, 50, 946, 599}, {0, 0, 941, 566}, 6, 5},
        {"SectionSteelWindow", "型钢", 13, {50, 50, 950, 646}, {0, 0, 944, 616}, 18, 17},
        {"VesselHeadWindow", "封头", 14, {50, 50, 900, 621}, {0, 0, 897, 589}, 11, 10},
        {"HelixWindow", "螺旋", 15, {50, 50, 966, 608}, {0, 0, 960, 576}, 6, 0},
    };
    for (const auto& r : rows) {
        const WindowDesc& w = all_windows[r.group - 11]();
        SCOPED_TRACE(r.class_name);
        EXPECT_EQ(w.class_name, r.class_name);
        EXPECT_EQ(w.title, r.title);
        EXPECT_EQ(w.group, r.group);
        EXPECT_EQ(w.geometry, r.geometry);
        EXPECT_EQ(w.tab_name, "高级选择夹1");
        EXPECT_EQ(w.tab_rect, r.tab);
        EXPECT_EQ(w.pages.size(), r.pages);
        EXPECT_EQ(w.designed_page, r.designed_page);
        EXPECT_TRUE(w.window_buttons.empty());
        EXPECT_EQ(window_description(r.group), &w);
        const CatalogueGroup& g = part_catalogue()[static_cast<std::size_t>(r.group)];
        EXPECT_EQ(g.window_class, w.class_name);
        EXPECT_EQ(g.items.size(), w.pages.size());
    }
}

TEST(WindowsWithoutCalculations, PagesHoldTheirListedControls)
{
    struct Row {
        int group, page;
        const char* part_id;
        std::size_t inputs;
        const char* buttons;
        const char* list;  // empty: none
    } const rows[] = {
        {11, 0, "right_angle_oblique_cone_frustum", 5, "按钮1 计算", "列表框1"},
        {11, 2, "flanged_right_cone", 7, "按钮3 计算", "列表框4"},
        {12, 0, "folded_section_plate", 5, "按钮5 折成直角计算|按钮8 任意角计算|按钮7 双直角计算", "列表框5"},
        {12, 5, "rounded_rect_box", 5, "按钮4 计算", "列表框4"},
        {13, 7, "in_shell_section_steel_length_and_notch", 7, "按钮8 计算", "列表框8"},
        {13, 16, "flat_bent_i_beam_ring", 2, "按钮17 计算", "列表框17"},
        {14, 0, "flat_top_sharp_corner_head_blank", 3, "按钮1 计算", ""},
        {14, 10, "segmented_spherical_head", 5, "按钮12 计算", ""},
        {15, 3, "square_pipe_wound_any_angle_helix", 7, "按钮5 计算", "列表框5"},
        {15, 5, "square_rect_pipe_wound_any_angle_helix_2", 9, "按钮7 计算", "列表框7"},
    };
    for (const auto& r : rows) {
        const PageDesc& p = page_of(r.group, r.page);
        SCOPED_TRACE(std::to_string(r.group) + "/" + std::to_string(r.page));
        EXPECT_EQ(p.part_id, r.part_id);
        EXPECT_EQ(p.inputs.size(), r.inputs);
        EXPECT_EQ(buttons_of(p), r.buttons);
        EXPECT_EQ(p.list ? std::string(p.list->name) : std::string(), r.list);
    }
}

TEST(WindowsWithoutCalculations, LabelsPairWithTheirBoxesInListedOrder)
{
    struct Row {
        int group, page;
        std::size_t index;
        const char* label;
        const char* box;
    } const rows[] = {
        {11, 1, 2, "两端中心径点间垂直距离h", "编辑框8"},
        {11, 2, 6, "小端内半径n", "编辑框31"},
        {12, 0, 0, "里皮长l1 ", "编辑框18"},
        {12, 1, 0, "里皮长l1 ", "编辑框22"},
        {12, 2, 0, "里皮长a1 ", "编辑框1"},
        {12, 3, 2, "里皮长a1", "编辑框6"},
        {13, 1, 2, "角（槽）钢宽b", "编辑框10"},
        {13, 1, 3, "平均腿厚t", "编辑框6"},
        {13, 16, 0, "圈内径D", "编辑框73"},
        {13, 16, 1, "工字钢高h", "编辑框72"},
        {14, 3, 1, "δ", "编辑框8"},
        {15, 1, 1, "小端外径d1", "编辑框54"},
        {15, 4, 4, "B", "编辑框55"},
        {15, 5, 6, "偏心差f", "编辑框39"},
        {15, 5, 8, "展开料等分数n", "编辑框38"},
    };
    for (const auto& r : rows) {
        const PageDesc& p = page_of(r.group, r.page);
        SCOPED_TRACE(std::to_string(r.group) + "/" + std::to_string(r.page) + "/" + std::to_string(r.index));
        ASSERT_LT(r.index, p.inputs.size());
        EXPECT_EQ(p.inputs[r.index].label, r.label);
        EXPECT_EQ(p.inputs[r.index].box, r.box);
    }
}

TEST(WindowsWithoutCalculations, EveryPageStartsEmptyWithInertComputeButtons)
{
    for (Describe describe : all_windows) {
        const WindowDesc& w = describe();
        std::set<std::string_view> names;
        std::size_t controls = 0;
        for (std::size_t k = 0; k < w.pages.size(); ++k) {
            const PageDesc& p = w.pages[k];
            SCOPED_TRACE(std::string(w.class_name) + " page " + std::to_string(k));
            EXPECT_FALSE(p.part_id.empty());
            EXPECT_FALSE(p.inputs.empty());
            EXPECT_FALSE(p.buttons.empty());
            EXPECT_TRUE(p.labels.empty());
            EXPECT_EQ(p.list.has_value(), w.group != 14);
            EXPECT_EQ(p.picture.name, "图片框" + std::to_string(k + 1));
            EXPECT_EQ(p.picture.picture_width, p.picture.rect.width);
            EXPECT_EQ(p.picture.picture_height, p.picture.rect.height);
            for (const auto& in : p.inputs) {
                EXPECT_TRUE(in.text.empty()) << in.box;
                names.insert(in.box);
            }
            for (const auto& b : p.buttons) {
                EXPECT_EQ(b.role, ButtonRole::Compute) << b.name;
                EXPECT_EQ(b.compute, nullptr) << b.name;
                EXPECT_FALSE(b.picture_button) << b.name;
                names.insert(b.name);
            }
            if (p.list)
                names.insert(p.list->name);
            names.insert(p.picture.name);
            controls += p.inputs.size() + p.buttons.size() + (p.list ? 1 : 0) + 1;
        }
        // A control's name finds exactly one control of the window.
        EXPECT_EQ(names.size(), controls) << w.class_name;
    }
}

TEST(WindowsWithoutCalculations, LayoutKeepsControlsApartAndInsideThePage)
{
    for (Describe describe : all_windows) {
        const WindowDesc& w = describe();
        const Rect& t = w.tab_rect;
        for (std::size_t k = 0; k < w.pages.size(); ++k) {
            const PageDesc& p = w.pages[k];
            SCOPED_TRACE(std::string(w.class_name) + " page " + std::to_string(k));
            std::vector<Rect> rects;
            int column_right = 0;
            int previous_row = t.top;
            for (const auto& in : p.inputs) {
                // The label sits left of its box on the same row; rows run down in listed order.
                EXPECT_EQ(in.label_rect.top, in.box_rect.top) << in.box;
                EXPECT_LE(in.label_rect.right(), in.box_rect.left) << in.box;
                EXPECT_GT(in.label_rect.top, previous_row) << in.box;
                previous_row = in.label_rect.top;
                EXPECT_GE(in.label_rect.width, 13 * characters(in.label)) << in.box;
                rects.push_back(in.label_rect);
                rects.push_back(in.box_rect);
                column_right = std::max(column_right, in.box_rect.right());
            }
            const Rect& last_box = p.inputs.back().box_rect;
            int previous_button_right = t.left;
            for (const auto& b : p.buttons) {
                EXPECT_GE(b.rect.top, last_box.bottom()) << b.name;
                EXPECT_EQ(b.rect.top, p.buttons.front().rect.top) << b.name;
                EXPECT_GE(b.rect.left, previous_button_right) << b.name;
                previous_button_right = b.rect.right();
                EXPECT_GE(b.rect.width, 13 * characters(b.caption) + 16) << b.name;
                rects.push_back(b.rect);
                column_right = std::max(column_right, b.rect.right());
            }
            if (p.list) {
                EXPECT_GE(p.list->rect.top, p.buttons.front().rect.bottom());
                EXPECT_EQ(p.list->rect.bottom(), t.bottom() - 16);
                rects.push_back(p.list->rect);
                column_right = std::max(column_right, p.list->rect.right());
            }
            EXPECT_GE(p.picture.rect.left, column_right);
            EXPECT_EQ(p.picture.rect.right(), t.right() - 16);
            rects.push_back(p.picture.rect);

            for (std::size_t i = 0; i < rects.size(); ++i) {
                const Rect& r = rects[i];
                EXPECT_GT(r.width, 0) << i;
                EXPECT_GT(r.height, 0) << i;
                EXPECT_GE(r.left, t.left + 16) << i;
                EXPECT_GE(r.top, t.top + 32) << i;
                EXPECT_LE(r.right(), t.right() - 16) << i;
                EXPECT_LE(r.bottom(), t.bottom() - 16) << i;
                for (std::size_t j = i + 1; j < rects.size(); ++j)
                    EXPECT_FALSE(overlap(r, rects[j])) << i << " and " << j;
            }
        }
    }
}
