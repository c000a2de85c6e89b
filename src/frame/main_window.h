// The main window: toolbar, roll-up category menu, title picture and banner.
#pragma once

#include <QWidget>

class QLabel;
class QMenu;
class QToolBar;
class QToolBox;

namespace sheet {

class CategoryMenu;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    CategoryMenu* category_menu() const { return menu_; }
    QToolBar* toolbar() const { return toolbar_; }
    QMenu* accessory_menu() const { return accessory_menu_; }

    // Lays the window out over the screen it is on.
    void layout_main_window();
    void on_toolbar_button(int position);
    void on_toolbar_dropdown(int position);

private:
    QToolBar* toolbar_ = nullptr;
    CategoryMenu* menu_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* banner_ = nullptr;
    QMenu* accessory_menu_ = nullptr;
};

}  // namespace sheet
