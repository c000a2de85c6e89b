#include "report/print_handler.h"

#include <QDate>
#include <QLocale>
#include <string>
#include <vector>

#include "core/result_report.h"
#include "frame/category_window.h"
#include "report/report_grid.h"

namespace sheet {

namespace {

// A window's report data source with the grid bound to it; a child of the
// window, so the last report lives until the window is closed.
class ReportComponents : public QObject {
public:
    explicit ReportComponents(QObject* window) : QObject(window), grid(source) {}
    ReportDataSource source;
    ReportGrid grid;
};

ReportComponents& components(CategoryWindow& window)
{
    for (QObject* child : window.children())
        if (auto* c = dynamic_cast<ReportComponents*>(child))
            return *c;
    auto* c = new ReportComponents(&window);
    if (const PrintTableRow* row = print_table_row(window.description().group))
        c->setObjectName(QStringLiteral("打印数据源%1").arg(row->components));
    return *c;
}

void dialog_output(const ReportGrid& grid, PrintAction action, QWidget* parent)
{
    if (action == PrintAction::Preview)
        grid.preview(parent);
    else
        grid.print(parent);  // a cancelled or failed print is not looked at
}

ReportOutput& output()
{
    static ReportOutput current = dialog_output;
    return current;
}

}  // namespace

ReportOutput set_report_output(ReportOutput replacement)
{
    ReportOutput previous = std::move(output());
    output() = replacement ? std::move(replacement) : ReportOutput(dialog_output);
    return previous;
}

QString report_date_text() { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat); }

const ReportGrid& build_current_page_report(CategoryWindow& window)
{
    const int page = window.current_page();
    std::vector<std::string> lines;
    for (const QString& line : window.result_lines(page))
        lines.push_back(line.toStdString());
    const std::string date = report_date_text().toStdString();
    ReportComponents& c = components(window);
    build_result_report(lines, report_title(window.description().group, page), date, c.source);
    return c.grid;
}

void print_current_page_results(CategoryWindow& window, const ButtonDesc&)
{
    const int group = window.description().group;
    if (!print_table_row(group))
        return;
    const int page = window.current_page();
    const ReportGrid& grid = build_current_page_report(window);
    output()(grid, print_action(group, page), &window);
}

void install_print_handler() { CategoryWindow::set_print_handler(print_current_page_results); }

}  // namespace sheet
