// The report grid: lays a report data source out on pages and paints it to a
// printer, a print preview or a PDF file, all through one paint routine.
//
// Units on paper:
//   - row heights count in units of 0.4 mm: the rows of result lines (10) are
//     4 mm high, so an A4 page with the margins below holds 65 of them (62
//     beneath the title, date and empty rows);
//   - font sizes count in units of 1.25 pt: the lines (6) print at 7.5 pt and
//     the title (9) at 11.25 pt, which fills its 4 mm row;
//   - the paper, orientation and margins come from the print settings the data
//     source holds (print_settings.h): margins in tenths of a millimetre.
// Every column has the same width, the printable width shared out; text is
// never wrapped. A page break falls only between rows, so no row is cut; a
// row taller than a whole page goes on a page of its own.
#pragma once

#include <QPageLayout>
#include <QString>
#include <vector>

#include "core/result_report.h"

class QPagedPaintDevice;
class QWidget;

namespace sheet {

inline constexpr double row_unit_mm = 0.4;
inline constexpr double font_unit_pt = 1.25;

// The name printed reports carry in the print queue.
QString report_job_name();

class ReportGrid {
public:
    explicit ReportGrid(const ReportDataSource& source) : source_(source) {}

    const ReportDataSource& source() const { return source_; }

    // Paper, orientation and margins from the source's print settings.
    QPageLayout page_layout() const;

    // Paints every page onto a device whose page layout is already set (as
    // the print dialog or the preview left it). False if painting could not
    // start or the source is in the middle of a build.
    bool paint(QPagedPaintDevice& device) const;

    // Writes the report to a PDF file with the source's page layout; false if
    // the file cannot be written.
    bool write_pdf(const QString& file) const;

    // The platform's print dialog first; then the job "打印报表". False when the
    // dialog was cancelled (nothing is printed) or printing did not start.
    bool print(QWidget* parent) const;

    // Qt's print preview, from which the user can also print.
    void preview(QWidget* parent) const;

private:
    // For a printable height in millimetres: the first row (from 1) of each page.
    std::vector<int> page_starts(double printable_height_mm) const;

    const ReportDataSource& source_;
};

}  // namespace sheet
