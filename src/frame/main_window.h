// The main window: toolbar, roll-up category menu, title picture and banner.
#pragma once

#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;

namespace sheet {

class CategoryMenu;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    CategoryMenu* category_menu() const { return menu_; }
    QToolBar* toolbar() const { return toolbar_; }
    QToolButton* toolbar_button(int position) const;
    QMenu* accessory_menu() const { return accessory_menu_; }

    // Fits the window and its parts to the screen; runs once at creation.
    void layout_main_window();
    void on_toolbar_button(int position);
    void on_toolbar_dropdown(int position);

    void open_quick_select();
    void open_quick_select2();

private:
    QToolBar* toolbar_ = nullptr;
    QToolButton* buttons_[6] = {};
    CategoryMenu* menu_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* banner_ = nullptr;
    QPushButton* quick_select_ = nullptr;
    QPushButton* quick_select2_ = nullptr;
    QMenu* accessory_menu_ = nullptr;
};

// Starts the desktop's calculator, paint program or text editor: the first of
// a short list found on PATH, detached; nothing when none is installed.
void run_calculator();
void run_paint();
void run_notepad();

// Opens the user manual beside the executable with the desktop's handler.
void open_user_manual();

}  // namespace sheet
