#include <gtest/gtest.h>

#include <string>

#include "core/catalogue.h"

using namespace sheet;

TEST(Catalogue, SixteenGroupsOf172PartTypes)
{
    const auto groups = part_catalogue();
    ASSERT_EQ(groups.size(), 16u);
    const std::size_t counts[16] = {7, 9, 15, 15, 23, 3, 10, 15, 12, 10, 8, 4, 6, 18, 11, 6};
    std::size_t total = 0;
    for (std::size_t g = 0; g < 16; ++g) {
        EXPECT_EQ(groups[g].items.size(), counts[g]) << "group " << g;
        total += groups[g].items.size();
    }
    EXPECT_EQ(total, 172u);
    EXPECT_EQ(groups[0].title, "单节柱面管和锥面管");
    EXPECT_EQ(groups[1].subtitle, "对常见的弯头类工件进行展开计算");
    EXPECT_EQ(groups[3].subtitle, "");
    EXPECT_EQ(groups[10].title, "不可展开曲面（球与螺旋面）展开计算");
    EXPECT_EQ(groups[15].window_class, "HelixWindow");
}

TEST(Catalogue, TwentyFiveTabTitlesDifferFromTheMenuTitles)
{
    int differing = 0;
    for (const auto& g : part_catalogue())
        for (const auto& item : g.items)
            differing += item.title != item.tab_title;
    EXPECT_EQ(differing, 25);

    struct Row {
        int group, item;
        const char* title;
        const char* tab;
    };
    const Row rows[] = {
        {1, 0, "两节等径圆柱弯头", "两节弯头"},
        {2, 2, "正六棱椎 ", "正六棱锥"},  // the menu title ends in a blank
        {6, 5, "四节横拱形弯管", "两节横拱形弯管"},
        {13, 2, "内外煨混合型角（槽）钢矩形框料 ", "内外煨混合型角（槽）钢矩形框料 "},
        {13, 16, "平煨工字钢圈料", "平煨工字钢麇料"},
        {14, 10, "瓜瓣球封头料", "瓜瓣球封头料计算"},
        {0, 3, "截头正圆锥管", "截头正圆锥管"},
        {2, 8, "斜下口方锥管", "斜下口方锥管"},
    };
    for (const auto& r : rows) {
        const CatalogueItem* item = catalogue_item(r.group, r.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->title, r.title) << r.group << "/" << r.item;
        EXPECT_EQ(item->tab_title, r.tab) << r.group << "/" << r.item;
    }
}

TEST(Catalogue, TooltipsOnlyOnTenItems)
{
    int with_tooltip = 0;
    for (const auto& g : part_catalogue())
        for (const auto& item : g.items)
            with_tooltip += !item.tooltip.empty();
    EXPECT_EQ(with_tooltip, 10);
    EXPECT_EQ(catalogue_item(1, 1)->tooltip, "两节等径任意角度弯头指圆柱类的工件");
    EXPECT_EQ(catalogue_item(2, 1)->tooltip, "正四棱锥");
}

TEST(Catalogue, ItemsOutsideTheCatalogueAreAbsent)
{
    EXPECT_EQ(catalogue_item(-1, 0), nullptr);
    EXPECT_EQ(catalogue_item(16, 0), nullptr);
    EXPECT_EQ(catalogue_item(5, 3), nullptr);
    EXPECT_NE(catalogue_item(5, 2), nullptr);
}
