/*
 * Holds a report as rows of cells and fills it from a page's result lines. The block setters go
 * through change_block, which clips to the existing grid, so a row must be appended before its
 * text or format is set. The build empties the source, lays out three heading rows and one row per
 * line, then passes the print settings through the program-wide record and back.
 */
#include "core/result_report.h"

#include <algorithm>
#include <stdexcept>

namespace sheet {

void ReportDataSource::reset(int rows, int columns)
{
    // Rows are dropped before the width changes, so each row has exactly columns_ cells.
    rows_.clear();
    columns_ = std::max(columns, 0);
    append_rows(rows);
}

void ReportDataSource::append_rows(int count)
{
    for (int i = 0; i < count; ++i)
        rows_.push_back(Row{default_row_height, std::vector<ReportCell>(static_cast<std::size_t>(columns_))});
}

void ReportDataSource::add_column()
{
    // The count and every row grow together, because cell access checks only columns_ before
    // indexing a row.
    ++columns_;
    for (auto& row : rows_)
        row.cells.emplace_back();
}

template <class Change>
void ReportDataSource::change_block(const CellBlock& block, Change change)
{
    // Last row and column are inclusive, numbered from 1. A block from row 4 with 0 rows ends at
    // row 3, so the loop makes no pass.
    const int last_row = std::min(block.first_row + block.rows - 1, row_count());
    const int last_column = std::min(block.first_column + block.columns - 1, columns_);
    for (int r = std::max(block.first_row, 1); r <= last_row; ++r)
        for (int c = std::max(block.first_column, 1); c <= last_column; ++c)
            change(rows_[static_cast<std::size_t>(r - 1)].cells[static_cast<std::size_t>(c - 1)]);
}

void ReportDataSource::set_text(int row, int column, std::string_view text)
{
    change_block({row, column, 1, 1}, [&](ReportCell& c) { c.text = text; });
}

void ReportDataSource::set_row_height(int first_row, int count, int height)
{
    const int last = std::min(first_row + count - 1, row_count());
    for (int r = std::max(first_row, 1); r <= last; ++r)
        rows_[static_cast<std::size_t>(r - 1)].height = height;
}

void ReportDataSource::set_font_name(const CellBlock& block, std::string_view name)
{
    change_block(block, [&](ReportCell& c) { c.font_name = name; });
}

void ReportDataSource::set_font_size(const CellBlock& block, int size)
{
    change_block(block, [&](ReportCell& c) { c.font_size = size; });
}

void ReportDataSource::set_bold(const CellBlock& block, bool bold)
{
    change_block(block, [&](ReportCell& c) { c.bold = bold; });
}

void ReportDataSource::set_alignment(const CellBlock& block, int code)
{
    change_block(block, [&](ReportCell& c) { c.alignment = code; });
}

const ReportCell& ReportDataSource::cell(int row, int column) const
{
    // Reading is strict where the setters silently skip: a bad position throws.
    if (row < 1 || row > row_count() || column < 1 || column > columns_)
        throw std::out_of_range("report cell outside the data source");
    return rows_[static_cast<std::size_t>(row - 1)].cells[static_cast<std::size_t>(column - 1)];
}

int ReportDataSource::row_height(int row) const
{
    if (row < 1 || row > row_count())
        throw std::out_of_range("report row outside the data source");
    return rows_[static_cast<std::size_t>(row - 1)].height;
}

void build_result_report(std::span<const std::string> lines, std::string_view title, std::string_view date_text,
                         ReportDataSource& source)
{
    constexpr CellBlock title_cell{1, 1, 1, 1};
    constexpr CellBlock date_cell{2, 1, 1, 1};

    source.begin_build();
    // Always from an empty source, so no row of an earlier report survives.
    source.reset(0, 0);
    // These rows start with no cells; add_column then gives each its single cell.
    source.append_rows(3);
    source.add_column();

    source.set_row_height(1, 1, 10);
    source.set_row_height(2, 1, 10);
    source.set_row_height(3, 1, 8);
    source.set_alignment(title_cell, align_centre | align_middle);
    source.set_alignment(date_cell, align_right | align_middle);
    source.set_font_name(title_cell, "楷体_GB2312");
    source.set_font_size(title_cell, 9);
    source.set_font_size(date_cell, 6);
    source.set_bold(title_cell, true);
    source.set_text(1, 1, title);
    source.set_text(2, 1, date_text);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The row must exist first, or set_text would drop the line without notice.
        source.append_rows(1);
        source.set_text(static_cast<int>(i) + 4, 1, lines[i]);
    }
    // Without lines this is 0, and the three formatting calls below change nothing.
    const int line_rows = source.row_count() - 3;
    const CellBlock line_cells{4, 1, line_rows, 1};
    source.set_row_height(4, line_rows, 10);
    source.set_font_size(line_cells, 6);
    source.set_alignment(line_cells, align_middle);

    // The program's record takes the source's settings, is set for an A4
    // portrait page with our margins, and goes back to the source.
    replace_print_settings(source.hand_out_settings());
    // Orientation comes before paper, and right before top: portrait, A4, 20 mm left and right, 15
    // mm top, 22 mm bottom.
    set_page_layout(1, 2, 200, 200, 150, 220, -1);
    // Fetched only after the replacement, which releases the earlier record; a reference taken
    // before it would dangle.
    ReportPrintSettings& held = *print_settings();
    held.setting_17 = 0;
    held.setting_6 = 6;
    held.setting_11 = 1;
    // Copies the values, so the program keeps its record and later changes to it do not reach this
    // source.
    source.take_settings(held);

    source.end_build();
}

}  // namespace sheet
