// Drives a real category window (or the arc-height calculator) offscreen and
// prints what a user would see.
//
//   run_page GROUP STEP...
//
// GROUP is 0..15, or arc for the arc-height calculator, which has no pages,
// no print button and the boxes 编辑框1, 编辑框2 and 编辑框4 (boxes shows the
// captions of the buttons 按钮1, 按钮2 and 按钮4 beside them; click presses
// 画弧线计算). Steps, performed in order:
//   page=K      turn to tab page K
//   NAME=TEXT   replace the text of edit box NAME of the current page
//   click       press the current page's first compute button
//   click=NAME  press the named button of the page or window (not a print button)
//   list        print the current page's result lines
//   pages       print every page: index, tab, tab title
//   boxes       print the current page's boxes: name, tab, caption, tab, designed text
//   letters     print the letters of the current page's drawing in drawing
//               order: letter, tab, the kind of primitive carrying it
//   pdf=FILE    write the current page's report to FILE as PDF, through the
//               grid that prints it; prints nothing. Exit 2 in a window
//               without a print button, 1 if FILE cannot be written
// Without list, pages, boxes, letters or pdf the current page's list is printed at the end.
// Unknown group, page, control or step: exit 2 when that step is reached.
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "calculators/window_registry.h"
#include "core/arc_offsets.h"
#include "core/conventions.h"
#include "core/page_description.h"
#include "calculators/drawing_registry.h"
#include "frame/arc_offset_window.h"
#include "frame/category_window.h"
#include "frame/font_map.h"
#include "report/print_handler.h"
#include "report/report_grid.h"

namespace {

void print_line(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

std::string escaped(std::string_view s)
{
    std::string out;
    for (char c : s) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

bool parse_index(const std::string& text, int& value)
{
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    value = std::stoi(text);
    return true;
}

int fail(const std::string& message)
{
    std::fflush(stdout);
    std::cerr << "run_page: " << message << '\n';
    return 2;
}

// The window the steps drive: a category window or the arc-height calculator.
class WindowUnderTest {
public:
    virtual ~WindowUnderTest() = default;
    virtual QLineEdit* box(std::string_view name) const = 0;
    virtual bool press(std::string_view name) = 0;
    virtual void press_first_compute() = 0;
    virtual QStringList result_lines() const = 0;
    // The edit boxes of the current page, or of the window if it has no pages.
    virtual std::span<const sheet::InputBox> inputs() const = 0;
    // For the steps only a category window has: pages, page=, pdf=.
    virtual sheet::CategoryWindow* category() { return nullptr; }
};

class CategoryUnderTest : public WindowUnderTest {
public:
    // As the menu would open it while another group is current.
    explicit CategoryUnderTest(const sheet::WindowDesc& desc) : window_(desc, -1, 0) { window_.show(); }
    QLineEdit* box(std::string_view name) const override { return window_.box(name); }
    bool press(std::string_view name) override { return window_.press(name); }
    void press_first_compute() override { window_.press_first_compute(); }
    QStringList result_lines() const override { return window_.result_lines(); }
    std::span<const sheet::InputBox> inputs() const override
    {
        return window_.description().pages[static_cast<std::size_t>(window_.current_page())].inputs;
    }
    sheet::CategoryWindow* category() override { return &window_; }

private:
    sheet::CategoryWindow window_;
};

class ArcUnderTest : public WindowUnderTest {
public:
    ArcUnderTest() { window_.show(); }
    QLineEdit* box(std::string_view name) const override { return window_.box(name); }
    bool press(std::string_view name) override { return window_.press(name); }
    void press_first_compute() override { window_.arc_offsets(); }
    QStringList result_lines() const override { return window_.result_lines(); }
    std::span<const sheet::InputBox> inputs() const override { return sheet::arc_offset_inputs(); }

private:
    sheet::ArcOffsetWindow window_;
};

void print_list(const WindowUnderTest& w)
{
    for (const QString& line : w.result_lines())
        print_line(line.toStdString());
}

}  // namespace

int main(int argc, char** argv)
{
    sheet::set_default_floating_point_environment();
    QApplication app(argc, argv);
    app.setFont(sheet::layout_font("", 9));
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return fail("usage: run_page GROUP STEP...");

    int group = -1;
    const std::string group_text = args[1].toStdString();
    std::unique_ptr<WindowUnderTest> target;
    if (group_text == "arc")
        target = std::make_unique<ArcUnderTest>();
    else if (const sheet::WindowDesc* desc = parse_index(group_text, group) ? sheet::window_description(group) : nullptr)
        target = std::make_unique<CategoryUnderTest>(*desc);
    if (!target)
        return fail("unknown group " + group_text);

    sheet::install_print_handler();
    sheet::CategoryWindow* const window = target->category();

    bool printed = false;
    for (qsizetype i = 2; i < args.size(); ++i) {
        const std::string step = args[i].toStdString();
        const auto eq = step.find('=');
        const std::string name = step.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : step.substr(eq + 1);
        if (step == "list") {
            print_list(*target);
            printed = true;
        } else if (step == "pages") {
            if (!window)
                return fail("no pages in " + group_text);
            for (int k = 0; k < window->tab_control()->count(); ++k)
                print_line(std::to_string(k) + "\t" + window->tab_control()->tabText(k).toStdString());
            printed = true;
        } else if (step == "boxes") {
            std::vector<const sheet::InputBox*> boxes;
            for (const auto& in : target->inputs())
                boxes.push_back(&in);
            std::stable_sort(boxes.begin(), boxes.end(), [](const sheet::InputBox* a, const sheet::InputBox* b) {
                return a->box_rect.top != b->box_rect.top ? a->box_rect.top < b->box_rect.top
                                                          : a->box_rect.left < b->box_rect.left;
            });
            for (const auto* in : boxes)
                print_line(escaped(in->box) + "\t" + escaped(in->label) + "\t" + escaped(in->text));
            printed = true;
        } else if (step == "letters") {
            if (window) {
                const auto& page = window->description().pages[static_cast<std::size_t>(window->current_page())];
                if (const sheet::PartDrawing* drawing = sheet::part_drawing(page.part_id))
                    for (const auto& l : drawing->letters())
                        print_line(l.letter + "\t" + std::string(sheet::mark_name(l.mark)));
            }
            printed = true;
        } else if (eq != std::string::npos && name == "pdf") {
            if (!sheet::print_table_row(group))
                return fail("no print button in group " + group_text);
            if (!sheet::build_current_page_report(*window).write_pdf(QString::fromStdString(value))) {
                std::cerr << "run_page: cannot write " << value << '\n';
                return 1;
            }
            printed = true;
        } else if (step == "click") {
            target->press_first_compute();
        } else if (eq != std::string::npos && name == "click") {
            if (!target->press(value))
                return fail("unknown button " + value);
        } else if (eq != std::string::npos && name == "page") {
            int page = -1;
            if (!window || !parse_index(value, page) || !window->set_current_page(page))
                return fail("unknown page " + value);
        } else if (eq != std::string::npos && !name.empty()) {
            QLineEdit* box = target->box(name);
            if (!box)
                return fail("unknown edit box " + name);
            box->setText(QString::fromStdString(value));
        } else {
            return fail("unknown step " + step);
        }
    }
    if (!printed)
        print_list(*target);
    std::fflush(stdout);
    return 0;
}
