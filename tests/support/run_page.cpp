// Drives a real category window offscreen and prints what a user would see.
//
//   run_page GROUP STEP...
//
// GROUP is 0..15. Steps, performed in order:
//   page=K      turn to tab page K
//   NAME=TEXT   replace the text of edit box NAME of the current page
//   click       press the current page's first compute button
//   click=NAME  press the named button of the page or window (not a print button)
//   list        print the current page's result lines
//   pages       print every page: index, tab, tab title
//   boxes       print the current page's boxes: name, tab, caption, tab, designed text
// Without list, pages or boxes the current page's list is printed at the end.
// Unknown group, page, control or step: exit 2 when that step is reached.
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "frame/category_window.h"
#include "frame/conventions.h"
#include "frame/font_map.h"
#include "frame/page_description.h"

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

void print_list(const sheet::CategoryWindow& w)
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
    const sheet::WindowDesc* desc = parse_index(group_text, group) ? sheet::window_description(group) : nullptr;
    if (!desc)
        return fail("unknown group " + group_text);

    // As the menu would open it while another group is current.
    sheet::CategoryWindow window(*desc, -1, 0);
    window.show();

    bool printed = false;
    for (qsizetype i = 2; i < args.size(); ++i) {
        const std::string step = args[i].toStdString();
        const auto eq = step.find('=');
        const std::string name = step.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : step.substr(eq + 1);
        if (step == "list") {
            print_list(window);
            printed = true;
        } else if (step == "pages") {
            for (int k = 0; k < window.tab_control()->count(); ++k)
                print_line(std::to_string(k) + "\t" + window.tab_control()->tabText(k).toStdString());
            printed = true;
        } else if (step == "boxes") {
            const auto& page = desc->pages[static_cast<std::size_t>(window.current_page())];
            std::vector<const sheet::InputBox*> boxes;
            for (const auto& in : page.inputs)
                boxes.push_back(&in);
            std::stable_sort(boxes.begin(), boxes.end(), [](const sheet::InputBox* a, const sheet::InputBox* b) {
                return a->box_rect.top != b->box_rect.top ? a->box_rect.top < b->box_rect.top
                                                          : a->box_rect.left < b->box_rect.left;
            });
            for (const auto* in : boxes)
                print_line(escaped(in->box) + "\t" + escaped(in->label) + "\t" + escaped(in->text));
            printed = true;
        } else if (step == "click") {
            window.press_first_compute();
        } else if (eq != std::string::npos && name == "click") {
            if (!window.press(value))
                return fail("unknown button " + value);
        } else if (eq != std::string::npos && name == "page") {
            int page = -1;
            if (!parse_index(value, page) || !window.set_current_page(page))
                return fail("unknown page " + value);
        } else if (eq != std::string::npos && !name.empty()) {
            QLineEdit* box = window.box(name);
            if (!box)
                return fail("unknown edit box " + name);
            box->setText(QString::fromStdString(value));
        } else {
            return fail("unknown step " + step);
        }
    }
    if (!printed)
        print_list(window);
    std::fflush(stdout);
    return 0;
}
