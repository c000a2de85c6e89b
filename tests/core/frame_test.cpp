// Page preselection and the main window's layout: pure functions of the frame.
#include <gtest/gtest.h>

#include "core/main_layout.h"
#include "core/page_description.h"

using namespace sheet;

TEST(PagePreselection, OwnGroupOpensTheItemPageAnyOtherCaseTheDesignedPage)
{
    WindowDesc w;
    w.group = 4;
    w.designed_page = 2;
    w.pages.resize(5);
    struct {
        int current_group, current_item, page;
    } const rows[] = {
        {4, 3, 3}, {4, 0, 0}, {4, 4, 4},  // own group: the item's page
        {5, 3, 2},                        // another group's item
        {4, 5, 2}, {4, -1, 2},            // an item outside the pages
    };
    for (const auto& r : rows)
        EXPECT_EQ(select_requested_page(w, r.current_group, r.current_item), r.page)
            << r.current_group << "/" << r.current_item;
}

TEST(MainWindowLayout, FitsA1024By768Screen)
{
    const MainWindowLayout l = layout_main_window(1024, 768, 41);
    EXPECT_EQ(l.window, (Rect{0, 0, 1024, 743}));
    EXPECT_EQ(l.banner, (Rect{0, 668, 1024, 50}));
    EXPECT_EQ(l.menu, (Rect{0, 41, 260, 627}));
    EXPECT_EQ(l.picture, (Rect{260, 45, 764, 627}));
}

TEST(MainWindowLayout, TallerToolbarShortensMenuAndPicture)
{
    const MainWindowLayout l = layout_main_window(1920, 1080, 60);
    EXPECT_EQ(l.menu, (Rect{0, 60, 260, 1080 - 50 - 50 - 60}));
    EXPECT_EQ(l.picture, (Rect{260, 45, 1920 - 260, 1080 - 50 - 60 - 50}));
}
