/*
 * Fills a tool box with one list per catalogue group and remembers which item was clicked last.
 * That group and item pair is the only state, set by a click or by set_current(), and
 * open_category_window() reads it to choose and open a window.
 */
#include "frame/category_menu.h"

#include <QLayout>
#include <QListWidget>

#include "calculators/window_registry.h"
#include "core/catalogue.h"
#include "frame/category_window.h"
#include "frame/font_map.h"
#include "frame/qt_text.h"

namespace sheet {

CategoryMenu::CategoryMenu(QWidget* parent) : QToolBox(parent)
{
    setObjectName(QStringLiteral("卷帘式菜单1"));
    // Sixteen headers must leave room for the open group's items on a
    // 768-line screen. (A style sheet would triple the menu's start-up cost.)
    layout()->setSpacing(1);
    const auto groups = part_catalogue();
    for (int g = 0; g < static_cast<int>(groups.size()); ++g) {
        const auto& group = groups[static_cast<std::size_t>(g)];
        // Created without a parent; addItem() below makes the tool box its owner.
        auto* list = new QListWidget;
        list->setObjectName(QStringLiteral("group%1").arg(g));
        list->setUniformItemSizes(true);
        for (const auto& item : group.items) {
            auto* row = new QListWidgetItem(qs(item.title), list);
            if (!item.tooltip.empty())
                row->setToolTip(qs(item.tooltip));
        }
        // The state is stored before the signal goes out, so a slot that reads the menu sees the
        // new item. g and list are captured by value because they change with each turn of the
        // loop.
        connect(list, &QListWidget::itemClicked, this, [this, g, list](QListWidgetItem* row) {
            current_group_ = g;
            current_item_ = list->row(row);
            emit item_clicked();
        });
        const int index = addItem(list, qs(group.title));
        if (!group.subtitle.empty())
            setItemToolTip(index, qs(group.subtitle));
    }
}

void CategoryMenu::set_current(int group, int item)
{
    current_group_ = group;
    current_item_ = item;
}

void open_category_window(const CategoryMenu& menu, QWidget* parent)
{
    for (int g = 0; g < catalogue_group_count; ++g) {
        if (menu.current_group() != g)
            continue;
        // A group without a description opens nothing, as does a group number outside the
        // catalogue.
        if (const WindowDesc* desc = window_description(g)) {
            CategoryWindow window(*desc, menu.current_group(), menu.current_item(), parent);
            window.exec();
        }
    }
}

}  // namespace sheet
