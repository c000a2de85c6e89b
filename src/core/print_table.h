// For every window with calculations: its print button and whether a page's
// report is printed straight away or shown in a print preview first.
#pragma once

#include <string_view>

#include "core/page_description.h"

namespace sheet {

enum class PrintAction { Print, Preview };

struct PrintTableRow {
    int group;
    ButtonDesc button;   // a plain button on the window itself
    int components;      // N of the window's report grid and data source names
    int preview_pages;   // pages [0, preview_pages) preview, the rest print; -1: every page previews
};

// The row of group g's window; nullptr for a window without a print button.
const PrintTableRow* print_table_row(int group);

// The print button of group g's window, as its window description carries it.
ButtonDesc print_button(int group);

// Print or preview for page `page` of group g's window.
PrintAction print_action(int group, int page);

// The title a page's report carries: the page's tab title unless the
// catalogue gives the item a report title of its own.
std::string_view report_title(int group, int page);

}  // namespace sheet
