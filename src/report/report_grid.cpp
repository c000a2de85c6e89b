#include "report/report_grid.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "core/conventions.h"
#include "frame/font_map.h"
#include "frame/qt_text.h"

namespace sheet {

namespace {

QPageSize paper(std::int32_t code)
{
    switch (code) {
    case 1:
        return QPageSize(QPageSize::A3);
    case 3:
        return QPageSize(QPageSize::A5);
    default:
        return QPageSize(QPageSize::A4);
    }
}

Qt::Alignment alignment(int code)
{
    const Qt::Alignment horizontal = (code & align_centre) ? Qt::AlignHCenter
                                     : (code & align_right) ? Qt::AlignRight
                                                            : Qt::AlignLeft;
    return horizontal | ((code & align_middle) ? Qt::AlignVCenter : Qt::AlignTop);
}

QFont cell_font(const ReportCell& cell)
{
    QFont font(font_family(cell.font_name));
    font.setPointSizeF(cell.font_size * font_unit_pt);
    font.setBold(cell.bold);
    // Shaping makes the CJK faces swap in digit glyphs that the PDF text layer
    // cannot map back to characters (copying or searching a report would lose
    // every number); report text needs no shaping.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// A printer set up for this report: its job name and the source's page layout.
void set_up(QPrinter& printer, const ReportGrid& grid)
{
    printer.setDocName(report_job_name());
    printer.setPageLayout(grid.page_layout());
}

}  // namespace

QString report_job_name() { return QStringLiteral("打印报表"); }

QPageLayout ReportGrid::page_layout() const
{
    const ReportPrintSettings& s = source_.settings();
    const QMarginsF margins(s.margin_left / 10.0, s.margin_top / 10.0, s.margin_right / 10.0, s.margin_bottom / 10.0);
    return QPageLayout(paper(s.page_code_a), s.page_code_b == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                       margins, QPageLayout::Millimeter);
}

std::vector<int> ReportGrid::page_starts(double printable_height_mm) const
{
    // Heights are summed in whole units and compared in millimetres with a
    // hair of slack, so a page exactly 650 units high holds all 650.
    std::vector<int> starts;
    long long used = 0;
    for (int row = 1; row <= source_.row_count(); ++row) {
        const int height = source_.row_height(row);
        if (starts.empty() || greater((used + height) * row_unit_mm, printable_height_mm + 1e-6)) {
            starts.push_back(row);
            used = 0;
        }
        used += height;
    }
    return starts;
}

bool ReportGrid::paint(QPagedPaintDevice& device) const
{
    if (source_.in_build())
        return false;
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Millimeter);
    const std::vector<int> starts = page_starts(area.height());

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter's origin is the top left corner of the printable area.
    const double px_per_mm_x = device.logicalDpiX() / 25.4;
    const double px_per_mm_y = device.logicalDpiY() / 25.4;
    const int columns = source_.column_count();
    const double column_width = columns > 0 ? area.width() * px_per_mm_x / columns : 0.0;

    for (std::size_t page = 0; page < starts.size(); ++page) {
        if (page > 0)
            device.newPage();
        const int end = page + 1 < starts.size() ? starts[page + 1] : source_.row_count() + 1;
        double top = 0.0;
        for (int row = starts[page]; row < end; ++row) {
            const double height = source_.row_height(row) * row_unit_mm * px_per_mm_y;
            for (int column = 1; column <= columns; ++column) {
                const ReportCell& cell = source_.cell(row, column);
                if (cell.text.empty())
                    continue;
                painter.setFont(cell_font(cell));
                const QRectF box((column - 1) * column_width, top, column_width, height);
                painter.drawText(box, alignment(cell.alignment).toInt() | Qt::TextSingleLine, qs(cell.text));
            }
            top += height;
        }
    }
    return painter.end();
}

bool ReportGrid::write_pdf(const QString& file) const
{
    QPdfWriter writer(file);
    writer.setTitle(report_job_name());
    writer.setPageLayout(page_layout());
    return paint(writer);
}

bool ReportGrid::print(QWidget* parent) const
{
    QPrinter printer(QPrinter::HighResolution);
    set_up(printer, *this);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return paint(printer);
}

void ReportGrid::preview(QWidget* parent) const
{
    QPrinter printer(QPrinter::HighResolution);
    set_up(printer, *this);
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this](QPrinter* p) { paint(*p); });
    dialog.exec();
}

}  // namespace sheet
