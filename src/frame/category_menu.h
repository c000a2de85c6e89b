// The roll-up menu of the part catalogue down the left of the main window. It
// holds the navigation state every category window reads when it opens.
#pragma once

#include <QToolBox>

namespace sheet {

class CategoryMenu : public QToolBox {
    Q_OBJECT

public:
    explicit CategoryMenu(QWidget* parent = nullptr);

    int current_group() const { return current_group_; }
    int current_item() const { return current_item_; }
    // Sets the navigation state from code; raises no item-clicked event.
    void set_current(int group, int item);

signals:
    // A user clicked an item; current_group/current_item already name it.
    void item_clicked();

private:
    int current_group_ = 0;
    int current_item_ = 0;
};

// Opens the category window of the menu's current group modal over `parent`
// and returns when it is closed.
void open_category_window(const CategoryMenu& menu, QWidget* parent);

}  // namespace sheet
