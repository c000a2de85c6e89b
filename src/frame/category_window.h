// One generic window that shows any category window from its description.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <string_view>
#include <vector>

#include "core/page_description.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QListView;
class QStringListModel;
class QTabWidget;

namespace sheet {

class PageTabs;

class CategoryWindow : public QDialog {
    Q_OBJECT

public:
    // Builds the window and turns to the page the navigation state asks for.
    CategoryWindow(const WindowDesc& desc, int current_group, int current_item, QWidget* parent = nullptr);
    ~CategoryWindow() override;

    const WindowDesc& description() const { return desc_; }
    QTabWidget* tab_control() const;

    int current_page() const;
    bool set_current_page(int page);

    // An enabled edit box of the current page; nullptr if there is none.
    QLineEdit* box(std::string_view name) const;
    // Presses a named button of the current page or of the window. Print
    // buttons are pressed only when allow_print is set. False if unknown.
    bool press(std::string_view name, bool allow_print = false);
    // Presses the current page's first compute button (nothing if none).
    void press_first_compute();
    // The current page's result lines, in order.
    QStringList result_lines() const;
    QStringList result_lines(int page) const;

    // Where a page's controls sit relative to the window: the designed frame
    // coordinates minus this offset give the position inside the page.
    QPoint page_origin() const;

    // Runs when a print button is pressed; set by the report code.
    using PrintHandler = std::function<void(CategoryWindow&, const ButtonDesc&)>;
    static void set_print_handler(PrintHandler handler);

private:
    struct PageWidgets {
        QWidget* page = nullptr;
        std::vector<std::pair<const InputBox*, QLineEdit*>> boxes;
        std::vector<std::pair<const ButtonDesc*, QAbstractButton*>> buttons;
        QStringListModel* results = nullptr;
        QListView* list = nullptr;
    };

    void build_page(int index, const PageDesc& page);
    QAbstractButton* make_button(const ButtonDesc& b, QWidget* parent);
    void run_button(int page, const ButtonDesc& b);
    void compute(int page, const ButtonDesc& b);

    const WindowDesc& desc_;
    PageTabs* tabs_ = nullptr;
    QPoint page_origin_;
    std::vector<PageWidgets> pages_;
    std::vector<std::pair<const ButtonDesc*, QAbstractButton*>> window_buttons_;
};

}  // namespace sheet
