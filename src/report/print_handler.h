// The print button of every window with calculations: builds the report of
// the current page and prints it or previews it, as the print table says for
// that window and page.
#pragma once

#include <QString>
#include <functional>

#include "core/print_table.h"

class QWidget;

namespace sheet {

class CategoryWindow;
class ReportGrid;

// Puts a built report out. The program's own output opens the print dialog
// or the print preview; tests put in one that only records what was asked.
using ReportOutput = std::function<void(const ReportGrid& grid, PrintAction action, QWidget* parent)>;

// Replaces the report output; an empty function restores the program's own.
// Returns the output that was in place.
ReportOutput set_report_output(ReportOutput output);

// Today's date as the report shows it: the platform's short date form.
QString report_date_text();

// Builds the report of the window's current page into the window's own data
// source (made on first use, gone with the window) and returns the grid that
// prints it. The page's result list is only read.
const ReportGrid& build_current_page_report(CategoryWindow& window);

// The click handler of every print button.
void print_current_page_results(CategoryWindow& window, const ButtonDesc& button);

// Makes print_current_page_results the handler of every print button.
void install_print_handler();

}  // namespace sheet
